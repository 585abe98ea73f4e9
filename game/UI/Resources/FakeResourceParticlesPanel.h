// Currency particles that fly between two points for show; nothing is credited.
#pragma once

#include <functional>
#include <optional>

#include <glm/glm.hpp>

#include "engine/base/Object.h"
#include "engine/core/Transform.h"
#include "engine/reactive/Event.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiParticleHost.h"
#include "framework/UI/UIPanel.h"

namespace Corvane {
class UIController;
class ViewController;
}  // namespace Corvane

namespace Quellar::Scripts {

/// Plays its particle host from the emitter constraint to the attractor constraint. Each constraint can
/// follow a transform every frame: a canvas element's position as it is, any other transform through
/// the current view's camera. Each finished particle raises `OnAnyParticleFinishedEvent`; the last
/// raises `OnLastParticleFinishedEvent` and hides the panel without animation. Callers credit on their
/// own.
class FakeResourceParticlesPanel : public Corvane::UIPanel {
public:
    using Callback = std::function<void()>;

    engine::UiParticleHost* ResourceParticles() const { return m_resourceParticles.Get(); }
    engine::RectTransform* EmitterConstraint() const { return m_emitterConstraint.Get(); }
    engine::RectTransform* AttractorConstraint() const { return m_attractorConstraint.Get(); }

    void InjectDependencies(engine::Container& container) override;
    void OnCreated() override;
    void OnUpdate() override;

    /// Both ends follow transforms.
    void SetEmittingConstraints(engine::Transform* emitter, engine::Transform* attractor);
    /// The emitter follows a transform; the attractor sits at `attractor`, a world point when
    /// `worldToScreen` is set, else a canvas point.
    void SetEmittingConstraints(engine::Transform* emitter, const glm::vec3& attractor, bool worldToScreen);
    void SetEmittingConstraints(const glm::vec3& emitter, engine::Transform* attractor, bool worldToScreen);
    void SetEmittingConstraints(const glm::vec3& emitter, const glm::vec3& attractor, bool worldToScreen);
    /// Puts the emitter (the attractor) at a screen point in pixels.
    void PositionEmitterConstraint(const glm::vec3& screenPosition);
    void PositionAttractorObject(const glm::vec3& screenPosition);

    /// Emits `particlesAmount` particles of `sprite` over `emitDuration` seconds, each pulled in a time
    /// drawn from [duration ÷ amount, duration]; the callbacks join the two events. No particles end the
    /// effect at once.
    void Emit(const std::optional<engine::Sprite>& sprite, float emitDuration, int particlesAmount,
              Callback onAnyParticleFinished, Callback onLastParticleFinished);

    engine::Event<>& OnAnyParticleFinishedEvent() { return m_onAny; }
    engine::Event<>& OnLastParticleFinishedEvent() { return m_onLast; }

    template <class V>
    void VisitFields(V& v) {
        Corvane::UIPanel::VisitFields(v);
        v("m_resourceParticles", m_resourceParticles);
        v("m_emitterConstraint", m_emitterConstraint);
        v("m_attractorConstraint", m_attractorConstraint);
        v("m_emitterTransform", m_emitterTransform);
        v("m_attractorTransform", m_attractorTransform);
    }

private:
    /// `constraint` onto `target`'s place on the canvas.
    void Follow(engine::RectTransform* constraint, const engine::Transform* target) const;
    /// `constraint` at `point`: a world point through the camera, else a canvas point.
    void Place(engine::RectTransform* constraint, const glm::vec3& point, bool worldToScreen) const;
    void PlaceAtScreen(engine::RectTransform* constraint, const glm::vec3& screen) const;
    void OnLastFinished();

    engine::Ref<engine::UiParticleHost> m_resourceParticles;
    engine::Ref<engine::RectTransform> m_emitterConstraint;
    engine::Ref<engine::RectTransform> m_attractorConstraint;
    engine::Ref<engine::Transform> m_emitterTransform;
    engine::Ref<engine::Transform> m_attractorTransform;
    engine::Ref<engine::Camera> m_camera;
    engine::Ref<Corvane::UIController> m_uiController;
    engine::Ref<Corvane::ViewController> m_viewController;
    engine::Event<> m_onAny;
    engine::Event<> m_onLast;
};

}  // namespace Quellar::Scripts
