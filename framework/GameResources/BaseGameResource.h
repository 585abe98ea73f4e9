// The base of counted resources: the amount, a silent set and the tested take.
#pragma once

#include "framework/GameResources/IGameResource.h"

namespace Corvane {

/// Holds the amount. `Set` here writes it without any event and `TryGet` takes through `Get` only when
/// `HasEnough`; subclasses supply the rest and the events.
template <class T>
class BaseGameResource : public IGameResource<T> {
public:
    BaseGameResource() = default;
    explicit BaseGameResource(T amount) : m_amount(amount) {}

    T Amount() const override { return m_amount; }

    /// Writes the amount; fires nothing.
    void Set(T value) override { m_amount = value; }

    bool TryGet(T value) override {
        if (!this->HasEnough(value)) {
            return false;
        }
        this->Get(value);
        return true;
    }

protected:
    T m_amount{};
};

}  // namespace Corvane
