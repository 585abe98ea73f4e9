// The connection check against a local server.
#include "framework/Controllers/ConnectionController.h"

#include <gtest/gtest.h>

#include <optional>
#include <thread>

#include "engine/base/Log.h"
#include "engine/core/Scene.h"
#include "framework/Controllers/LogController.h"
#include "framework/Controllers/StateController.h"
#include "support/TinyHttpServer.h"

namespace Corvane {
namespace {

// Runs connection checks against a small local HTTP server and compares the answers for the
// different fetch modes. The fixture puts the logger, the state controller and the connection
// controller on one scene object and starts the container only after the last binding. Check sets
// mode and addresses, asks for an answer, then steps the scene until the callback fills a local
// result. Log capture and server live as long as the fixture, so log lines and request counts add
// up across the checks of one test.
class ConnectionFixture : public ::testing::Test {
protected:
    ConnectionFixture() {
        auto& object = m_scene.CreateObject("Services");
        m_container.BindInstance(object.AddComponent<LogController>());
        m_container.BindInstance(object.AddComponent<StateController>());
        m_connection = &object.AddComponent<ConnectionController>();
        m_container.BindInstance(*m_connection);
        m_container.Start();
    }
    std::optional<bool> Check(RequestsFetch mode, std::vector<std::string> addresses) {
        m_connection->SetMode(mode);
        m_connection->SetAddresses(std::move(addresses));
        std::optional<bool> result;
        m_connection->CheckInternetConnection([&result](bool online) { result = online; });
        // The answer may come on a later step, so the loop gives up after 1000 rounds of at least
        // 1 ms each; without an answer the returned optional is empty and equals neither true nor
        // false.
        for (int i = 0; i < 1000 && !result; ++i) {
            m_scene.Step(0.016);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return result;
    }

    engine::ScopedLogCapture m_log;
    engine::Scene m_scene;
    engine::Container m_container;
    ConnectionController* m_connection = nullptr;
    engine::testing::TinyHttpServer m_server;
};

TEST_F(ConnectionFixture, AnyNeedsOneSuccessAllNeedsEveryOneAndTheEmptyListDiffers) {
    EXPECT_EQ(m_connection->RequestsFetch(), RequestsFetch::Any);  // unless authored
    const std::vector<std::string> failThenOk{m_server.Url("/missing"), m_server.Url("/ok")};
    EXPECT_EQ(Check(RequestsFetch::Any, failThenOk), true);
    EXPECT_EQ(Check(RequestsFetch::All, failThenOk), false);
    EXPECT_EQ(Check(RequestsFetch::All, {m_server.Url("/ok"), m_server.Url("/ok")}), true);
    // With no address there is no success for Any to find and no failure to break All, so the two
    // answers are opposite.
    EXPECT_EQ(Check(RequestsFetch::Any, {}), false);
    EXPECT_EQ(Check(RequestsFetch::All, {}), true);
    // Three checks with two addresses each make 2 + 2 + 2 = 6, so All still asks the second
    // address after the first has failed; the empty lists add none.
    EXPECT_EQ(m_server.Requests(), 6);
}

TEST_F(ConnectionFixture, NoConnectionRequiredAnswersAtOnceAndEventsAreLoggedWhenAsked) {
    bool answered = false;
    m_connection->SetMode(RequestsFetch::NoConnectionRequired);
    m_connection->CheckInternetConnection([&answered](bool online) { answered = online; });
    EXPECT_TRUE(answered);
    m_connection->CheckInternetConnection(nullptr);

    m_connection->SetLogConnectionEvents(true);
    const std::string missing = m_server.Url("/missing");
    const std::string ok = m_server.Url("/ok");
    Check(RequestsFetch::Any, {missing, ok});
    EXPECT_TRUE(m_log.Contains("Connection fail (address: " + missing + ")"));
    EXPECT_TRUE(m_log.Contains("Connection success (address: " + ok + ")"));
    // Both requests come from Check; the two NoConnectionRequired calls before it sent none.
    EXPECT_EQ(m_server.Requests(), 2);
}

TEST(ConnectionController, AnsweringAfterTheLoggerIsGoneWritesNothing) {
    engine::ScopedLogCapture log;
    engine::Scene scene;
    engine::Container container;
    // The logger gets an object of its own so that it can be destroyed while the connection
    // controller lives on.
    engine::SceneObject& logObject = scene.CreateObject("Log");
    container.BindInstance(logObject.AddComponent<LogController>());
    engine::SceneObject& services = scene.CreateObject("Services");
    container.BindInstance(services.AddComponent<StateController>());
    auto& connection = services.AddComponent<ConnectionController>();
    container.BindInstance(connection);
    container.Start();
    engine::testing::TinyHttpServer server;
    connection.SetLogConnectionEvents(true);
    connection.SetAddresses({server.Url("/ok")});
    std::optional<bool> result;
    connection.CheckInternetConnection([&result](bool online) { result = online; });
    logObject.Destroy();  // while the request is out
    for (int i = 0; i < 1000 && !result; ++i) {
        scene.Step(0.016);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(result, true);
    EXPECT_FALSE(log.Contains("Connection success"));
}

}  // namespace
}  // namespace Corvane
