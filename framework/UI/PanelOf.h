// What makes an animated element a screen panel: its removal flag and its place back to front.
#pragma once

#include <cstdint>

#include "framework/UI/IUIPanel.h"

namespace Corvane {

/// The animator `Animator` (a set, a queue) as a panel. `ParentOrder` (default 1) places it back to
/// front; the panel controller marks it removing while it hides for good.
template <class Animator>
class PanelOf : public Animator, public IUIPanel {
public:
    bool IsRemoving() const override { return m_isRemoving; }
    void SetIsRemoving(bool removing) override { m_isRemoving = removing; }
    int32_t ParentOrder() const override { return m_parentOrder; }
    void SetParentOrder(int32_t order) { m_parentOrder = order; }
    AnimatorElement& Element() override { return *this; }

    template <class V>
    void VisitFields(V& v) {
        Animator::VisitFields(v);
        v("m_parentOrder", m_parentOrder);
    }

private:
    bool m_isRemoving = false;
    int32_t m_parentOrder = 1;
};

}  // namespace Corvane
