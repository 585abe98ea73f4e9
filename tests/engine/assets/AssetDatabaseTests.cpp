// Loading configs and records by address and type, refusing malformed files, and label batches.
#include <gtest/gtest.h>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/ContentFolder.h"
#include "engine/assets/AssetTestTypes.h"
#include "engine/base/Log.h"
#include "engine/core/Scene.h"

#include <stdexcept>

namespace engine {
namespace {

using namespace assettests;
using testing::ContentFolder;

// Tests write their content files first and then create a database over the folder. The database
// receives a pointer to the type registry, so the registry must outlive it. As a fixture member it
// does, because the databases are locals of the test bodies.
class AssetDatabaseTest : public ::testing::Test {
protected:
    AssetDatabaseTest() { RegisterTestTypes(m_types); }

    ContentFolder m_content;
    TypeRegistry m_types;
};

TEST_F(AssetDatabaseTest, LoadsAConfigWithItsReferencesAndRunsItsLoadHookOnce) {
    // The config refers to the curve by address, and the catalog lists the config under two
    // labels. A label does not limit the type: a config may stand under "Curves".
    m_content
        .Write("labels.json", R"({"Configs": ["configs/speed"], "Curves": ["curves/jump", "configs/speed"]})")
        .Write("configs/speed.json", R"({
            "$kind": "config", "$type": "SpeedConfig", "m_base": 2.5, "m_curve": "curves/jump",
            "m_prices": [{"Name": "cow", "Amount": 3}, {"Name": "barn", "Amount": 40}]
        })")
        .Write("curves/jump.json", R"({"$kind": "record", "$type": "Curve", "Keys": [0, 1, 0]})");
    AssetDatabase assets(m_content.Root(), &m_types);

