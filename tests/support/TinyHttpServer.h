// A tiny HTTP server on 127.0.0.1 for tests of web requests.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <string>
#include <thread>

namespace engine::testing {

/// Answers "/ok" with 200 and a body, "/redirect-file" with a redirect to a file address, anything
/// else with 404; one connection at a time, until destroyed.
class TinyHttpServer {
public:
    TinyHttpServer() {
        m_socket = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the system pick a free port, so servers running side by side do not collide.
        address.sin_port = 0;
        bind(m_socket, reinterpret_cast<sockaddr*>(&address), sizeof(address));
        socklen_t length = sizeof(address);
        // Reads the chosen port back into the address; it is known only after bind.
        getsockname(m_socket, reinterpret_cast<sockaddr*>(&address), &length);
        m_port = ntohs(address.sin_port);
        listen(m_socket, 8);
        // Started last: the socket already listens, so a client that connects before the first
        // accept waits in the queue.
        m_thread = std::thread([this] { Serve(); });
    }
    ~TinyHttpServer() {
        // Set before the shutdown, which makes a waiting accept fail. Serve then returns and the
        // join can finish.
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
            // Counted before the reply goes out, so a client holding its answer is already
            // included. Requests answered with 404 count too.
            ++m_requests;
            // A failed or empty read gives an empty request, which falls through to the 404.
            const std::string request(buffer, got > 0 ? static_cast<size_t>(got) : 0);
            std::string reply;
            // The space after the path makes the match exact: "/okay" gets 404.
            if (request.starts_with("GET /ok ")) {
                // Content-Length must match the body: "hello" is 5 bytes.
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
    // Atomic, like the counter, because the test's thread and the serving thread share them.
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_requests{0};
    std::thread m_thread;
};

}  // namespace engine::testing
