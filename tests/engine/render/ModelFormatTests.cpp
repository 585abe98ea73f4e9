// The text model format: parsing, its errors, and baking into one mesh.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "engine/render/ModelFormat.h"

namespace engine {
namespace {

// Follows a text model from its lines to a finished mesh. ParseModel turns each 'part' line into a
// ModelPart with defaults for what is left out, and BuildModelMesh bakes the parts, in order, into
// one mesh coloured per vertex. LoadModelFile does the parsing step from a path. Bad input is
// reported by throwing ModelFormatError, so the failure tests look for pieces of its text.
TEST(ModelFormat, ReadsPartsWithEveryKeywordInAnyOrderAndDefaults) {
    const ModelDescription model = ParseModel(
        "# a small saucer\n"
        "\n"
        "part cylinder pos 0 0.5 0 scale 2 0.2 2 color #FF8000\n"
        "part sphere color 0.5 0.25 1 0.5 pos 0 1 0 rot 0 45 0 scale 0.8   # dome\n"
        "part torus\r\n",
        "saucer.model");
    ASSERT_EQ(model.parts.size(), 3u);
    const ModelPart& disc = model.parts[0];
    EXPECT_EQ(disc.primitive, PrimitiveType::Cylinder);
    EXPECT_EQ(disc.position, glm::vec3(0, 0.5f, 0));
    EXPECT_EQ(disc.scale, glm::vec3(2, 0.2f, 2));
    // The green byte 80 is 128 in decimal, so 128 / 255, about 0.502. Six digits carry no alpha,
    // which becomes 1.
    EXPECT_NEAR(disc.color.y, 128.0f / 255.0f, 1e-6f);
    EXPECT_EQ(disc.color.w, 1.0f);
    // Lines count from 1 and include the comment and the blank line before this part.
    EXPECT_EQ(disc.line, 3);
    const ModelPart& dome = model.parts[1];
    EXPECT_EQ(dome.color, glm::vec4(0.5f, 0.25f, 1, 0.5f));
    EXPECT_EQ(dome.rotation, glm::vec3(0, 45, 0));
    // A single scale number fills all three axes. The '# dome' after it is a comment, while
    // '#FF8000' on the line before is a colour.
    EXPECT_EQ(dome.scale, glm::vec3(0.8f));
    const ModelPart& ring = model.parts[2];
    // This line ends in a carriage return and a newline; the return must not end up in the
    // primitive's name.
    EXPECT_EQ(ring.primitive, PrimitiveType::Torus);
    EXPECT_EQ(ring.position, glm::vec3(0));
    EXPECT_EQ(ring.scale, glm::vec3(1));
    EXPECT_EQ(ring.color, glm::vec4(1));
}

TEST(ModelFormat, RefusesMalformedTextNamingTheLineAndWhatWasExpected) {
    struct Case {
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"part box\nbox pos 1 2 3", "m.model:2: expected a line starting with 'part' but got 'box'"},
        {"part cube", "m.model:1: unknown primitive 'cube'"},
        {"part", "m.model:1: expected a primitive name after 'part'"},
        {"part box pos 1 2", "m.model:1: expected pos z but the line ends"},
        {"part box pos 1 x 3", "m.model:1: expected pos y (a number) but got 'x'"},
        {"part box size 2", "m.model:1: unknown keyword 'size'"},
        {"part box pos 1 2 3 pos 0 0 0", "m.model:1: 'pos' given twice"},
        {"part box color #12345", "m.model:1: expected a colour"},
        {"part box color #GG0000 # bad hex", "but got '#GG0000'"},
        {"part box color 2 0 0", "from 0 to 1, got 2"},
        {"part box scale 1 2", "expected scale z"},
        {"# only a comment\n", "m.model: the model has no 'part' line"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            ParseModel(c.text, "m.model");
            // Reached only if the text was accepted. An exception of another type is not caught
            // below and fails the test as well.
            ADD_FAILURE() << "accepted";
        } catch (const ModelFormatError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

TEST(ModelFormat, BakesPartsIntoOneVertexColouredMesh) {
    const ModelDescription model = ParseModel(
        "part box pos 2 0 0 color #FF0000\n"
        "part box pos 0 0 0 rot 0 0 90 scale 1 3 1 color #0000FF\n",
        "two.model");
    const Mesh mesh = BuildModelMesh(model, "two");
    EXPECT_EQ(mesh.Name(), "two");
    EXPECT_EQ(mesh.Problem(), "");
    // Taken from CreateBox, so the offsets below hold however many vertices a box is built from.
    const std::size_t boxVertices = CreateBox().Vertices().size();
    ASSERT_EQ(mesh.Vertices().size(), 2 * boxVertices);
    EXPECT_EQ(mesh.Vertices()[0].color, glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(mesh.Vertices()[boxVertices].color, glm::vec4(0, 0, 1, 1));
    // The second box is three long along Y, turned 90 degrees about Z: three long along X.
    const Bounds b = mesh.ComputeBounds();
    // The turned box spans -1.5 to 1.5 in x, and the first one ends at 2 + 0.5 = 2.5. Scaling has
    // to come before rotation: the other way round the second box would stay three tall and max.y
    // would be 1.5.
    EXPECT_NEAR(b.min.x, -1.5f, 1e-4f);
    EXPECT_NEAR(b.max.x, 2.5f, 1e-4f);
    EXPECT_NEAR(b.max.y, 0.5f, 1e-4f);
}

TEST(ModelFormat, LoadsFilesAndNamesAMissingOne) {
    // The process id keeps test runs at the same time from sharing one file.
    const auto path = std::filesystem::temp_directory_path() /
                      ("quellar_render_model_test_" + std::to_string(::getpid()) + ".model");
    { std::ofstream(path) << "part cone color 0 1 0\n"; }
    // The braces above have closed the stream, so the text is written out before it is loaded.
    EXPECT_EQ(LoadModelFile(path.string()).parts.at(0).primitive, PrimitiveType::Cone);
    std::filesystem::remove(path);
    try {
        // The path was just removed, so it is known to be missing, and the message must name it.
        LoadModelFile(path.string());
        ADD_FAILURE() << "loaded a missing file";
    } catch (const ModelFormatError& e) {
        EXPECT_NE(std::string(e.what()).find("cannot open the model file"), std::string::npos);
        EXPECT_NE(std::string(e.what()).find(path.string()), std::string::npos);
    }
}

}  // namespace
}  // namespace engine