    SpeedConfig& config = assets.Load<SpeedConfig>("configs/speed");
    EXPECT_FLOAT_EQ(config.m_base, 2.5f);
    // The JSON has no ByName. It is built from m_prices after the fields are read, which turns the
    // entry named barn into a look-up that gives 40.
    EXPECT_EQ(config.ByName.at("barn"), 40);
    EXPECT_EQ(config.Address(), "configs/speed");
    EXPECT_EQ(config.Labels(), (std::vector<std::string>{"Configs", "Curves"}));
    ASSERT_TRUE(config.m_curve);
    EXPECT_EQ(config.m_curve->Keys, (std::vector<float>{0, 1, 0}));
    // One address, one asset: the reference and a direct load see the same record.
    EXPECT_EQ(config.m_curve.Get(), &assets.Load<Curve>("curves/jump"));
    // A load without a type returns the very object from the first load instead of reading the
    // file again.
    EXPECT_EQ(&assets.Load("configs/speed"), &config);
    EXPECT_EQ(config.ByName.size(), 2u);
}

TEST_F(AssetDatabaseTest, LoadingByTypeRefusesAnAssetOfAnotherType) {
    m_content.Write("curves/jump.json", R"({"$kind": "record", "$type": "Curve"})");
    AssetDatabase assets(m_content.Root(), &m_types);
    try {
        assets.Load<SpeedConfig>("curves/jump");
        // Reached only if the load did not throw. The same pattern is used below wherever the
        // contents of the error matter and not just its type.
        FAIL();
    } catch (const ContentError& error) {
        // The error names the file on disk, with its extension, and not the address that was asked
        // for.
        EXPECT_EQ(error.File(), m_content.Path("curves/jump.json"));
        EXPECT_NE(error.Message().find("expected a SpeedConfig"), std::string::npos) << error.what();
    }
}

TEST_F(AssetDatabaseTest, ExtensionLoadersArePluggable) {
    struct Clip : Asset {
        std::string Bytes;
    };
    m_content.Write("sounds/moo.wav", "RIFF");
    AssetDatabase assets(m_content.Root(), &m_types);
    // This failure must not be remembered for the address, since the same address has to load once
    // a loader is registered.
    EXPECT_THROW(assets.Load("sounds/moo"), ContentError);  // no loader for ".wav" yet
    assets.RegisterExtension(".wav", [](AssetLoadContext& context) {
        auto clip = std::make_unique<Clip>();
        // The loader stores the path it was given, so comparing it with the full path below shows
        // what the context passes on.
        clip->Bytes = context.File;
        return clip;
    });
    EXPECT_EQ(assets.Load<Clip>("sounds/moo").Bytes, m_content.Path("sounds/moo.wav"));
}

// A loader may throw any standard exception. It comes out as a ContentError that points at the
// field with the reference, while the message keeps both the path of the broken file and the
// loader's own text.
TEST_F(AssetDatabaseTest, ALoaderThatThrowsSomethingElseStillRefusesItsFileAsContent) {
    m_content.Write("curves/broken.bin", "")
        .Write("c/x.json", R"({"$kind": "config", "$type": "SpeedConfig", "m_curve": "curves/broken"})");
    AssetDatabase assets(m_content.Root(), &m_types);
    assets.RegisterExtension(".bin", [](AssetLoadContext&) -> std::unique_ptr<Asset> {
        throw std::runtime_error("truncated header");
    });
    try {
        assets.Load("c/x");
        FAIL() << "loaded";
    } catch (const ContentError& error) {
        EXPECT_EQ(error.Pointer(), "/m_curve");
        EXPECT_NE(error.Message().find(m_content.Path("curves/broken.bin")), std::string::npos)
            << error.what();
        EXPECT_NE(error.Message().find("truncated header"), std::string::npos) << error.what();
    }
    EXPECT_EQ(assets.Find("c/x"), nullptr);
    EXPECT_EQ(assets.Find("curves/broken"), nullptr);
    // After the failed load through the config, asking for the curve directly must fail again and
    // not hand out a half-made asset.
    EXPECT_THROW(assets.Load("curves/broken"), ContentError);
}

// One row of the table below: a file to write, an address to load and the error to expect. The
// pointer is compared as a whole, while the message only has to contain the given text, so wording
// around it may change.
struct BadFileCase {
    const char* Name;
    const char* File;  // written under the content root
    const char* Text;
    const char* Address;  // loaded
    // Array positions in a pointer count from 0, so "/m_prices/1/Amount" is the amount of the
    // second price.
    const char* Pointer;
    const char* Message;
};

class MalformedAssets : public AssetDatabaseTest, public ::testing::WithParamInterface<BadFileCase> {};

TEST_P(MalformedAssets, AreRefusedAndNothingIsPublished) {
    const BadFileCase& c = GetParam();
    // The row's own file is written together with a fixed set that rows can refer to. The two loop
    // files refer to each other and form a cycle, and the twins differ only in extension and so
    // compete for one address.
    m_content.Write(c.File, c.Text)
        .Write("curves/ok.json", R"({"$kind": "record", "$type": "Curve"})")
        .Write("loops/a.json", R"({"$kind": "config", "$type": "LinkConfig", "m_next": "loops/b"})")
        .Write("loops/b.json", R"({"$kind": "config", "$type": "LinkConfig", "m_next": "loops/a"})")
        .Write("twins/cow.json", R"({"$kind": "record", "$type": "Curve"})")
        .Write("twins/cow.png", "");
    AssetDatabase assets(m_content.Root(), &m_types);
    try {
        assets.Load(c.Address);
        FAIL() << c.Name << " was accepted";
    } catch (const ContentError& error) {
        EXPECT_EQ(error.Pointer(), c.Pointer) << c.Name << ": " << error.what();
        EXPECT_NE(error.Message().find(c.Message), std::string::npos) << c.Name << ": " << error.what();
    }
    // Find must answer null for each refused address, including those that are not valid
    // addresses, and must not throw.
    EXPECT_EQ(assets.Find(c.Address), nullptr) << c.Name;
}

// Rows on the address itself still need a file, so they write a plain c/x.json and ask for
// something else. In the cycle row, c/x leads into the loop but is not part of it: the message
// lists only a, b and a again, while the pointer names the field in c/x where the search began. A
// reference error is reported at the referring field, also when the cause lies in another file.
INSTANTIATE_TEST_SUITE_P(
    Table, MalformedAssets,
    ::testing::Values(
        BadFileCase{"no kind", "c/x.json", R"({"$type": "SpeedConfig"})", "c/x", "", "expected \"$kind\""},
        BadFileCase{"unknown kind", "c/x.json", R"({"$kind": "sprite"})", "c/x", "/$kind",
                    "expected one of config, record, template, got a string \"sprite\""},
        BadFileCase{"not an object", "c/x.json", R"([])", "c/x", "", "expected an object with \"$kind\""},
        BadFileCase{"syntax", "c/x.json", R"({"$kind": "config",)", "c/x", "", "not valid JSON"},
        BadFileCase{"key given twice", "c/x.json",
                    R"({"$kind": "config", "$type": "SpeedConfig", "m_refuse": true, "m_refuse": false})",
                    "c/x", "/m_refuse", "duplicate key \"m_refuse\""},
        BadFileCase{
            "key given twice in a nested record", "c/x.json",
            R"({"$kind": "config", "$type": "SpeedConfig", "m_prices": [{}, {"Amount": 1, "Amount": 2}]})",
            "c/x", "/m_prices/1/Amount", "duplicate key"},
        BadFileCase{"unknown type", "c/x.json", R"({"$kind": "config", "$type": "FastConfig"})", "c/x",
                    "/$type", "unknown type 'FastConfig'"},
        BadFileCase{"record as config", "c/x.json", R"({"$kind": "config", "$type": "Curve"})", "c/x",
                    "/$type", "expected a config type"},
        BadFileCase{"component as record", "c/x.json", R"({"$kind": "record", "$type": "Mover"})", "c/x",
                    "/$type", "expected a record type"},
        BadFileCase{"mistyped field", "c/x.json",
                    R"({"$kind": "config", "$type": "SpeedConfig", "m_prices": [{"Amount": "3"}]})", "c/x",
                    "/m_prices/0/Amount", "expected an integer, got a string \"3\""},
        BadFileCase{"misspelt field", "c/x.json",
                    R"({"$kind": "config", "$type": "SpeedConfig", "m_bse": 1})", "c/x", "/m_bse",
                    "unknown field 'm_bse' of SpeedConfig"},
        BadFileCase{"load hook refuses", "c/x.json",
                    R"({"$kind": "config", "$type": "SpeedConfig", "m_refuse": true})", "c/x", "",
                    "SpeedConfig::OnLoaded refused the config: prices are not sorted"},
        BadFileCase{"missing referenced asset", "c/x.json",
                    R"({"$kind": "config", "$type": "SpeedConfig", "m_curve": "curves/missing"})", "c/x",
                    "/m_curve", "reference to asset 'curves/missing' (a Curve) does not resolve: "},
        BadFileCase{"referenced asset of another type", "c/x.json",
                    R"({"$kind": "config", "$type": "SpeedConfig", "m_curve": "loops/a"})", "c/x", "/m_curve",
                    "(a Curve) does not resolve"},
        BadFileCase{"reference cycle", "c/x.json",
                    R"({"$kind": "config", "$type": "LinkConfig", "m_next": "loops/a"})", "c/x", "/m_next",
                    "cycle: loops/a -> loops/b -> loops/a"},
        BadFileCase{"escaping address", "c/x.json", "{}", "../secret", "", "is not a valid address"},
        BadFileCase{"absolute address", "c/x.json", "{}", "/etc/passwd", "", "is not a valid address"},
        BadFileCase{"hidden segment", "c/x.json", "{}", "c/.x", "", "is not a valid address"},
        BadFileCase{"no file", "c/x.json", "{}", "c/y", "", "no asset at address 'c/y'"},
        BadFileCase{"shared address", "c/x.json", "{}", "twins/cow", "", "shared by cow.json, cow.png"},
        BadFileCase{"catalog address", "c/x.json", "{}", "labels", "", "label catalog"}),
    [](const ::testing::TestParamInfo<BadFileCase>& param) {
        // GoogleTest allows only letters, digits and underscores in these names, so "key given
        // twice" becomes "key_given_twice". The names must stay different from each other after
        // this change, as duplicates are refused.
        std::string name = param.param.Name;
        for (char& ch : name) {
            // The cast matters because isalnum is undefined for negative values, which a plain
            // char can hold.
            ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
        }
        return name;
    });

TEST_F(AssetDatabaseTest, ADeeplyNestedTemplateIsRefusedInsteadOfExhaustingTheStack) {
    // Each level is an object and its "children" array: 20000 levels would recurse far past the stack.
    std::string text = R"({"$kind": "template", "children": [)";
    const int levels = 20000;
    for (int i = 0; i < levels; ++i) {
        text += R"({"name": "n", "children": [)";
    }
    // Each opened level is closed again, so the text is well-formed JSON and can be refused only
    // for its depth.
    for (int i = 0; i < levels; ++i) {
        text += "]}";
    }
    // Closes the outermost template, which was opened before the loop.
    text += "]}";
    m_content.Write("templates/deep.json", text);
    AssetDatabase assets(m_content.Root(), &m_types);
    try {
        assets.Load("templates/deep");
        FAIL() << "a template nested 20000 deep was accepted";
    } catch (const ContentError& error) {
        EXPECT_NE(error.Message().find("nested deeper than 256 levels"), std::string::npos) << error.what();
        // Searching backwards from position 0 can match only at the very start, so this asks
        // whether the pointer begins with the path down the first children. The rest is left open,
        // as it depends on where the limit is hit.
        EXPECT_EQ(error.Pointer().rfind("/children/0/children/0/", 0), 0u) << error.Pointer();
    }
    EXPECT_EQ(assets.Find("templates/deep"), nullptr);
}

TEST_F(AssetDatabaseTest, AConfigWhoseDependencyFailsIsNotPublishedAndALaterFixedLoadWorks) {
    m_content.Write("c/x.json", R"({"$kind": "config", "$type": "SpeedConfig", "m_curve": "curves/bad"})")
        .Write("curves/bad.json", R"({"$kind": "record", "$type": "Curve", "Keys": "none"})");
    // The curve's "Keys" is a string where an array belongs. The config itself is well-formed, so
    // only its dependency can make the load fail.
    AssetDatabase assets(m_content.Root(), &m_types);
    try {
        assets.Load("c/x");
        FAIL();
    } catch (const ContentError& error) {
        // Both ends: the referring file and location, and the failing file with its own location.
        EXPECT_EQ(error.File(), m_content.Path("c/x.json"));
        EXPECT_EQ(error.Pointer(), "/m_curve");
        EXPECT_NE(error.Message().find(m_content.Path("curves/bad.json") + ": at /Keys: expected an array"),
                  std::string::npos)
            << error.what();
    }
    // Neither end of the reference may be found afterwards: a published config would hold a curve
    // that was never loaded.
    EXPECT_EQ(assets.Find("c/x"), nullptr);
    EXPECT_EQ(assets.Find("curves/bad"), nullptr);
}

// Adds a catalog with one label for each situation: assets of mixed types, a single curve, an
// empty list, a file with bad content and an address that has no file. The bad entries do no harm
// to batches that don't ask for them.
class LabelBatch : public AssetDatabaseTest {
protected:
    LabelBatch() {
        m_content
            .Write("labels.json", R"({
                "UIPanels": ["ui/shop", "ui/pause"], "Curves": ["curves/a"], "Nothing": [], "Broken": ["curves/bad"],
                "Missing": ["curves/a", "curves/gone"]
            })")
            .Write("ui/shop.json", R"({"$kind": "template", "name": "Shop"})")
            .Write("ui/pause.json", R"({"$kind": "config", "$type": "SpeedConfig"})")
            .Write("curves/a.json", R"({"$kind": "record", "$type": "Curve", "Keys": [1]})")
            .Write("curves/bad.json", R"({"$kind": "record", "$type": "Curve", "Keys": [true]})");
    }

