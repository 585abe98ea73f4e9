// The bobbing saucer icon of the upgrades button.
#include "game/UI/Hud/UpgradeUFOAnimator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Scene.h"

namespace Quellar::Scripts {

// Moves a saucer icon, its shadow and an inner rotator toward targets driven by one shared bob.
// OnCreated stores the rest position and shadow offset that OnUpdate measures from, so the parts
// must be set before it runs. Activate only flips the flag and drives the shine; later updates
// ease the parts out or back to rest. Bob depends on time alone, so activation does not restart
// its phase: at 1 second the phase is 15, past the top of 10, and folds back to 20 − 15 = 5.
float UpgradeUFOAnimator::Bob(double time) {
    // Ping-pong between 0 and BobHeight.
    const double span = 2.0 * BobHeight;
    const double phase = std::fmod(time * BobSpeed, span);
    return static_cast<float>(phase <= BobHeight ? phase : span - phase);
}

void UpgradeUFOAnimator::OnCreated() {
    if (const engine::RectTransform* ufo = m_ufoRectTransform.Get()) {
        m_initialAnchoredPosition = ufo->AnchoredPosition();
    }
    if (const engine::SoftShadow* shadow = m_softShadow.Get()) {
        m_startShadowOffset = shadow->EffectDistance();
    }
}

void UpgradeUFOAnimator::Activate(bool active) {
    m_isActive = active;
    if (engine::ShineEffect* shine = m_shineEffect.Get()) {
        if (active) {
            shine->Play();
        } else {
            shine->Stop();
        }
    }
}

void UpgradeUFOAnimator::OnUpdate() {
    const float bob = Bob(GetScene().GetTime().TimeSinceStart());
    // The share of the remaining gap closed this frame: a delta of 0.02 s gives 0.06. The clamp
    // keeps a frame longer than 1/3 s from overshooting the target.
    const float t = std::clamp(GetScene().GetTime().DeltaTime() * Follow, 0.0f, 1.0f);
    m_offset = m_isActive ? glm::vec2(0.0f, bob) : glm::vec2(0.0f);
    if (engine::RectTransform* ufo = m_ufoRectTransform.Get()) {
        const glm::vec2 current = ufo->AnchoredPosition();
        ufo->SetAnchoredPosition(current + (m_initialAnchoredPosition + m_offset - current) * t);
    }
    if (engine::SoftShadow* shadow = m_softShadow.Get()) {
        const float length = glm::length(m_startShadowOffset);
        // The threshold avoids dividing by a zero or nearly zero length.
        const glm::vec2 direction = length > 1e-6f ? m_startShadowOffset / length : glm::vec2(0.0f, -1.0f);
        // With a rest offset of (0, −4) and a bob of 5 the target is (0, −14), so the shadow moves
        // away as the icon rises.
        const glm::vec2 target = m_startShadowOffset + direction * (2.0f * m_offset.y);
        const glm::vec2 current = shadow->EffectDistance();
        shadow->SetEffectDistance(current + (target - current) * t);
    }
    if (engine::UiRotator* rotator = m_rotateInner.Get()) {
        const glm::vec3 target = m_isActive ? ActiveSpin : glm::vec3(0.0f);
        const glm::vec3 current = rotator->RotationVector();
        rotator->SetRotationVector(current + (target - current) * t);
    }
}

}  // namespace Quellar::Scripts
