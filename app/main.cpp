// The quellar executable: parses the command line and runs the game.
#include <cstdio>
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "app/Options.h"

// Parses the arguments after the program name, then ends with 2 and the usage text for a wrong
// one, 0 after printing help, or the code `RunGame` returns.
int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const Quellar::ParsedOptions parsed = Quellar::ParseOptions(args);
    if (!parsed.Ok()) {
        std::fprintf(stderr, "quellar: %s\n%s", parsed.Error.c_str(), Quellar::UsageText().c_str());
        return 2;
    }
    if (parsed.Value.Help) {
        std::printf("%s", Quellar::UsageText().c_str());
        return 0;
    }
    return Quellar::RunGame(parsed.Value);
}
