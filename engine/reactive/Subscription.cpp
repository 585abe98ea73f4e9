#include "engine/reactive/Subscription.h"

#include <memory>
#include <utility>

namespace engine {

Subscription::Subscription(std::function<void()> dispose) : m_dispose(std::move(dispose)) {}

Subscription::Subscription(Subscription&& other) noexcept
    : m_dispose(std::exchange(other.m_dispose, nullptr)) {}

Subscription& Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        m_dispose = std::exchange(other.m_dispose, nullptr);
    }
    return *this;
}

void Subscription::Dispose() {
    // Emptied before the call, so a disposer that reaches this token again finds nothing to do.
    std::function<void()> dispose = std::exchange(m_dispose, nullptr);
    if (dispose) {
        dispose();
    }
}

std::function<void()> Subscription::TakeDisposer() {
    if (!m_dispose) {
        return [] {};
    }
    // Shared by every copy of the returned function, so that only the first call disposes.
    auto once = std::make_shared<std::function<void()>>(std::exchange(m_dispose, nullptr));
    return [once] {
        std::function<void()> dispose = std::exchange(*once, nullptr);
        if (dispose) {
            dispose();
        }
    };
}

}  // namespace engine