    // Turns the outcome of a finished task into text, since Result throws the stored error. A task
    // that succeeded gives "no error", so a test that searches for a message then fails with a
    // readable text. Exceptions of other types pass through.
    static std::string ErrorOf(const Task<LabelAssets>& task) {
        try {
            task.Result();
        } catch (const ContentError& error) {
            return error.what();
        }
        return "no error";
    }
};

TEST_F(LabelBatch, LoadsEveryLabelInOneBatchInCatalogOrder) {
    AssetDatabase assets(m_content.Root(), &m_types);
    Task<LabelAssets> task = assets.LoadLabels({"Curves", "UIPanels", "Nothing"});
    // The batch is complete when LoadLabels returns, with no scene step needed, so the result can
    // be read at once.
    ASSERT_TRUE(task.IsDone());
    const LabelAssets& loaded = task.Result();
    std::vector<std::string> labels;
    for (const auto& [label, list] : loaded) {
        labels.push_back(label);
    }
    // The labels come back in the order of the request: the catalog names UIPanels before Curves,
    // yet Curves is first here. Within a label, the assets follow the order of its list.
    EXPECT_EQ(labels, (std::vector<std::string>{"Curves", "UIPanels", "Nothing"}));
    const auto& panels = loaded.at("UIPanels");
    ASSERT_EQ(panels.size(), 2u);
    EXPECT_EQ(panels[0]->Address(), "ui/shop");
    EXPECT_EQ(panels[1]->Address(), "ui/pause");
    // A label with an empty list is known and gets an empty entry. Only a label that the catalog
    // lacks is an error.
    EXPECT_TRUE(loaded.at("Nothing").empty());
    // Typed look-up skips assets of other types.
    const auto templates = AssetDatabase::OfType<ObjectTemplate>(panels);
    // Of the two panels, ui/pause is a config, so only ui/shop is left. The size is checked first
    // because the next line reads element 0.
    ASSERT_EQ(templates.size(), 1u);
    EXPECT_EQ(templates[0]->Root().Name, "Shop");
    EXPECT_EQ(AssetDatabase::OfType<Curve>(loaded.at("Curves")).at(0)->Keys, (std::vector<float>{1}));
}

