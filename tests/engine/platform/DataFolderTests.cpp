// Where the per-user data folder is.
#include "engine/platform/DataFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace engine {
namespace {

/// Sets an environment variable for the life of the object.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : m_name(name) {
        if (const char* old = std::getenv(name)) {
            m_old = old;
        }
        if (value) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    ~ScopedEnv() {
        if (m_old) {
            setenv(m_name, m_old->c_str(), 1);
        } else {
            unsetenv(m_name);
        }
    }

private:
    const char* m_name;
    std::optional<std::string> m_old;
};

TEST(DataFolder, FollowsXdgThenHomeAndAnOverrideWins) {
    {
        ScopedEnv xdg("XDG_DATA_HOME", "/xdg/data");
        ScopedEnv home("HOME", "/home/player");
        EXPECT_EQ(DataFolder::Path(), "/xdg/data/quellar");
    }
    {
        ScopedEnv xdg("XDG_DATA_HOME", "relative/not/allowed");
        ScopedEnv home("HOME", "/home/player");
        EXPECT_EQ(DataFolder::Path(), "/home/player/.local/share/quellar");
    }
    {
        ScopedEnv xdg("XDG_DATA_HOME", nullptr);
        ScopedEnv home("HOME", "/home/player");
        ScopedDataFolder scoped("/tmp/elsewhere");
        EXPECT_EQ(DataFolder::Path(), "/tmp/elsewhere");
    }
}

}  // namespace
}  // namespace engine
