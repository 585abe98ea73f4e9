// Authored speed sources: a fixed speed record, and one whose speed is drawn from a range.
#pragma once

#include "game/Movement/ISpeedProvider.h"
#include "game/Utils/MinMax.h"

namespace Quellar::Scripts {

/// Always the authored record.
class SpeedConfig : public ISpeedProvider {
public:
    SpeedContext Context() const override { return m_speedContext; }
    SpeedConfig& SetSpeedContext(SpeedContext context) {
        m_speedContext = std::move(context);
        return *this;
    }

    template <class V>
    void VisitFields(V& v) {
        v("m_speedContext", m_speedContext);
    }

private:
    SpeedContext m_speedContext;
};

/// The authored record's time and curve with `Speed` drawn uniformly from `m_speedRandomRange` (the
/// shared random generator) on every read, so movers built from it each keep a speed of their own.
class RandomSpeedConfig : public ISpeedProvider {
public:
    SpeedContext Context() const override;
    RandomSpeedConfig& SetSpeedContext(SpeedContext context) {
        m_speedContext = std::move(context);
        return *this;
    }
    RandomSpeedConfig& SetSpeedRandomRange(MinMax range) {
        m_speedRandomRange = range;
        return *this;
    }

    template <class V>
    void VisitFields(V& v) {
        v("m_speedContext", m_speedContext);
        v("m_speedRandomRange", m_speedRandomRange);
    }

private:
    SpeedContext m_speedContext;
    MinMax m_speedRandomRange;
};

}  // namespace Quellar::Scripts
