/*
 * Turns marked-up UTF-8 text into a flat list of elements, each carrying a copy of the style in
 * force at its place. ParseRichText walks the text; at a '<' it offers the bracketed part to
 * ApplyTag, which changes the open styles or appends a sprite, and what is refused is decoded as
 * ordinary characters. Styles keeps a counter for bold and a stack each for colours and sizes, so
 * different kinds may overlap freely, and a tag left open lasts to the end of the text.
 */
#include "engine/ui/RichText.h"

#include <charconv>
#include <cmath>
#include <string>

namespace engine {
namespace {

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (size_t i = 0; i < a.size(); ++i) {
        const char x = a[i] >= 'A' && a[i] <= 'Z' ? static_cast<char>(a[i] - 'A' + 'a') : a[i];
        const char y = b[i] >= 'A' && b[i] <= 'Z' ? static_cast<char>(b[i] - 'A' + 'a') : b[i];
        if (x != y) {
            return false;
        }
    }
    return true;
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) {
        s.remove_prefix(1);
    }
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) {
        s.remove_suffix(1);
    }
    return s;
}

std::string_view Unquote(std::string_view s) {
    s = Trim(s);
    // The length check keeps a lone quote from counting as both the opening and the closing one.
    if (s.size() >= 2 && ((s.front() == '"' && s.back() == '"') || (s.front() == '\'' && s.back() == '\''))) {
        s = s.substr(1, s.size() - 2);
    }
    return s;
}

std::optional<int> ParseInt(std::string_view s) {
    s = Unquote(s);
    int value = 0;
    const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
    // The whole value must be consumed, so "3x" is refused rather than read as 3.
    if (error != std::errc() || end != s.data() + s.size() || s.empty()) {
        return std::nullopt;
    }
    return value;
}

