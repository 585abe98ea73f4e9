// Work handed back to the main thread by other threads, run at the start of the next frame.
#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace engine {

/// A queue any thread may `Post` to; a scene's loop runs the work on the main thread.
///
/// Each scene owns one (`Scene::MainThread()`) and drains it at the start of its frames: work meant for
/// a scene is posted there, and a worker keeps the `std::shared_ptr` so that posting stays safe after
/// the scene is gone (the work is then dropped). `Shared()` is the queue of work that belongs to no
/// scene (finished web requests); every scene's frame drains it after its own.
class MainThreadQueue {
public:
    static MainThreadQueue& Shared();

    /// Queues `work`; thread-safe. False (and the work is dropped) once the queue is closed.
    bool Post(std::function<void()> work);
    /// Runs everything queued so far, in the order it was posted; work posted meanwhile waits for the
    /// next drain. Exceptions are logged and the rest still runs.
    void Drain();
    /// Drops what is queued and refuses new work; its scene is going away.
    void Close();
    size_t PendingCount() const;

private:
    mutable std::mutex m_mutex;
    std::vector<std::function<void()>> m_pending;
    bool m_closed = false;
};

}  // namespace engine
