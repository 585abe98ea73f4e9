// Web GET against a tiny HTTP server on 127.0.0.1 started by the test.
#include "engine/platform/WebRequest.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <string>
#include <thread>

#include "engine/base/Log.h"
#include "engine/core/Scene.h"

namespace engine {
namespace {

/// Answers "/ok" with 200 and a body, "/redirect-file" with a redirect to a file address, anything
/// else with 404; one connection at a time, until destroyed.
class TinyHttpServer {
public:
    TinyHttpServer() {
        m_socket = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = 0;
        bind(m_socket, reinterpret_cast<sockaddr*>(&address), sizeof(address));
        socklen_t length = sizeof(address);
        getsockname(m_socket, reinterpret_cast<sockaddr*>(&address), &length);
        m_port = ntohs(address.sin_port);
        listen(m_socket, 8);
        m_thread = std::thread([this] { Serve(); });
    }
    ~TinyHttpServer() {
        m_stop = true;
        shutdown(m_socket, SHUT_RDWR);
        close(m_socket);
        m_thread.join();
    }
    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(m_port) + path;
    }
    int Requests() const { return m_requests; }

private:
    void Serve() {
        while (!m_stop) {
            const int client = accept(m_socket, nullptr, nullptr);
            if (client < 0) {
                return;
            }
            char buffer[2048] = {};
            const ssize_t got = read(client, buffer, sizeof(buffer) - 1);
            ++m_requests;
            const std::string request(buffer, got > 0 ? static_cast<size_t>(got) : 0);
            std::string reply;
            if (request.starts_with("GET /ok ")) {
                reply = "HTTP/1.1 200 OK\r\nContent-Length: 5\r\nConnection: close\r\n\r\nhello";
            } else if (request.starts_with("GET /redirect-file ")) {
                reply =
                    "HTTP/1.1 302 Found\r\nLocation: file:///etc/passwd\r\nContent-Length: 0\r\nConnection: "
                    "close\r\n\r\n";
            } else {
                reply = "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
            }
            (void)write(client, reply.data(), reply.size());
            close(client);
        }
    }

    int m_socket = -1;
    int m_port = 0;
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_requests{0};
    std::thread m_thread;
};

TEST(WebGet, ReportsSuccessHttpErrorsRefusedAddressesAndForeignSchemes) {
    TinyHttpServer server;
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

Routine AwaitRequest(std::string url, WebResponse& out, bool& done) {
    const WebResponse response = co_await WebRequest::Get(url);
    out = response;
    done = true;
}

TEST(WebRequest, CompletesOnTheMainThreadAndCanBeAwaitedFromARoutine) {
    ScopedLogCapture log;
    TinyHttpServer server;
    Scene scene;
    WebResponse response;
    bool done = false;
    scene.CreateObject("Checker").AddComponent<Component>().StartRoutine(
        AwaitRequest(server.Url("/ok"), response, done));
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