// No labels is a valid request: the task is done and holds an empty map instead of an error.
TEST_F(LabelBatch, AnEmptyListOfLabelsGivesAnEmptyMapAtOnce) {
    AssetDatabase assets(m_content.Root(), &m_types);
    Task<LabelAssets> task = assets.LoadLabels({});
    ASSERT_TRUE(task.IsDone());
    EXPECT_TRUE(task.Result().empty());
}

TEST_F(LabelBatch, FailsAsAWholeOnADuplicateAnUnknownLabelOrAFailingLoad) {
    struct Case {
        std::vector<std::string> Labels;
        std::string Error;
    };
    // Each row includes at least one label that would load by itself, yet the whole batch must
    // fail. In the third row the failing label stands between two good ones, and the message names
    // both the file at fault and the label being loaded.
    const Case cases[] = {
        {{"Curves", "UIPanels", "Curves"}, "the label 'Curves' is asked for twice in one batch"},
        {{"Curves", "UIPanel"}, "no label 'UIPanel' in the catalog"},
        {{"Curves", "Broken", "UIPanels"},
         "curves/bad.json: at /Keys/0: expected a number, got true (loading label 'Broken')"},
        // A listed address with no file is refused at its place in the catalog.
        {{"Curves", "Missing"}, "labels.json: at /Missing/1: no asset at address 'curves/gone'"},
    };
    for (const Case& c : cases) {
        // A new database for each row keeps assets loaded by one case from affecting the next.
        AssetDatabase assets(m_content.Root(), &m_types);
        Task<LabelAssets> task = assets.LoadLabels(c.Labels);
        ASSERT_TRUE(task.IsDone());
        // Errors do not leave LoadLabels as exceptions. They are stored in the task and appear
        // when its result is read.
        EXPECT_TRUE(task.IsFaulted());
        EXPECT_NE(ErrorOf(task).find(c.Error), std::string::npos) << ErrorOf(task);
    }
}

