#include "engine/reactive/CompositeSubscription.h"

#include <exception>
#include <utility>

namespace engine {

CompositeSubscription& CompositeSubscription::Add(Subscription subscription) {
    if (m_disposed) {
        subscription.Dispose();
    } else {
        m_subscriptions.push_back(std::move(subscription));
    }
    return *this;
}

void CompositeSubscription::Dispose() {
    m_disposed = true;
    // Taken out first: a listener removed here may add to or dispose this group again.
    std::vector<Subscription> subscriptions = std::exchange(m_subscriptions, {});
    // A disposer that throws does not keep the others subscribed; the first error goes on afterwards.
    std::exception_ptr firstError;
    for (Subscription& subscription : subscriptions) {
        try {
            subscription.Dispose();
        } catch (...) {
            if (!firstError) {
                firstError = std::current_exception();
            }
        }
    }
    if (firstError) {
        std::rethrow_exception(firstError);
    }
}

}  // namespace engine