std::optional<float> ParseFloat(std::string_view s) {
    s = Unquote(s);
    float value = 0;
    const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
    // from_chars accepts "inf" and "nan"; isfinite rejects them so that no such size reaches an
    // element.
    if (error != std::errc() || end != s.data() + s.size() || s.empty() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// Decodes one UTF-8 sequence at `i`, advancing it.
char32_t DecodeUtf8(std::string_view s, size_t& i) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char lead = byte(i);
    int length = 0;
    char32_t cp = 0;
    if (lead < 0x80) {
        ++i;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2;
        cp = lead & 0x1Fu;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        cp = lead & 0x0Fu;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        cp = lead & 0x07u;
    } else {
        ++i;
        return 0xFFFD;
    }
    if (i + static_cast<size_t>(length) > s.size()) {
        // Skips one byte rather than the announced length, so a good character after a broken lead
        // byte is kept. The bytes E2 82 at the end of the text give two U+FFFD.
        ++i;
        return 0xFFFD;
    }
    for (int k = 1; k < length; ++k) {
        const unsigned char next = byte(i + static_cast<size_t>(k));
        if ((next & 0xC0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        // E2 82 AC builds up as 0x2, 0x82 and 0x20AC, six bits for each continuation byte.
        cp = (cp << 6) | (next & 0x3Fu);
    }
    i += static_cast<size_t>(length);
    return cp;
}

// The styles open at the current point. The last entry of a stack is the innermost tag and alone
// decides; bold is only counted, as nested bold tags add nothing to each other.
struct Styles {
    int Bold = 0;
    std::vector<glm::vec4> Colors;
    struct SizeEntry {
        std::optional<float> Absolute;
        std::optional<float> Scale;
    };
    std::vector<SizeEntry> Sizes;

    void Apply(RichTextElement& e) const {
        e.Bold = Bold > 0;
        if (!Colors.empty()) {
            e.Color = Colors.back();
        }
        if (!Sizes.empty()) {
            // Both fields come from the innermost entry, so size=50% inside size=20 scales the
            // text's own size, not 20.
            e.Size = Sizes.back().Absolute;
            e.SizeScale = Sizes.back().Scale;
        }
    }
};

// Applies one tag body (between the brackets). False when it is not a tag we understand.
bool ApplyTag(std::string_view body, Styles& styles, std::vector<RichTextElement>& out) {
    // Values are checked before anything is pushed, so on false neither styles nor out has changed
    // and the caller can treat the text as literal.
    body = Trim(body);
    if (EqualsIgnoreCase(body, "b")) {
        ++styles.Bold;
        return true;
    }
    if (EqualsIgnoreCase(body, "/b")) {
        // A closing tag with nothing open is still consumed, without effect, so it does not show
        // as text.
        if (styles.Bold > 0) {
            --styles.Bold;
        }
        return true;
    }
    if (EqualsIgnoreCase(body, "/color")) {
        if (!styles.Colors.empty()) {
            styles.Colors.pop_back();
        }
        return true;
    }
    if (EqualsIgnoreCase(body, "/size")) {
        if (!styles.Sizes.empty()) {
            styles.Sizes.pop_back();
        }
        return true;
    }
    const size_t equals = body.find('=');
    // find gives npos, the largest size_t, for an absent character, so min picks whichever of '='
    // and space comes first, or else the whole body.
    const std::string_view name = Trim(body.substr(0, std::min(equals, body.find(' '))));
    if (EqualsIgnoreCase(name, "color") && equals != std::string_view::npos) {
        const auto color = ParseRichTextColor(Unquote(body.substr(equals + 1)));
        if (!color) {
            return false;
        }
        styles.Colors.push_back(*color);
        return true;
    }
    if (EqualsIgnoreCase(name, "size") && equals != std::string_view::npos) {
        // Quotes come off first so that a quoted percentage still ends in '%'.
        std::string_view value = Unquote(body.substr(equals + 1));
        Styles::SizeEntry entry;
        if (!value.empty() && value.back() == '%') {
            const auto percent = ParseFloat(value.substr(0, value.size() - 1));
            if (!percent || *percent < 0) {
                return false;
            }
            entry.Scale = *percent / 100.0f;
        } else {
            const auto size = ParseFloat(value);
            if (!size || *size < 0) {
                return false;
            }
            entry.Absolute = *size;
        }
        styles.Sizes.push_back(entry);
        return true;
    }
    if (EqualsIgnoreCase(Trim(body.substr(0, std::min(body.find(' '), equals))), "sprite")) {
        std::optional<int> index;
        const size_t space = body.find(' ');
        // An '=' before any space means the number follows directly, as in sprite=3; otherwise the
        // text after the first space must be an index attribute, as in sprite index=3.
        if (equals != std::string_view::npos && (space == std::string_view::npos || equals < space)) {
            index = ParseInt(body.substr(equals + 1));  // <sprite=N>
        } else if (space != std::string_view::npos) {
            const std::string_view attribute = Trim(body.substr(space + 1));
            const size_t eq = attribute.find('=');
            if (eq != std::string_view::npos && EqualsIgnoreCase(Trim(attribute.substr(0, eq)), "index")) {
                index = ParseInt(attribute.substr(eq + 1));
            }
        }
        if (!index || *index < 0) {
            return false;
        }
        RichTextElement e;
        e.Type = RichTextElement::Kind::Sprite;
        e.SpriteIndex = *index;
        styles.Apply(e);
        out.push_back(e);
        return true;
    }
    return false;
}

}  // namespace

std::optional<glm::vec4> ParseRichTextColor(std::string_view value) {
    value = Unquote(value);
    if (!value.empty() && value.front() == '#') {
        const std::string_view hex = value.substr(1);
        if (hex.size() != 6 && hex.size() != 8) {
            return std::nullopt;
        }
        // Starts at 1 so that alpha is opaque when only six digits are given: #FF8000 gives 1,
        // 128/255, 0 and 1.
        glm::vec4 color(1.0f);
        for (size_t c = 0; c < hex.size() / 2; ++c) {
            const int hi = HexDigit(hex[c * 2]);
            const int lo = HexDigit(hex[c * 2 + 1]);
            if (hi < 0 || lo < 0) {
                return std::nullopt;
            }
            color[static_cast<int>(c)] = static_cast<float>(hi * 16 + lo) / 255.0f;
        }
        return color;
    }
    struct Named {
        const char* Name;
        glm::vec4 Color;
    };
    static const Named names[] = {
        {"red", {1, 0, 0, 1}},
        {"green", {0, 1, 0, 1}},
        {"blue", {0, 0, 1, 1}},
        {"white", {1, 1, 1, 1}},
        {"black", {0, 0, 0, 1}},
        {"yellow", {1, 1, 0, 1}},
        {"orange", {1, 128.0f / 255.0f, 0, 1}},
        {"purple", {160.0f / 255.0f, 32.0f / 255.0f, 240.0f / 255.0f, 1}},
    };
    for (const Named& n : names) {
        if (EqualsIgnoreCase(value, n.Name)) {
            return n.Color;
        }
    }
    return std::nullopt;
}

std::vector<RichTextElement> ParseRichText(std::string_view text, bool richText) {
    std::vector<RichTextElement> out;
    Styles styles;
    size_t i = 0;
    while (i < text.size()) {
        if (richText && text[i] == '<') {
            const size_t close = text.find('>', i + 1);
            // When a stray '<' precedes a real tag, the body up to the first '>' is refused, only
            // that '<' becomes a character, and the tag is tried again when the scan reaches its
            // own bracket.
            if (close != std::string_view::npos && ApplyTag(text.substr(i + 1, close - i - 1), styles, out)) {
                i = close + 1;
                continue;
            }
        }
        RichTextElement e;
        // Moves i on by at least one byte, which guarantees that the loop ends.
        const char32_t cp = DecodeUtf8(text, i);
        if (cp == U'\n') {
            e.Type = RichTextElement::Kind::LineBreak;
        } else if (cp == U'\r') {
            // Dropped, so a CRLF pair yields a single line break.
            continue;
        } else {
            e.Codepoint = cp;
        }
        styles.Apply(e);
        out.push_back(e);
    }
    return out;
}

}  // namespace engine
