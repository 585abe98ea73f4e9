// Rich-text log tags on a terminal and in a file.
#include "engine/base/ConsoleText.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Renders the same tagged log line with the flag off, which strips the tags, and on, which turns
// them into escape codes.
TEST(ConsoleText, ColoursOnATerminalAndStripsElsewhereLeavingOtherTextAlone) {
    const char* line =
        "<b><color=#FFEB04FF>[Corvane::StateController]</color></b> GameState switched to MainState";
    EXPECT_EQ(RenderRichTextForConsole(line, false),
              "[Corvane::StateController] GameState switched to MainState");
    // FFEB04 becomes 255;235;4 and the alpha pair is dropped; 39 and 22 end only colour and bold.
    EXPECT_EQ(RenderRichTextForConsole(line, true),
              "\x1b[1m\x1b[38;2;255;235;4m[Corvane::StateController]\x1b[39m\x1b[22m GameState switched to "
              "MainState");
    // Unsupported tags and an incomplete colour stay as typed.
    EXPECT_EQ(RenderRichTextForConsole("a < b <i>x</i> <color=#12>", false), "a < b <i>x</i> <color=#12>");
    EXPECT_EQ(RenderRichTextForConsole("<color=#00FF00>ok</color>", false), "ok");
}

}  // namespace
}  // namespace engine
