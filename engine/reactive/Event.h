// A multicast event whose subscriptions are tokens.
#pragma once

#include "engine/reactive/Subscription.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

namespace engine {

/// A multicast event: `Invoke` calls every listener with the same arguments.
///
/// Order and changes during a notification: listeners run in subscription order. `Invoke` walks a
/// snapshot of the listeners taken when it starts, so a listener added during a notification first
/// runs on the next one, and a listener removed during a notification still runs in the current one
/// if it had not run yet. Nested `Invoke` calls from a listener take their own snapshot.
///
/// Errors: an exception thrown by a listener is not caught; it ends the notification (the listeners
/// after it do not run) and reaches the caller of `Invoke`.
///
/// Lifetimes: tokens may outlive the event (disposing them then does nothing), and the event may be
/// destroyed by one of its own listeners. Arguments are passed to each listener as lvalues, never moved.
/// Move-only (a moved-from event is empty and usable); main thread only.
template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) noexcept = default;
    ~Event() = default;

    /// Adds `listener` after the existing ones. Throws `std::invalid_argument` for an empty function.
    Subscription Subscribe(Listener listener) {
        if (!listener) {
            throw std::invalid_argument("Event::Subscribe: the listener is an empty function");
        }
        if (!m_core) {
            m_core = std::make_shared<Core>();
        }
        const std::uint64_t id = m_core->NextId++;
        m_core->Writable().push_back(Entry{id, std::move(listener)});
        // The token holds the core weakly: it may outlive the event, and then disposing does nothing.
        return Subscription([core = std::weak_ptr<Core>(m_core), id] {
            if (std::shared_ptr<Core> alive = core.lock()) {
                alive->Remove(id);
            }
        });
    }

    /// Calls every listener subscribed when the call starts, in subscription order.
    void Invoke(Args... args) {
        if (!m_core || m_core->Entries->empty()) {
            return;
        }
        // Holding the list keeps it unchanged for this walk; a change meanwhile writes to a copy.
        const std::shared_ptr<const std::vector<Entry>> snapshot = m_core->Entries;
        for (const Entry& entry : *snapshot) {
            entry.Callback(args...);
        }
    }

    /// Number of listeners subscribed now.
    std::size_t ListenerCount() const { return m_core ? m_core->Entries->size() : 0; }

private:
    struct Entry {
        std::uint64_t Id;
        Listener Callback;
    };

    /// The listener list, shared with the tokens (weakly) and with running notifications (strongly).
    struct Core {
        std::shared_ptr<std::vector<Entry>> Entries = std::make_shared<std::vector<Entry>>();
        std::uint64_t NextId = 0;

        /// The list to change: copied first when a notification is walking it (single thread, so
        /// `use_count` is exact).
        std::vector<Entry>& Writable() {
            if (Entries.use_count() > 1) {
                Entries = std::make_shared<std::vector<Entry>>(*Entries);
            }
            return *Entries;
        }

        void Remove(std::uint64_t id) {
            // Ids only grow and entries are appended, so the list is sorted by id.
            const auto& entries = *Entries;
            auto it = std::lower_bound(entries.begin(), entries.end(), id,
                                       [](const Entry& entry, std::uint64_t key) { return entry.Id < key; });
            if (it == entries.end() || it->Id != id) {
                return;
            }
            const auto index = it - entries.begin();
            std::vector<Entry>& writable = Writable();
            // Destroyed after the erase: a capture's destructor may reach this event again.
            Listener removed = std::move(writable[static_cast<std::size_t>(index)].Callback);
            writable.erase(writable.begin() + index);
        }
    };

    std::shared_ptr<Core> m_core;  ///< Created by the first `Subscribe`.
};

}  // namespace engine
