// Parsing of rich text markup into characters, inline sprites and line breaks with their styles.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

/// One item of parsed text with the style in force where it stands.
struct RichTextElement {
    enum class Kind { Character, Sprite, LineBreak };
    Kind Type = Kind::Character;
    char32_t Codepoint = 0;
    /// Index into the text's sprite sheet (sprites only).
    int SpriteIndex = -1;
    bool Bold = false;
    /// The colour of the innermost `<color>` tag; none: the text's own colour.
    std::optional<glm::vec4> Color;
    /// Font size in canvas units from the innermost `<size>` tag; none: the text's own size.
    std::optional<float> Size;
    /// A relative `<size=N%>`: multiplies the text's own size.
    std::optional<float> SizeScale;
};

/// Parses `text` (UTF-8). With `richText`, these tags are understood:
/// - `<b>` … `</b>`: the bold face;
/// - `<color=#RRGGBB>`, `<color=#RRGGBBAA>`, `<color=name>` (red, green, blue, white, black, yellow,
///   orange, purple; quotes around the value allowed) … `</color>`;
/// - `<size=N>` (canvas units) or `<size=N%>` … `</size>`;
/// - `<sprite index=N>`, `<sprite index="N">` and `<sprite=N>`: sprite N of the text's sprite sheet.
/// Closing tags pop the innermost open tag of their kind. Anything else in angle brackets, and a tag
/// whose value cannot be read, stays as literal text so that an authoring slip shows on screen. A newline
/// is a line break; invalid UTF-8 bytes become U+FFFD.
std::vector<RichTextElement> ParseRichText(std::string_view text, bool richText = true);

/// Reads `#RRGGBB`, `#RRGGBBAA` or a colour name; none when it is neither.
std::optional<glm::vec4> ParseRichTextColor(std::string_view value);

}  // namespace engine
