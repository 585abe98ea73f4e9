// The usual screen panel: an animator set with a sort key.
#pragma once

#include <cstdint>

#include "framework/Animators/SetAnimator.h"
#include "framework/UI/IUIPanel.h"

namespace Corvane {

/// A panel whose children show and hide together. `ParentOrder` (default 1) places it back to front.
class UIPanel : public SetAnimator, public IUIPanel {
public:
    bool IsRemoving() const override { return m_isRemoving; }
    void SetIsRemoving(bool removing) override { m_isRemoving = removing; }
    int32_t ParentOrder() const override { return m_parentOrder; }
    void SetParentOrder(int32_t order) { m_parentOrder = order; }
    AnimatorElement& Element() override { return *this; }

    template <class V>
    void VisitFields(V& v) {
        SetAnimator::VisitFields(v);
        v("m_parentOrder", m_parentOrder);
    }

private:
    bool m_isRemoving = false;
    int32_t m_parentOrder = 1;
};

}  // namespace Corvane
