// Work handed back to the main thread by other threads, run at the start of the next frame.
#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace engine {

/// A process-wide queue: any thread may `Post`; the scene's loop runs the work on the main thread.
class MainThreadQueue {
public:
    static MainThreadQueue& Shared();

    /// Queues `work`; thread-safe.
    void Post(std::function<void()> work);
    /// Runs everything queued so far, in the order it was posted; work posted meanwhile waits for the
    /// next drain. Exceptions are logged and the rest still runs.
    void Drain();
    size_t PendingCount() const;

private:
    mutable std::mutex m_mutex;
    std::vector<std::function<void()>> m_pending;
};

}  // namespace engine
