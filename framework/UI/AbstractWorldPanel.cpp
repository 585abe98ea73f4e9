// The world-anchored panel.
#include "framework/UI/AbstractWorldPanel.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Container.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasExtensions.h"
#include "framework/UI/UIController.h"
#include "framework/Views/ViewController.h"

namespace Corvane {

// Moves a panel's rect transform towards a tracked world point as the current view's camera sees
// it. The three update callbacks all go through Step, which lets through the one matching the
// chosen mode and passes on that callback's own time step. The controllers come from injection and
// are read through handles on each step, so a missing one leaves the panel in place.
engine::RectTransform* AbstractWorldPanel::RectTransform() const {
    if (engine::RectTransform* authored = m_rectTransform.Get()) {
        return authored;
    }
    return dynamic_cast<engine::RectTransform*>(&GetTransform());
}

void AbstractWorldPanel::TrackTransform(engine::Transform* target, UpdateMode updateMode) {
    m_trackingPoint.Reset(target);
    m_updateMode = updateMode;
}

void AbstractWorldPanel::StopTrack() {
    m_trackingPoint.Reset();
}

void AbstractWorldPanel::InjectDependencies(engine::Container& container) {
    UIPanel::InjectDependencies(container);
    // TryResolve lets a container without these controllers still inject the panel.
    m_uiController.Reset(container.TryResolve<UIController>());
    m_viewController.Reset(container.TryResolve<ViewController>());
}

void AbstractWorldPanel::OnUpdate() {
    Step(UpdateMode::Update, GetScene().GetTime().DeltaTime());
}

void AbstractWorldPanel::OnFixedUpdate() {
    Step(UpdateMode::FixedUpdate, GetScene().GetTime().FixedDeltaTime());
}

void AbstractWorldPanel::OnLateUpdate() {
    Step(UpdateMode::LateUpdate, GetScene().GetTime().DeltaTime());
}

void AbstractWorldPanel::Step(UpdateMode mode, float delta) {
    // Mode None matches none of the callbacks, so a point set with it is kept but not followed.
    if (m_updateMode == mode && m_trackingPoint.Get()) {
        UpdateAnchoredPosition(delta);
    }
}

void AbstractWorldPanel::UpdateAnchoredPosition(float delta) {
    const engine::Transform* point = m_trackingPoint.Get();
    const ViewController* views = m_viewController.Get();
    const UIController* panels = m_uiController.Get();
    IGameView* view = views ? views->CurrentView() : nullptr;
    const engine::Canvas* canvas = panels ? panels->Canvas() : nullptr;
    engine::RectTransform* rect = RectTransform();
    if (!point || !view || !canvas || !rect) {
        return;
    }
    const glm::vec2 target(
        engine::CanvasExtensions::WorldToCanvasPosition(*canvas, point->Position(), view->Camera()));
    // At speed 10, a step of 0.02 s gives 0.2, and one of 0.1 s or longer gives 1, which lands on
    // the target without overshooting. A NaN passes through the clamp, so the check below tests t
    // too.
    const float t = std::clamp(m_moveSpeed * delta, 0.0f, 1.0f);
    if (!std::isfinite(target.x) || !std::isfinite(target.y) || !std::isfinite(t)) {
        return;
    }
    const glm::vec2 current = rect->AnchoredPosition();
    // With t at 0.2, a panel at 100 heading for 200 goes to 120, then 136: the steps shrink as it
    // closes in.
    rect->SetAnchoredPosition(current + (target - current) * t);
}

}  // namespace Corvane
