// The smooth step of layout groups.
#include "framework/SmoothLayout/SLayoutGroup.h"

#include "engine/tween/Tweens.h"

namespace Corvane {

std::uint64_t SLayoutStep::KeyOf(const engine::RectTransform& child) {
    // The slot and its generation name one object for good: a later object in the same slot is another key.
    return (std::uint64_t{child.SlotIndex()} << 32) | child.SlotGeneration();
}

void SLayoutStep::Place(engine::Component& owner, engine::RectTransform& child, int axis, float target,
                        float moveDuration, int nonAnimatedRebuildCount) {
    GlideMap& glides = m_glides[axis];
    const std::uint64_t key = KeyOf(child);
    const auto running = glides.find(key);
    const bool gliding = running != glides.end() && running->second.Tween.IsActive();
    const float goal = gliding ? running->second.Target : child.AnchoredPosition()[axis];
    if (goal == target) {
        return;
    }
    if (running != glides.end()) {
        // Killing runs its kill callback, which drops the entry.
        engine::Tween old = running->second.Tween;
        glides.erase(running);
        old.Kill();
    }
    ++m_rebiuldCount;
    if (m_rebiuldCount <= nonAnimatedRebuildCount) {
        glm::vec2 position = child.AnchoredPosition();
        position[axis] = target;
        child.SetAnchoredPosition(position);
        return;
    }
    engine::Tween tween = axis == 0 ? engine::Tweens::AnchorPosX(child, target, moveDuration)
                                    : engine::Tweens::AnchorPosY(child, target, moveDuration);
    // The callback may outlive the group (the tween belongs to the child): it checks the group first.
    const engine::Ref<engine::Component> alive(owner);
    tween.OnKill([this, alive, axis, key, tween] {
        if (!alive) {
            return;
        }
        GlideMap& map = m_glides[axis];
        const auto entry = map.find(key);
        if (entry != map.end() && entry->second.Tween == tween) {
            map.erase(entry);
        }
    });
    glides[key] = Glide{tween, target};
}

}  // namespace Corvane
