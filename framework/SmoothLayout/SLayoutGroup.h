// The smooth step of layout groups: children glide to their new places instead of jumping.
#pragma once

#include <cstdint>
#include <unordered_map>

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"

namespace Corvane {

/// The glides of one smooth group: at most one running tween per child and axis, and the count of
/// placements made so far (never reset). `Place` is the one place that decides whether a child moves (a
/// layout pass runs for many reasons; a child glides only when its own target changed):
/// only a placement whose target differs from the child's current goal (the end of its running glide,
/// else its anchored position) counts; it jumps while fewer than `nonAnimatedRebuildCount` placements
/// were made, and glides over `moveDuration` seconds after that, first killing the child's running glide
/// on that axis. A glide's entry goes when its tween ends for any reason, the child's destruction
/// included.
class SLayoutStep {
public:
    struct Glide {
        engine::Tween Tween;
        float Target = 0.0f;
    };
    using GlideMap = std::unordered_map<std::uint64_t, Glide>;

    /// Puts `child`'s anchored position on `axis` (0 x, 1 y) at `target`; `owner` is the group.
    void Place(engine::Component& owner, engine::RectTransform& child, int axis, float target,
               float moveDuration, int nonAnimatedRebuildCount);

    /// The running glides by child, per axis (`RectPositionXTweens`, `RectPositionYTweens`).
    const GlideMap& Glides(int axis) const { return m_glides[axis]; }
    /// Placements made so far.
    int RebuildCount() const { return m_rebiuldCount; }

private:
    static std::uint64_t KeyOf(const engine::RectTransform& child);

    GlideMap m_glides[2];
    int m_rebiuldCount = 0;
};

/// A standard layout group (`Group`: the engine's vertical, horizontal or grid group) whose placements go
/// through `SLayoutStep`: the same layout arithmetic, with children gliding to their places.
template <class Group>
class SLayoutGroup : public Group {
public:
    float MoveDuration() const { return moveDuration; }
    SLayoutGroup& SetMoveDuration(float seconds) {
        moveDuration = seconds;
        return *this;
    }
    int NonAnimatedRebuildCount() const { return m_nonAnimatedRebuildCount; }
    SLayoutGroup& SetNonAnimatedRebuildCount(int count) {
        m_nonAnimatedRebuildCount = count;
        return *this;
    }
    const SLayoutStep::GlideMap& RectPositionXTweens() const { return m_step.Glides(0); }
    const SLayoutStep::GlideMap& RectPositionYTweens() const { return m_step.Glides(1); }
    int RebuildCount() const { return m_step.RebuildCount(); }

    template <class V>
    void VisitFields(V& v) {
        Group::VisitFields(v);
        v("moveDuration", moveDuration);
        v("m_nonAnimatedRebuildCount", m_nonAnimatedRebuildCount);
    }

protected:
    void SetChildPositionAlongAxis(engine::RectTransform& child, int axis, float pos, float scale) override {
        child.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
        const float target =
            Group::AnchoredPositionAlongAxis(child, axis, pos, child.SizeDelta()[axis], scale);
        m_step.Place(*this, child, axis, target, moveDuration, m_nonAnimatedRebuildCount);
    }

private:
    float moveDuration = 1.0f;
    int m_nonAnimatedRebuildCount = 0;
    SLayoutStep m_step;
};

}  // namespace Corvane
