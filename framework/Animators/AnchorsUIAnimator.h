// Moves the minimum and maximum anchors of a canvas rect between shown and hidden values.
#pragma once

#include <glm/glm.hpp>

#include "engine/base/EnumNames.h"
#include "engine/ui/RectTransform.h"
#include "framework/Animators/BaseAnimator.h"

namespace Corvane {

/// Show moves the anchors to the result values, hide to the start values, both with the show duration and
/// ease. Only the anchors whose bit is set in `m_anchorsMask` are tweened, and each tween reports, so with
/// both bits the callback runs twice; with no bit the callback runs at once. The immediate operations set
/// both anchors whatever the mask.
class AnchorsUIAnimator : public BaseAnimator {
public:
    /// Which anchors the animated operations move.
    enum class Anchors { Min = 1, Max = 2 };

    AnimatorElement& ShowImmediately(Action callback) override;
    AnimatorElement& HideImmediately(Action callback) override;
    void Kill() override;
    void ShowCallback(Action callback) override;
    void HideCallback(Action callback) override;

    glm::vec2 MinStartSize() const { return m_minStartSize; }
    void SetMinStartSize(const glm::vec2& v) { m_minStartSize = v; }
    glm::vec2 MinResultSize() const { return m_minResultSize; }
    void SetMinResultSize(const glm::vec2& v) { m_minResultSize = v; }
    glm::vec2 MaxStartSize() const { return m_maxStartSize; }
    void SetMaxStartSize(const glm::vec2& v) { m_maxStartSize = v; }
    glm::vec2 MaxResultSize() const { return m_maxResultSize; }
    void SetMaxResultSize(const glm::vec2& v) { m_maxResultSize = v; }
    Anchors AnchorsMask() const { return m_anchorsMask; }
    void SetAnchorsMask(Anchors mask) { m_anchorsMask = mask; }
    engine::RectTransform* RectTransform() const { return m_rectTransform.Get(); }
    void SetRectTransform(engine::RectTransform& rect) {
        m_rectTransform = engine::Ref<engine::RectTransform>(rect);
    }

    template <class V>
    void VisitFields(V& v) {
        BaseAnimator::VisitFields(v);
        v("m_rectTransform", m_rectTransform);
        v("m_anchorsMask", m_anchorsMask);
        v("m_minStartSize", m_minStartSize);
        v("m_minResultSize", m_minResultSize);
        v("m_maxStartSize", m_maxStartSize);
        v("m_maxResultSize", m_maxResultSize);
    }

private:
    void Animate(const glm::vec2& min, const glm::vec2& max, Action callback);
    bool Has(Anchors bit) const { return (static_cast<int>(m_anchorsMask) & static_cast<int>(bit)) != 0; }

    engine::Ref<engine::RectTransform> m_rectTransform;
    Anchors m_anchorsMask = static_cast<Anchors>(0);
    glm::vec2 m_minStartSize{0.0f};
    glm::vec2 m_minResultSize{0.0f};
    glm::vec2 m_maxStartSize{0.0f};
    glm::vec2 m_maxResultSize{0.0f};
    engine::Tween m_minTween;
    engine::Tween m_maxTween;
};
QUELLAR_ENUM_NAMES(AnchorsUIAnimator::Anchors, Min, Max)

}  // namespace Corvane
