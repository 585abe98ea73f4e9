// Opening a window where there is no display gives a clear refusal, so the caller can run headless.
#include <gtest/gtest.h>

#include "support/ScopedEnv.h"

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/render/Window.h"

namespace engine {
namespace {

using testing::ScopedEnv;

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
