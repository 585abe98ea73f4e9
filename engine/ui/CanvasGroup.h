// Alpha, interactability and raycast blocking shared by a UI subtree.
#pragma once

#include "engine/core/Component.h"

namespace engine {

class SceneObject;

/// Applies to its object and everything below it. Nested groups multiply their alpha and combine their
/// flags with AND, up to the first group that ignores its parents. A disabled group has no effect.
class CanvasGroup : public Component {
public:
    /// Opacity multiplier, 0 to 1 (clamped).
    float Alpha() const { return m_alpha; }
    CanvasGroup& SetAlpha(float alpha);
    /// False makes every selectable below it non-interactable.
    bool Interactable() const { return m_interactable; }
    CanvasGroup& SetInteractable(bool interactable) {
        m_interactable = interactable;
        return *this;
    }
    /// False lets pointer hits pass through every graphic below it.
    bool BlocksRaycasts() const { return m_blocksRaycasts; }
    CanvasGroup& SetBlocksRaycasts(bool blocks) {
        m_blocksRaycasts = blocks;
        return *this;
    }
    /// True stops the combination at this group: groups above it do not apply.
    bool IgnoreParentGroups() const { return m_ignoreParentGroups; }
    CanvasGroup& SetIgnoreParentGroups(bool ignore) {
        m_ignoreParentGroups = ignore;
        return *this;
    }

    /// The combined state of the groups that apply to `object`.
    struct Combined {
        float Alpha = 1.0f;
        bool Interactable = true;
        bool BlocksRaycasts = true;
    };
    static Combined CombinedFor(const SceneObject& object);

    template <class V>
    void VisitFields(V& v) {
        v("m_alpha", m_alpha);
        v("m_interactable", m_interactable);
        v("m_blocksRaycasts", m_blocksRaycasts);
        v("m_ignoreParentGroups", m_ignoreParentGroups);
    }
    /// An authored alpha is clamped as `SetAlpha` clamps it.
    void OnFieldsRead() { SetAlpha(m_alpha); }

private:
    float m_alpha = 1.0f;
    bool m_interactable = true;
    bool m_blocksRaycasts = true;
    bool m_ignoreParentGroups = false;
};

}  // namespace engine
