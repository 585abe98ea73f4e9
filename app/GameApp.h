// Builds the game from content and runs its loop, headless or in a window.
#pragma once

#include <string>

#include "app/Options.h"

namespace Quellar {

/// Runs the game as `options` say and returns the process exit code: 0 after a clean run, 1 when the
/// content or a file named on the command line is bad (the message goes to standard error).
int RunGame(const Options& options);

}  // namespace Quellar
