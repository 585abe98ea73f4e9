// Plain web GET requests with an error report, run off the main thread.
#pragma once

#include <chrono>
#include <memory>
#include <string>

namespace engine {

/// How a request ended. `Ok` is false for a transport error (no connection, timeout, refused address)
/// and for an HTTP status of 400 or more; `Error` then says what went wrong.
struct WebResponse {
    bool Ok = false;
    long Status = 0;
    std::string Error;
    std::string Body;
};

/// Sends a GET and blocks until it ends. Only `http://` and `https://` addresses are fetched (also
/// across redirects); anything else fails with an error and sends nothing. Bodies are capped at 1 MiB.
WebResponse WebGet(const std::string& url, std::chrono::milliseconds timeout = std::chrono::seconds(10));

/// A GET sent on a worker thread. Its completion is handed back through the main-thread queue, so
/// `IsDone` turns true on the main thread at the start of a frame; a routine can `co_await` it.
class WebRequest {
public:
    static WebRequest Get(std::string url, std::chrono::milliseconds timeout = std::chrono::seconds(10));

    WebRequest() = default;
    bool IsDone() const;
    /// The response; empty until done.
    const WebResponse& Result() const;
    const std::string& Url() const;

private:
    struct State;
    // Shared with the worker thread, which may finish after the handle is dropped.
    std::shared_ptr<State> m_state;
};

}  // namespace engine
