// Currency particles for show.
#include "game/UI/Resources/FakeResourceParticlesPanel.h"

#include <utility>
#include <vector>

#include "engine/base/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Container.h"
#include "engine/ui/CanvasExtensions.h"
#include "framework/UI/UIController.h"
#include "framework/Views/IGameView.h"
#include "framework/Views/ViewController.h"

namespace Quellar::Scripts {

// Drives a particle effect between two constraint rects and hides the panel when it ends. The
// SetEmittingConstraints overloads give each end either a transform, which OnUpdate follows, or a
// fixed point, placed once. Every placement goes through Follow, Place or PlaceAtScreen, depending
// on whether the point is in canvas, world or screen space. Emit configures and starts the host,
// whose events come back through the two panel events and OnLastFinished.
void FakeResourceParticlesPanel::InjectDependencies(engine::Container& container) {
    Corvane::UIPanel::InjectDependencies(container);
    m_uiController.Reset(container.TryResolve<Corvane::UIController>());
    m_viewController.Reset(container.TryResolve<Corvane::ViewController>());
}

void FakeResourceParticlesPanel::OnCreated() {
    Corvane::UIPanel::OnCreated();
    if (engine::UiParticleHost* host = m_resourceParticles.Get()) {
        // Both subscriptions are tied to this panel, since the lambdas capture it by raw pointer.
        host->ParticleFinishedEvent().Subscribe([this] { m_onAny.Invoke(); }).AddTo(*this);
        host->AllFinishedEvent().Subscribe([this] { OnLastFinished(); }).AddTo(*this);
    }
    const Corvane::ViewController* views = m_viewController.Get();
    const Corvane::IGameView* view = views ? views->CurrentView() : nullptr;
    // The camera is taken once, at creation. Without a current view it stays null, and world
    // points then leave the constraints where they are.
    m_camera.Reset(view ? view->Camera() : nullptr);
}

void FakeResourceParticlesPanel::OnUpdate() {
    // An empty reference skips its end, which is what lets a fixed point stay put from frame to
    // frame.
    if (const engine::Transform* emitter = m_emitterTransform.Get()) {
        Follow(m_emitterConstraint.Get(), emitter);
    }
    if (const engine::Transform* attractor = m_attractorTransform.Get()) {
        Follow(m_attractorConstraint.Get(), attractor);
    }
}

void FakeResourceParticlesPanel::Follow(engine::RectTransform* constraint,
                                        const engine::Transform* target) const {
    if (!constraint) {
        return;
    }
    // A RectTransform target shares the canvas space, so its position is copied as it is; any
    // other transform is projected from the world.
    if (dynamic_cast<const engine::RectTransform*>(target)) {
        constraint->SetPosition(target->Position());
        return;
    }
    Place(constraint, target->Position(), true);
}

void FakeResourceParticlesPanel::Place(engine::RectTransform* constraint, const glm::vec3& point,
                                       bool worldToScreen) const {
    if (!constraint) {
        return;
    }
    if (!worldToScreen) {
        constraint->SetPosition(point);
        return;
    }
    if (const engine::Camera* camera = m_camera.Get()) {
        PlaceAtScreen(constraint, camera->WorldToScreenPoint(point));
    }
}

void FakeResourceParticlesPanel::PlaceAtScreen(engine::RectTransform* constraint,
                                               const glm::vec3& screen) const {
    const Corvane::UIController* ui = m_uiController.Get();
    const engine::Canvas* canvas = ui ? ui->Canvas() : nullptr;
    if (!constraint || !canvas) {
        return;
    }
    // The anchored position is two-dimensional, so the depth of the converted point is dropped.
    constraint->SetAnchoredPosition(
        glm::vec2(engine::CanvasExtensions::ScreenToCanvasPosition(*canvas, screen)));
}

void FakeResourceParticlesPanel::SetEmittingConstraints(engine::Transform* emitter,
                                                        engine::Transform* attractor) {
    m_emitterTransform.Reset(emitter);
    m_attractorTransform.Reset(attractor);
}

void FakeResourceParticlesPanel::SetEmittingConstraints(engine::Transform* emitter,
                                                        const glm::vec3& attractor, bool worldToScreen) {
    m_emitterTransform.Reset(emitter);
    // Clearing the followed transform stops OnUpdate from overwriting the point placed on the next
    // line.
    m_attractorTransform.Reset();
    Place(m_attractorConstraint.Get(), attractor, worldToScreen);
}

void FakeResourceParticlesPanel::SetEmittingConstraints(const glm::vec3& emitter,
                                                        engine::Transform* attractor, bool worldToScreen) {
    m_emitterTransform.Reset();
    m_attractorTransform.Reset(attractor);
    Place(m_emitterConstraint.Get(), emitter, worldToScreen);
}

void FakeResourceParticlesPanel::SetEmittingConstraints(const glm::vec3& emitter, const glm::vec3& attractor,
                                                        bool worldToScreen) {
    m_emitterTransform.Reset();
    m_attractorTransform.Reset();
    Place(m_emitterConstraint.Get(), emitter, worldToScreen);
    Place(m_attractorConstraint.Get(), attractor, worldToScreen);
}

void FakeResourceParticlesPanel::PositionEmitterConstraint(const glm::vec3& screenPosition) {
    PlaceAtScreen(m_emitterConstraint.Get(), screenPosition);
}

void FakeResourceParticlesPanel::PositionAttractorObject(const glm::vec3& screenPosition) {
    PlaceAtScreen(m_attractorConstraint.Get(), screenPosition);
}

void FakeResourceParticlesPanel::Emit(const std::optional<engine::Sprite>& sprite, float emitDuration,
                                      int particlesAmount, Callback onAnyParticleFinished,
                                      Callback onLastParticleFinished) {
    // The callbacks join before the check for an empty effect, so the last-particle callback still
    // runs when nothing flies.
    if (onAnyParticleFinished) {
        m_onAny.Subscribe(std::move(onAnyParticleFinished)).AddTo(*this);
    }
    if (onLastParticleFinished) {
        m_onLast.Subscribe(std::move(onLastParticleFinished)).AddTo(*this);
    }
    engine::UiParticleHost* host = m_resourceParticles.Get();
    if (!host || particlesAmount <= 0) {
        // Nothing will fly, so nothing would ever finish: end the effect now.
        OnLastFinished();
        return;
    }
    // Negative and NaN durations both fail the comparison and become 0.
    const float duration = emitDuration > 0.0f ? emitDuration : 0.0f;
    const std::vector<engine::UiParticleSystem*> systems = host->Systems();
    if (!systems.empty()) {
        // Only the first system takes the sprite, count and duration; the others play with their
        // own settings.
        systems.front()->SetSprite(sprite);
        systems.front()->SetEmission(particlesAmount, duration);
    }
    if (engine::UiParticleAttractor* attractor = host->Attractor()) {
        // One draw per call sets the pull time for the whole emission: 10 particles over 2 seconds
        // draw from 0.2 to 2. The early return above keeps the divisor at 1 or more.
        attractor->SetDuration(
            engine::Random::Shared().Range(duration / static_cast<float>(particlesAmount), duration));
        attractor->SetEnabled(true);
    }
    host->Play();
}

void FakeResourceParticlesPanel::OnLastFinished() {
    // Listeners run while the panel is still registered. One of them may hide it, so the
    // controller is asked whether it still contains the panel before hiding it here.
    m_onLast.Invoke();
    if (Corvane::UIController* ui = m_uiController.Get(); ui && ui->Contains(*this)) {
        ui->HideInstantiatedPanel(*this, false);
    }
}

}  // namespace Quellar::Scripts
