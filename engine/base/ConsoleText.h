// Turns the rich-text tags of log lines into terminal colours, or strips them.
#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Rewrites `<b>`, `</b>`, `<color=#RRGGBB>` / `<color=#RRGGBBAA>` and `</color>` as ANSI escapes
/// (24-bit colour) when `terminal`, and removes them otherwise. Other text, other tags included, is
/// kept as it is.
std::string RenderRichTextForConsole(std::string_view text, bool terminal);

}  // namespace engine
