// A panel that glides after a point of the 3D world, through the current view's camera.
#pragma once

#include "engine/base/Object.h"
#include "engine/core/Transform.h"
#include "engine/base/EnumNames.h"
#include "engine/ui/RectTransform.h"
#include "framework/UI/UIPanel.h"

namespace engine {
class Container;
}

namespace Corvane {

class UIController;
class ViewController;

/// When the panel follows its point: never, every frame, every physics step, or after all per-frame
/// updates.
enum class UpdateMode { None = 0, Update = 1, FixedUpdate = 2, LateUpdate = 3 };
QUELLAR_ENUM_NAMES(UpdateMode, None, Update, FixedUpdate, LateUpdate)

/// Maps its tracked world point through the current view's camera to a position measured from the
/// canvas centre and covers `m_moveSpeed × delta` (at most all) of the remaining distance per step. With
/// no point, no current view or no panel controller it stays where it is; so does it while the mapped
/// point is not finite (behind a degenerate camera, say), so no NaN enters its position.
class AbstractWorldPanel : public UIPanel {
public:
    engine::Transform* TrackingPoint() const { return m_trackingPoint.Get(); }
    /// The rect transform that moves: the authored one, or the panel's own.
    engine::RectTransform* RectTransform() const;
    UpdateMode GetUpdateMode() const { return m_updateMode; }
    float MoveSpeed() const { return m_moveSpeed; }
    void SetMoveSpeed(float speed) { m_moveSpeed = speed; }

    /// Follows `target` on the updates `updateMode` names.
    virtual void TrackTransform(engine::Transform* target, UpdateMode updateMode);
    /// Forgets the point and keeps the mode.
    virtual void StopTrack();
    /// One step towards the point's place on the canvas.
    virtual void UpdateAnchoredPosition(float delta);

    void InjectDependencies(engine::Container& container) override;
    void OnInjected() override { Initialize(); }
    void OnUpdate() override;
    void OnFixedUpdate() override;
    void OnLateUpdate() override;

    template <class V>
    void VisitFields(V& v) {
        UIPanel::VisitFields(v);
        v("m_rectTransform", m_rectTransform);
        v("m_moveSpeed", m_moveSpeed);
        v("m_updateMode", m_updateMode);
    }

protected:
    /// The injection method; empty here.
    virtual void Initialize() {}

private:
    void Step(UpdateMode mode, float delta);

    engine::Ref<engine::RectTransform> m_rectTransform;
    float m_moveSpeed = 10.0f;
    engine::Ref<UIController> m_uiController;
    engine::Ref<ViewController> m_viewController;
    engine::Ref<engine::Transform> m_trackingPoint;
    UpdateMode m_updateMode = UpdateMode::None;
};

}  // namespace Corvane
