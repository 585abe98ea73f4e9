// Sizes its own rect transform to the minimum or preferred size of its content.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Layout.h"

namespace engine {

/// For each axis, leaves the size alone or sets it (keeping the anchors) to the object's minimum or
/// preferred layout size, as reported by its layout elements (a layout group, a text, an image).
class ContentSizeFitter : public Component, public ILayoutSelfController {
public:
    enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };

    FitMode HorizontalFit() const { return m_horizontal; }
    FitMode VerticalFit() const { return m_vertical; }
    ContentSizeFitter& SetHorizontalFit(FitMode mode) {
        m_horizontal = mode;
        MarkLayoutDirty(*this);
        return *this;
    }
    ContentSizeFitter& SetVerticalFit(FitMode mode) {
        m_vertical = mode;
        MarkLayoutDirty(*this);
        return *this;
    }

    void SetLayoutHorizontal() override { Fit(UiAxis::Horizontal, m_horizontal); }
    void SetLayoutVertical() override { Fit(UiAxis::Vertical, m_vertical); }

    template <class V>
    void VisitFields(V& v) {
        v("m_horizontalFit", m_horizontal);
        v("m_verticalFit", m_vertical);
    }

protected:
    /// Gives the rect its fitted size on one axis; variants that resize gradually override it.
    virtual void ApplySize(RectTransform& rect, UiAxis axis, float size) {
        rect.SetSizeWithCurrentAnchors(axis, size);
    }

private:
    void Fit(UiAxis axis, FitMode mode);

    FitMode m_horizontal = FitMode::Unconstrained;
    FitMode m_vertical = FitMode::Unconstrained;
};
QUELLAR_ENUM_NAMES(ContentSizeFitter::FitMode, Unconstrained, MinSize, PreferredSize)

}  // namespace engine
