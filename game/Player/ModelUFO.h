// The saucer's visible model: the spinning body, the pilot who faces the way of travel, and the blush.
#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/base/Gradient.h"
#include "engine/base/Object.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "framework/Utils/RenderersContainer.h"

namespace Quellar::Scripts {

/// On the root of each saucer level's model template. The move animations call it every frame
/// (`UpdateDirection`) and when a level gate refuses the saucer (`BlushingShow`, `BlushingHide`). The blush
/// tints each renderer's own material copies, so the model's materials should be white with the look in
/// the vertex colours: the hide's return to white then restores it exactly.
class ModelUFO : public engine::Component {
public:
    /// Turns the pilot toward `look` (at `m_alienRotationSpeed` per second, a normalised blend) and spins the
    /// body about its up axis, its spin easing toward 3 degrees per call per unit of `direction`'s length.
    void UpdateDirection(const glm::vec2& direction, const glm::quat& look);
    /// Sets the body's local rotation from Euler degrees and the pilot's local rotation (a new model taking
    /// over the old one's pose).
    void InitializeImmediately(const glm::vec3& baseEulerAngles, const glm::quat& alienRotation);
    /// Flashes every material's main colour through the blush gradient, back and forth, until hidden;
    /// ignored while blushing.
    void BlushingShow();
    /// Stops the flash and tweens the colour property back to white (also without a show before).
    void BlushingHide();

    /// (0, current spin in degrees per call, 0).
    glm::vec3 BaseRotation() const { return {0.0f, m_rotationBase, 0.0f}; }
    /// The pilot's local rotation (identity without a pilot).
    glm::quat AlienRotation() const;
    bool IsBlushing() const { return m_isBlushing; }
    std::size_t RunningBlushTweens() const { return m_tweeners.size(); }

    // Code-built models.
    void SetParts(engine::Transform* alien, engine::Transform* ufoBase,
                  Corvane::RenderersContainer* renderers);
    void SetBlushing(engine::Gradient gradient, float duration) {
        m_blushingTweenGradient = std::move(gradient);
        m_blushingTweenDuration = duration;
    }

    void OnDestroyed() override;

    template <class V>
    void VisitFields(V& v) {
        v("m_alien", m_alien);
        v("m_ufoBase", m_ufoBase);
        v("m_alienRotationSpeed", m_alienRotationSpeed);
        v("m_renderers", m_renderers);
        v("m_propertyName", m_propertyName);
        v("m_blushingTweenGradient", m_blushingTweenGradient);
        v("m_blushingTweenDuration", m_blushingTweenDuration);
    }

private:
    /// Each renderer's own material copies, in order (none without a renderers container).
    template <class F>
    void ForEachMaterial(F&& action);

    engine::Ref<engine::Transform> m_alien;
    engine::Ref<engine::Transform> m_ufoBase;
    /// Fraction of the way to the look rotation per second.
    float m_alienRotationSpeed = 2.0f;
    engine::Ref<Corvane::RenderersContainer> m_renderers;
    std::string m_propertyName = "_BaseColor";
    engine::Gradient m_blushingTweenGradient;
    /// Seconds of one leg of the flash and of the return to white.
    float m_blushingTweenDuration = 0.5f;
    /// Degrees the body turns per call.
    float m_rotationBase = 0.0f;
    bool m_isBlushing = false;
    std::vector<engine::Tween> m_tweeners;
};

/// `from` blended toward `to` by `t` along the shorter arc and normalised (`to` when the blend vanishes).
glm::quat NormalisedBlend(const glm::quat& from, const glm::quat& to, float t);

}  // namespace Quellar::Scripts
