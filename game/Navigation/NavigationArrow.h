// One arrow circling the saucer towards a registered place, with the distance to it.
#pragma once

#include <glm/glm.hpp>

#include "engine/base/Object.h"
#include "engine/core/Component.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Text.h"
#include "framework/Animators/AnimatorElement.h"
#include "game/Navigation/NavigationController.h"

namespace Quellar::Scripts {

class PlayerController;
class UpgradeController;
struct CurrentUpgradeInfo;

/// The authored look of an arrow: below `MinDistanceToShow` (world units) it hides; it orbits at
/// `Radius` (replaced, from the first physics step on, by the beam size × `RadiusMultiplier`) and, with
/// `AnimatePointing`, bobs `AnimationMagnitude` units along its facing.
struct ArrowContext {
    float MinDistanceToShow = 6.0f;
    float AnimationMagnitude = 0.3f;
    float Radius = 3.0f;
    float RadiusMultiplier = 2.5f;
    bool AnimatePointing = true;

    template <class V>
    void VisitFields(V& v) {
        v("MinDistanceToShow", MinDistanceToShow);
        v("AnimationMagnitude", AnimationMagnitude);
        v("Radius", Radius);
        v("RadiusMultiplier", RadiusMultiplier);
        v("AnimatePointing", AnimatePointing);
    }
};

/// Made by the player's navigation controller for one registered context. Every physics step it
/// measures the horizontal distance from the saucer to the place, rewrites its text ("12.3m") when the
/// distance moved by more than 0.1, hides inside the range or while force-disabled, and otherwise turns
/// towards the place on a circle around its parent. The distance text sits on a canvas of the arrow's
/// own and is placed over the arrow at the end of every frame (after the camera moved), while shown.
class NavigationArrow : public engine::Component {
public:
    /// Binds the arrow to `context` and the saucer; the offset is computed once here.
    void Initialize(const NavigationContextPtr& context, PlayerController& player);
    /// Sets `MinDistanceToShow`.
    void SetMinDistance(float value) { m_context.MinDistanceToShow = value; }
    /// True hides the arrow at once, without animation; false only lets the next physics step show it.
    void SetForceDisable(bool state);
    /// When different from the current state: stores it and shows or hides the animator.
    void SetArrowState(bool state, bool animate);
    /// Stops the animator and destroys the arrow's object (at the end of the frame).
    void Destroy();

    /// The distance last written to the text (world units, horizontal); 0 before the first.
    float LastDistance() const { return m_lastDistance; }
    const NavigationContextPtr& Context() const { return m_navigationContext; }
    bool IsDisabled() const { return m_forceDisable; }
    /// Whether the arrow counts as shown.
    bool ArrowState() const { return m_arrowState; }
    const ArrowContext& Settings() const { return m_context; }
    float OrbitRadius() const { return m_context.Radius; }
    engine::Text* DistanceText() const { return m_distanceText.Get(); }
    /// True when the arrow is bound to this very context.
    bool operator==(const NavigationContext& context) const { return m_navigationContext.get() == &context; }

    void InjectDependencies(engine::Container& container) override;
    void OnCreated() override;
    void OnStarted() override;
    void OnFixedUpdate() override;
    void OnDestroyed() override;

    template <class V>
    void VisitFields(V& v) {
        v("m_context", m_context);
        v("m_arrowAnimator", m_arrowAnimator);
        v("m_distanceText", m_distanceText);
        v("m_labelOffset", m_labelOffset);
    }

private:
    void Step();
    void OnParameter(const CurrentUpgradeInfo& info);
    engine::Routine FollowLabel();
    void PlaceLabel();

    ArrowContext m_context;
    engine::Ref<Corvane::AnimatorElement> m_arrowAnimator;
    engine::Ref<engine::Text> m_distanceText;
    /// World offset of the distance text from the arrow.
    glm::vec3 m_labelOffset{0.0f, 0.6f, 0.0f};
    engine::Ref<PlayerController> m_playerController;
    NavigationContextPtr m_navigationContext;
    engine::Ref<UpgradeController> m_upgradeController;
    bool m_arrowState = true;
    glm::vec3 m_additivePosition{0.0f};
    float m_lastDistance = 0.0f;
    bool m_forceDisable = false;
    float m_radius = 0.0f;
    bool m_hasRadius = false;  // the beam size reached the arrow (a level without it keeps `Radius`)
};

}  // namespace Quellar::Scripts
