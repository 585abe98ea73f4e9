// A screen panel whose children animate one after another.
#pragma once

#include <cstdint>

#include "framework/Animators/QueueAnimator.h"
#include "framework/UI/IUIPanel.h"

namespace Corvane {

/// A panel built on the queue animator. `ParentOrder` (default 1) places it back to front.
class UIPanelQueue : public QueueAnimator, public IUIPanel {
public:
    bool IsRemoving() const override { return m_isRemoving; }
    void SetIsRemoving(bool removing) override { m_isRemoving = removing; }
    int32_t ParentOrder() const override { return m_parentOrder; }
    void SetParentOrder(int32_t order) { m_parentOrder = order; }
    AnimatorElement& Element() override { return *this; }

    template <class V>
    void VisitFields(V& v) {
        QueueAnimator::VisitFields(v);
        v("m_parentOrder", m_parentOrder);
    }

private:
    bool m_isRemoving = false;
    int32_t m_parentOrder = 1;
};

}  // namespace Corvane