TEST_F(LabelBatch, WithoutACatalogFileEveryLabelIsMissingAndTheMessageSaysSo) {
    // Removed before the database is created, so no catalog can have been read from it.
    std::filesystem::remove(m_content.Path("labels.json"));
    AssetDatabase assets(m_content.Root(), &m_types);
    Task<LabelAssets> task = assets.LoadLabels({"Curves"});
    ASSERT_TRUE(task.IsFaulted());
    // The whole message is compared here, because it has to tell a missing catalog file from a
    // catalog that merely lacks the label.
    EXPECT_EQ(ErrorOf(task),
              m_content.Path("labels.json") + ": no label 'Curves': the catalog file does not exist");
}

TEST_F(LabelBatch, ARoutineAwaitsTheBatch) {
    // Created before the scene and so destroyed after it. The component keeps a plain pointer to
    // this database, which must stay valid as long as the routine can run.
    AssetDatabase assets(m_content.Root(), &m_types);
    struct Loader : Component {
        AssetDatabase* Assets = nullptr;
        size_t Panels = 0;
        std::string Error;
        Routine Run() {
            // The task is kept in a named local because the awaited result is taken by reference
            // and read on the next line.
            Task<LabelAssets> batch = Assets->LoadLabels({"UIPanels"});
            const LabelAssets& loaded = co_await batch;
            Panels = loaded.at("UIPanels").size();
            Task<LabelAssets> broken = Assets->LoadLabels({"Broken"});
            try {
                // Awaiting a faulted task throws its error inside the routine, so an ordinary try
                // block around the await can handle it.
                co_await broken;
            } catch (const ContentError& error) {
                Error = error.what();
            }
        }
    };
    ScopedLogCapture log;
    Scene scene;
    auto& loader = scene.CreateObject("loader").AddComponent<Loader>();
    loader.Assets = &assets;
    loader.StartRoutine(loader.Run());
    // One step is enough for both awaits, since each batch is already done when it is awaited.
    scene.Step(0.02);
    EXPECT_EQ(loader.Panels, 2u);
    EXPECT_NE(loader.Error.find("curves/bad.json"), std::string::npos);
}

