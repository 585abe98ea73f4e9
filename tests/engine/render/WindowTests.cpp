// Opening a window where there is no display gives a clear refusal, so the caller can run headless.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/render/Window.h"

namespace engine {
namespace {

/// Sets an environment variable for the scope, then puts the old value back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : m_name(name) {
        if (const char* old = std::getenv(name)) {
            m_old = old;
        }
        ::setenv(name, value, 1);
    }
    ~ScopedEnv() {
        if (m_old) {
            ::setenv(m_name, m_old->c_str(), 1);
        } else {
            ::unsetenv(m_name);
        }
    }

private:
    const char* m_name;
    std::optional<std::string> m_old;
};

TEST(Window, WithOnlyADriverThatDrawsNowhereItSaysThereIsNoDisplay) {
    for (const char* driver : {"dummy", "offscreen"}) {
        SCOPED_TRACE(driver);
        ScopedEnv env("SDL_VIDEODRIVER", driver);
        try {
            Window::Create();
            ADD_FAILURE() << "a window opened";
        } catch (const WindowUnavailable& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find("no display available"), std::string::npos) << message;
            EXPECT_NE(message.find(driver), std::string::npos) << message;
            EXPECT_NE(message.find("headless"), std::string::npos) << message;
        }
    }
}

}  // namespace
}  // namespace engine
