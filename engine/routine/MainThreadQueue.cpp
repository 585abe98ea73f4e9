/*
 * Gathers callables from any thread under a mutex and runs them in batches on the thread that
 * drains. The lock is held only to add to, swap out or count the list, so a running callable may
 * post again without deadlock. Closing is final, since nothing resets the flag.
 */
#include "engine/routine/MainThreadQueue.h"

#include <exception>
#include <string>

#include "engine/base/Log.h"

namespace engine {

MainThreadQueue& MainThreadQueue::Shared() {
    static MainThreadQueue queue;
    return queue;
}

bool MainThreadQueue::Post(std::function<void()> work) {
    {
        std::lock_guard lock(m_mutex);
        if (!m_closed) {
            m_pending.push_back(std::move(work));
            return true;
        }
    }
    return false;  // `work` is destroyed here, outside the lock
}

void MainThreadQueue::Close() {
    // Declared outside the locked block so the dropped callables are destroyed after the mutex is
    // released.
    std::vector<std::function<void()>> dropped;
    {
        std::lock_guard lock(m_mutex);
        m_closed = true;
        dropped.swap(m_pending);
    }
}

void MainThreadQueue::Drain() {
    std::vector<std::function<void()>> work;
    {
        std::lock_guard lock(m_mutex);
        work.swap(m_pending);
    }
    for (auto& item : work) {
        try {
            item();
        } catch (const std::exception& e) {
            WriteLog(LogChannel::Error, std::string("Exception in main-thread work: ") + e.what());
        } catch (...) {
            WriteLog(LogChannel::Error, "Exception in main-thread work");
        }
    }
}

size_t MainThreadQueue::PendingCount() const {
    std::lock_guard lock(m_mutex);
    return m_pending.size();
}

}  // namespace engine