// The load asks for one asset by address and names no label, yet a broken catalog still refuses
// it, with the catalog as the file in the error.
TEST_F(LabelBatch, AMalformedCatalogIsRefusedWithItsLocation) {
    m_content.Write("labels.json", R"({"UIPanels": ["ui/shop", "ui/shop"], "Other": "ui/pause"})");
    AssetDatabase assets(m_content.Root(), &m_types);
    try {
        assets.Load("ui/shop");
        FAIL();
    } catch (const ContentError& error) {
        EXPECT_EQ(error.File(), m_content.Path("labels.json"));
        // The catalog is read whole first, so the mistyped entry is the one reported.
        EXPECT_EQ(error.Pointer(), "/Other");
    }
    // The repeated entry needs a catalog of its own, because in the first one the mistyped label
    // is reported instead. The pointer names the second mention, at index 1.
    ContentFolder other;
    other.Write("labels.json", R"({"UIPanels": ["ui/shop", "ui/shop"]})");
    AssetDatabase second(other.Root(), &m_types);
    Task<LabelAssets> task = second.LoadLabels({"UIPanels"});
    EXPECT_NE(ErrorOf(task).find("at /UIPanels/1: 'ui/shop' is listed twice"), std::string::npos)
        << ErrorOf(task);
}

}  // namespace
}  // namespace engine
