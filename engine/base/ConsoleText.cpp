// Rich-text tags to terminal escapes.
#include "engine/base/ConsoleText.h"

#include <cctype>

namespace engine {

namespace {

// True for an empty string as well, so the caller checks the length itself.
bool IsHex(std::string_view s) {
    for (char c : s) {
        if (!std::isxdigit(static_cast<unsigned char>(c))) {
            return false;
        }
    }
    return true;
}

// Needs digits already passed by IsHex, since std::stoi throws when it finds none; "80" gives 128.
int HexByte(std::string_view s) {
    return std::stoi(std::string(s), nullptr, 16);
}

}  // namespace

std::string RenderRichTextForConsole(std::string_view text, bool terminal) {
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] != '<') {
            out += text[i++];
            continue;
        }
        const std::string_view rest = text.substr(i);
        if (rest.starts_with("<b>")) {
            out += terminal ? "\x1b[1m" : "";
            i += 3;
        } else if (rest.starts_with("</b>")) {
            out += terminal ? "\x1b[22m" : "";
            i += 4;
        } else if (rest.starts_with("</color>")) {
            // Restores the default foreground, not an enclosing colour: no stack of open tags is
            // kept, so after a nested pair the outer colour does not resume.
            out += terminal ? "\x1b[39m" : "";
            i += 8;
        } else if (rest.starts_with("<color=#")) {
            const size_t close = rest.find('>');
            const std::string_view hex =
                close == std::string_view::npos ? std::string_view{} : rest.substr(8, close - 8);
            // Eight digits are accepted, but the last two (alpha) are never read.
            // "<color=#FF8000>" has close = 14 and yields 255;128;0.
            if ((hex.size() == 6 || hex.size() == 8) && IsHex(hex)) {
                if (terminal) {
                    out += "\x1b[38;2;" + std::to_string(HexByte(hex.substr(0, 2))) + ";" +
                           std::to_string(HexByte(hex.substr(2, 2))) + ";" +
                           std::to_string(HexByte(hex.substr(4, 2))) + "m";
                }
                // close counts from the '<' at i, so this lands just past the '>'.
                i += close + 1;
            } else {
                // Emits only the '<'; the rest of the malformed tag then passes through as
                // ordinary text.
                out += text[i++];
            }
        } else {
            out += text[i++];
        }
    }
    return out;
}

}  // namespace engine
