// A component that overrides the layout sizes of its element or takes it out of layout.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Layout.h"

namespace engine {

/// Sizes set here win over the element's own (priority 1). Negative values leave a size unset.
class LayoutElement : public Component, public ILayoutElement, public ILayoutIgnorer {
public:
    float MinWidth() const override { return m_minWidth; }
    float PreferredWidth() const override { return m_preferredWidth; }
    float FlexibleWidth() const override { return m_flexibleWidth; }
    float MinHeight() const override { return m_minHeight; }
    float PreferredHeight() const override { return m_preferredHeight; }
    float FlexibleHeight() const override { return m_flexibleHeight; }
    int LayoutPriority() const override { return 1; }
    bool IgnoreLayout() const override { return m_ignoreLayout; }

    LayoutElement& SetMinSize(const glm::vec2& size) {
        m_minWidth = size.x;
        m_minHeight = size.y;
        return *this;
    }
    LayoutElement& SetPreferredSize(const glm::vec2& size) {
        m_preferredWidth = size.x;
        m_preferredHeight = size.y;
        return *this;
    }
    LayoutElement& SetFlexibleSize(const glm::vec2& size) {
        m_flexibleWidth = size.x;
        m_flexibleHeight = size.y;
        return *this;
    }
    /// True: layout groups leave this element where it is.
    LayoutElement& SetIgnoreLayout(bool ignore) {
        m_ignoreLayout = ignore;
        return *this;
    }

    template <class V>
    void VisitFields(V& v) {
        v("m_minWidth", m_minWidth);
        v("m_minHeight", m_minHeight);
        v("m_preferredWidth", m_preferredWidth);
        v("m_preferredHeight", m_preferredHeight);
        v("m_flexibleWidth", m_flexibleWidth);
        v("m_flexibleHeight", m_flexibleHeight);
        v("m_ignoreLayout", m_ignoreLayout);
    }

private:
    float m_minWidth = -1.0f;
    float m_preferredWidth = -1.0f;
    float m_flexibleWidth = -1.0f;
    float m_minHeight = -1.0f;
    float m_preferredHeight = -1.0f;
    float m_flexibleHeight = -1.0f;
    bool m_ignoreLayout = false;
};

}  // namespace engine
