// The running tweens of a tentacle's tail chain.
#include "game/Player/TentaclePropertyTweener.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <functional>

#include <fmt/format.h>

#include "engine/tween/Tweens.h"

namespace Quellar::Scripts {
namespace {

/// Unique for the process; the tweens are found again only by it.
std::string NewGuid() {
    // Animates the numeric properties of a bone chain and remembers which pose started each tween.
    // The Tween methods differ only in the getter and setter they pass to TweenProperty, which
    // starts the tween and stores a record under a fresh identifier. ClearTweens later kills the
    // records of one pose, and a tween's kill callback removes its own record by that identifier.
    // The counter starts at 1 and is written as 16 hex digits, so the 26th identifier ends in 1a;
    // being atomic, it gives no number twice even across threads.
    static std::atomic<std::uint64_t> next{1};
    return fmt::format("tentacle-tween-{:016x}", next.fetch_add(1));
}

}  // namespace

// Common path of the numeric tweens. The member pointers choose the property, so a new one needs
// just a getter and setter pair. With no chain set, nothing is started and nothing is recorded.
void TentaclePropertyTweener::TweenProperty(TentacleState state, float value, float duration, Getter getter,
                                            Setter setter) {
    engine::BoneChain* chain = m_tentacleAnimator.Get();
    if (!chain) {
        return;
    }
    // The tween's lambdas hold this reference rather than the raw pointer, since the tween can
    // still be evaluated after the chain is gone; they then read 0 and write nothing.
    engine::Ref<engine::BoneChain> target(chain);
    engine::Tween tween = engine::Tweens::To<float>(
        *chain,
        [target, getter]() {
            engine::BoneChain* alive = target.Get();
            return alive ? (alive->*getter)() : 0.0f;
        },
        [target, setter](const float& x) {
            if (engine::BoneChain* alive = target.Get()) {
                (alive->*setter)(x);
            }
        },
        value, duration);
    PropertyTween record;
    record.m_guid = NewGuid();
    record.m_tentacleState = state;
    record.m_tween = tween;
    engine::Ref<TentaclePropertyTweener> self(this);
    // The identifier is copied into the callback because the record is moved into the list below.
    // The callback holds no pointer into that list either, as its elements shift when others are
    // added or erased.
    tween.OnKill([self, guid = record.m_guid]() {
        if (TentaclePropertyTweener* tweener = self.Get()) {
            tweener->RemoveTweenByGuid(guid);
        }
    });
    m_propertyTweens.push_back(std::move(record));
}

void TentaclePropertyTweener::TweenTailChainAmount(TentacleState state, float value, float duration) {
    TweenProperty(state, value, duration, &engine::BoneChain::TailChainAmount,
                  &engine::BoneChain::SetTailChainAmount);
}
void TentaclePropertyTweener::TweenSlithery(TentacleState state, float value, float duration) {
    TweenProperty(state, value, duration, &engine::BoneChain::Slithery, &engine::BoneChain::SetSlithery);
}
void TentaclePropertyTweener::TweenCurling(TentacleState state, float value, float duration) {
    TweenProperty(state, value, duration, &engine::BoneChain::Curling, &engine::BoneChain::SetCurling);
}
void TentaclePropertyTweener::TweenSpringiness(TentacleState state, float value, float duration) {
    TweenProperty(state, value, duration, &engine::BoneChain::Springiness,
                  &engine::BoneChain::SetSpringiness);
}
void TentaclePropertyTweener::TweenMaxStretching(TentacleState state, float value, float duration) {
    TweenProperty(state, value, duration, &engine::BoneChain::MaxStretching,
                  &engine::BoneChain::SetMaxStretching);
}
void TentaclePropertyTweener::TweenAngleLimit(TentacleState state, float value, float duration) {
    TweenProperty(state, value, duration, &engine::BoneChain::AngleLimit, &engine::BoneChain::SetAngleLimit);
}
void TentaclePropertyTweener::TweenMotionInfluence(TentacleState state, float value, float duration) {
    TweenProperty(state, value, duration, &engine::BoneChain::MotionInfluence,
                  &engine::BoneChain::SetMotionInfluence);
}
void TentaclePropertyTweener::TweenMotionInfluenceInY(TentacleState state, float value, float duration) {
    TweenProperty(state, value, duration, &engine::BoneChain::MotionInfluenceInY,
                  &engine::BoneChain::SetMotionInfluenceInY);
}
void TentaclePropertyTweener::TweenLengthMultiplier(TentacleState state, float value, float duration) {
    TweenProperty(state, value, duration, &engine::BoneChain::LengthMultiplier,
                  &engine::BoneChain::SetLengthMultiplier);
}

// Waving is a yes-or-no value with nothing to interpolate, so it is set directly, leaves no record
// and is not touched by ClearTweens.
void TentaclePropertyTweener::ToggleWaving(bool waving) {
    if (engine::BoneChain* chain = m_tentacleAnimator.Get()) {
        chain->SetWaving(waving);
    }
}

void TentaclePropertyTweener::ClearTweens(TentacleState state) {
    // A copy: killing a tween runs its kill callback, which removes its record from the list.
    const std::vector<PropertyTween> records = m_propertyTweens;
    for (const PropertyTween& record : records) {
        // Tweens tagged with other poses keep running.
        if (record.m_tentacleState == state) {
            engine::Tween tween = record.m_tween;
            tween.Kill(false);
            // Makes sure the record goes; if the kill callback has already removed it, this second
            // call finds no match and does nothing.
            RemoveTweenByGuid(record.m_guid);
        }
    }
}

// An identifier that is not in the list is ignored, which lets both the kill callback and
// ClearTweens call this for the same tween.
void TentaclePropertyTweener::RemoveTweenByGuid(const std::string& guid) {
    std::erase_if(m_propertyTweens, [&guid](const PropertyTween& record) { return record.m_guid == guid; });
}

}  // namespace Quellar::Scripts
