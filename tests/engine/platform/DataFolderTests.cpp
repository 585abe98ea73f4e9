// Where the per-user data folder is.
#include "engine/platform/DataFolder.h"

#include <gtest/gtest.h>

#include "support/ScopedEnv.h"

#include <cstdlib>
#include <optional>
#include <string>

namespace engine {
namespace {

using testing::ScopedEnv;

// Each block restores its settings at its closing brace, so the cases do not affect one another.
TEST(DataFolder, FollowsXdgThenHomeAndAnOverrideWins) {
    {
        ScopedEnv xdg("XDG_DATA_HOME", "/xdg/data");
        ScopedEnv home("HOME", "/home/player");
        EXPECT_EQ(DataFolder::Path(), "/xdg/data/quellar");
    }
    {
        // A relative XDG path is ignored, and the folder falls back to .local/share under HOME.
        ScopedEnv xdg("XDG_DATA_HOME", "relative/not/allowed");
        ScopedEnv home("HOME", "/home/player");
        EXPECT_EQ(DataFolder::Path(), "/home/player/.local/share/quellar");
    }
    {
        ScopedEnv xdg("XDG_DATA_HOME", nullptr);
        ScopedEnv home("HOME", "/home/player");
        // The override is used exactly as given, with no application folder appended.
        ScopedDataFolder scoped("/tmp/elsewhere");
        EXPECT_EQ(DataFolder::Path(), "/tmp/elsewhere");
    }
}

}  // namespace
}  // namespace engine
