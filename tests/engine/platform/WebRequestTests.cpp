// Web GET against a tiny HTTP server on 127.0.0.1 started by the test.
#include "engine/platform/WebRequest.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "engine/base/Log.h"
#include "engine/core/Scene.h"
#include "support/TinyHttpServer.h"

namespace engine {
namespace {

// Fetches pages from a server inside the test process, first through the direct call WebGet and
// then through WebRequest awaited in a scene routine. WebGet hands back every failure as a
// response with Ok false, whether it comes from the server, the connection or the address itself.
// The routine version makes progress only while the test keeps stepping the scene.
TEST(WebGet, ReportsSuccessHttpErrorsRefusedAddressesAndForeignSchemes) {
    testing::TinyHttpServer server;
    const WebResponse ok = WebGet(server.Url("/ok"));
    EXPECT_TRUE(ok.Ok) << ok.Error;
    EXPECT_EQ(ok.Status, 200);
    EXPECT_EQ(ok.Body, "hello");

    const WebResponse missing = WebGet(server.Url("/missing"));
    EXPECT_FALSE(missing.Ok);
    EXPECT_EQ(missing.Status, 404);
    EXPECT_NE(missing.Error.find("404"), std::string::npos);

    const WebResponse redirected = WebGet(server.Url("/redirect-file"));
    EXPECT_FALSE(redirected.Ok);

    const WebResponse file = WebGet("file:///etc/passwd");
    EXPECT_FALSE(file.Ok);
    EXPECT_TRUE(file.Body.empty());
    EXPECT_NE(file.Error.find("not a web address"), std::string::npos);

    const WebResponse refused = WebGet("http://127.0.0.1:1/", std::chrono::milliseconds(2000));
    EXPECT_FALSE(refused.Ok);
    EXPECT_FALSE(refused.Error.empty());
}

// The url is taken by value so that the coroutine keeps its own copy while suspended. The two
// references must outlive the routine, and done is set last so that seeing it true means out is
// filled.
Routine AwaitRequest(std::string url, WebResponse& out, bool& done) {
    const WebResponse response = co_await WebRequest::Get(url);
    out = response;
    done = true;
}

TEST(WebRequest, CompletesOnTheMainThreadAndCanBeAwaitedFromARoutine) {
    ScopedLogCapture log;
    testing::TinyHttpServer server;
    Scene scene;
    WebResponse response;
    bool done = false;
    scene.CreateObject("Checker").AddComponent<Component>().StartRoutine(
        AwaitRequest(server.Url("/ok"), response, done));
    // The sleep gives the request real time to finish, at least one second over 500 rounds, and
    // the loop ends early once the routine is done.
    for (int i = 0; i < 500 && !done; ++i) {
        scene.Step(0.016);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_TRUE(done);
    EXPECT_TRUE(response.Ok);
    EXPECT_EQ(response.Body, "hello");
}

}  // namespace
}  // namespace engine
