// The text format for small models composed of primitives.
#include "engine/render/ModelFormat.h"

#include <fmt/format.h>

#include <glm/gtc/matrix_transform.hpp>

#include <charconv>
#include <cmath>
#include <fstream>
#include <optional>
#include <sstream>

#include "engine/core/Transform.h"

namespace engine {
namespace {

// Turns model text into a list of placed, coloured primitives and bakes that list into one mesh.
// ParseModel cuts the text into lines, SplitWords cuts each line into non-empty words (a carriage
// return counts as a space), and ReadPart takes them in order through a LineReader. The words are
// views into the caller's text, which must outlive the parse, while the resulting description
// holds plain values. The first error throws ModelFormatError, so no partial model is returned.
// BuildModelMesh then appends each part's shared primitive.
std::vector<std::string_view> SplitWords(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) {
            ++i;
        }
        const std::size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') {
            ++i;
        }
        if (i > start) {
            words.push_back(line.substr(start, i - start));
        }
    }
    return words;
}

// The whole word must be a number: "1.5x" is refused because parsing stops before its end. The
// finite check is needed because from_chars also accepts "inf" and "nan".
std::optional<float> ParseNumber(std::string_view word) {
    float value = 0.0f;
    const char* end = word.data() + word.size();
    const auto [ptr, ec] = std::from_chars(word.data(), end, value);
    if (ec != std::errc() || ptr != end || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

// Reads two hex digits per channel, starting after the first character. "#FF8000" gives 1, 128/255
// (about 0.502) and 0, and alpha keeps its 1; nine characters add a fourth pair for alpha.
std::optional<glm::vec4> ParseHexColor(std::string_view word) {
    if (word.size() != 7 && word.size() != 9) {
        return std::nullopt;
    }
    glm::vec4 color(1.0f);
    for (std::size_t c = 0; c * 2 + 1 < word.size(); ++c) {
        unsigned value = 0;
        const char* first = word.data() + 1 + c * 2;
        const auto [ptr, ec] = std::from_chars(first, first + 2, value, 16);
        // A pair such as "1G" parses without an error but stops after one digit, so the end
        // position is checked too.
        if (ec != std::errc() || ptr != first + 2) {
            return std::nullopt;
        }
        color[static_cast<glm::length_t>(c)] = static_cast<float>(value) / 255.0f;
    }
    return color;
}

/// Reads the words of one line, throwing with the line's place on the first problem.
class LineReader {
public:
    LineReader(std::vector<std::string_view> words, std::string_view source, int line)
        : m_words(std::move(words)), m_source(source), m_line(line) {}

    bool AtEnd() const { return m_next >= m_words.size(); }
    std::string_view Next(std::string_view expected) {
        if (AtEnd()) {
            Fail(fmt::format("expected {} but the line ends", expected));
        }
        return m_words[m_next++];
    }
    // Looks ahead without consuming the word, which is how optional numbers are told apart from
    // the next keyword.
    bool NextIsNumber() const { return !AtEnd() && ParseNumber(m_words[m_next]).has_value(); }

    float Number(std::string_view what) {
        const std::string_view word = Next(what);
        const auto value = ParseNumber(word);
        if (!value) {
            Fail(fmt::format("expected {} (a number) but got '{}'", what, word));
        }
        return *value;
    }
    glm::vec3 Vector(std::string_view what) {
        const float x = Number(fmt::format("{} x", what));
        const float y = Number(fmt::format("{} y", what));
        const float z = Number(fmt::format("{} z", what));
        return {x, y, z};
    }

    [[noreturn]] void Fail(const std::string& message) const {
        throw ModelFormatError(fmt::format("{}:{}: {}", m_source, m_line, message));
    }

private:
    std::vector<std::string_view> m_words;
    std::string_view m_source;
    int m_line;
    std::size_t m_next = 0;
};

// A first word that is not a number is tried as hex. Otherwise three numbers are required and a
// fourth is taken as alpha if present: "color 1 0 0 pos 0 1 0" stops at "pos" and leaves alpha at
// 1.
glm::vec4 ReadColor(LineReader& reader) {
    if (!reader.NextIsNumber()) {
        const std::string_view word = reader.Next("a colour");
        if (const auto hex = ParseHexColor(word)) {
            return *hex;
        }
        reader.Fail(fmt::format(
            "expected a colour (#RRGGBB, #RRGGBBAA or R G B [A] from 0 to 1) but got '{}'", word));
    }
    glm::vec4 color(1.0f);
    color.x = reader.Number("colour red");
    color.y = reader.Number("colour green");
    color.z = reader.Number("colour blue");
    if (reader.NextIsNumber()) {
        color.w = reader.Number("colour alpha");
    }
    // Only the number form needs this check, as hex pairs cannot leave 0 to 1. A colour written
    // "255 0 0" is refused here, not clamped.
    for (glm::length_t c = 0; c < 4; ++c) {
        if (color[c] < 0.0f || color[c] > 1.0f) {
            reader.Fail(
                fmt::format("colour channels given as numbers must be from 0 to 1, got {}", color[c]));
        }
    }
    return color;
}

ModelPart ReadPart(LineReader& reader, int line) {
    ModelPart part;
    part.line = line;
    const std::string_view name = reader.Next("a primitive name after 'part'");
    const auto primitive = ParsePrimitiveType(name);
    if (!primitive) {
        reader.Fail(fmt::format(
            "unknown primitive '{}'; expected box, sphere, cylinder, cone, capsule, plane or torus", name));
    }
    part.primitive = *primitive;
    bool seen[4] = {false, false, false, false};
    // Each keyword has its own slot in the array, so a repeat fails instead of silently replacing
    // the earlier value.
    const auto once = [&](int which, std::string_view keyword) {
        if (seen[which]) {
            reader.Fail(fmt::format("'{}' given twice", keyword));
        }
        seen[which] = true;
    };
    while (!reader.AtEnd()) {
        const std::string_view keyword = reader.Next("a keyword");
        if (keyword == "pos") {
            once(0, keyword);
            part.position = reader.Vector("pos");
        } else if (keyword == "rot") {
            once(1, keyword);
            part.rotation = reader.Vector("rot");
        } else if (keyword == "scale") {
            once(2, keyword);
            const float first = reader.Number("scale");
            // A second number commits the line to three: "scale 2" gives (2, 2, 2), while "scale 2
            // 3" fails for want of z.
            if (reader.NextIsNumber()) {
                const float y = reader.Number("scale y");
                part.scale = {first, y, reader.Number("scale z")};
            } else {
                part.scale = glm::vec3(first);
            }
        } else if (keyword == "color") {
            once(3, keyword);
            part.color = ReadColor(reader);
        } else {
            reader.Fail(fmt::format("unknown keyword '{}'; expected pos, rot, scale or color", keyword));
        }
    }
    return part;
}

}  // namespace

ModelDescription ParseModel(std::string_view text, std::string_view sourceName) {
    ModelDescription model;
    int lineNumber = 0;
    std::size_t start = 0;
    // The last line may lack a newline: find then gives npos, min turns it into the text's size,
    // and the next start lies past the end, which stops the loop.
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        ++lineNumber;
        std::vector<std::string_view> words = SplitWords(line);
        // A comment starts at the first word opening with '#', except the word after "color" (a hex colour).
        for (std::size_t w = 0; w < words.size(); ++w) {
            // In "part box color #FF0000 # red" the hex word stays because "color" precedes it,
            // and the lone "#" cuts the rest. The test for w above 0 comes first to keep words[w -
            // 1] in range.
            if (words[w].front() == '#' && !(w > 0 && words[w - 1] == "color")) {
                words.resize(w);
                break;
            }
        }
        if (words.empty()) {
            continue;
        }
        if (words.front() != "part") {
            throw ModelFormatError(fmt::format("{}:{}: expected a line starting with 'part' but got '{}'",
                                               sourceName, lineNumber, words.front()));
        }
        words.erase(words.begin());
        LineReader reader(std::move(words), sourceName, lineNumber);
        model.parts.push_back(ReadPart(reader, lineNumber));
    }
    if (model.parts.empty()) {
        throw ModelFormatError(fmt::format("{}: the model has no 'part' line", sourceName));
    }
    return model;
}

ModelDescription LoadModelFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw ModelFormatError(fmt::format("{}: cannot open the model file", path));
    }
    std::ostringstream text;
    // An empty file leaves the text empty, which ParseModel then refuses for having no part.
    text << file.rdbuf();
    return ParseModel(text.str(), path);
}

Mesh BuildModelMesh(const ModelDescription& model, std::string name) {
    Mesh mesh;
    mesh.SetName(std::move(name));
    for (const ModelPart& part : model.parts) {
        // The product is translate * rotate * scale, so a vertex is scaled first and moved last.
        // Unrotated, x = 1 with scale 2 and position 5 lands at 7; moving first would give 12.
        // Append turns the winding back when a negative scale mirrors the part.
        glm::mat4 m = glm::translate(glm::mat4(1.0f), part.position);
        m = m * glm::mat4_cast(Transform::FromEulerDegrees(part.rotation));
        m = glm::scale(m, part.scale);
        mesh.Append(*SharedPrimitive(part.primitive), m, part.color);
    }
    return mesh;
}

}  // namespace engine
