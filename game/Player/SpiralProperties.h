// The helix shared by every path of one saucer's spiral.
#pragma once

#include <cstdint>

#include "engine/base/AnimationCurve.h"
#include "engine/base/Object.h"
#include "engine/core/Component.h"

namespace engine {
class SceneObject;
}

namespace Quellar::Scripts {

/// The helix axis runs from `m_startPoint` (bottom, under the saucer) to `m_endPoint` (top); the radius
/// grows from `m_bottomRadius` to `m_topRadius` over `m_turns` turns. Wind sways the path; objects spin
/// along it at `m_rotationSpeed` degrees and scale by `m_scaleCurve` (factor by progress).
class SpiralProperties : public engine::Component {
public:
    engine::SceneObject* StartPoint() const { return m_startPoint.Get(); }
    engine::SceneObject* EndPoint() const { return m_endPoint.Get(); }
    void SetPoints(engine::SceneObject* start, engine::SceneObject* end) {
        m_startPoint.Reset(start);
        m_endPoint.Reset(end);
    }
    std::int32_t Turns() const { return m_turns; }
    float BottomRadius() const { return m_bottomRadius; }
    void SetBottomRadius(float radius) { m_bottomRadius = radius; }
    float TopRadius() const { return m_topRadius; }
    void SetTopRadius(float radius) { m_topRadius = radius; }
    bool UseWind() const { return m_useWind; }
    void SetUseWind(bool useWind) { m_useWind = useWind; }
    float WindStrength() const { return m_windStrength; }
    float WindFrequency() const { return m_windFrequency; }
    bool RotateAlongSpline() const { return m_rotateAlongSpline; }
    float RotationSpeed() const { return m_rotationSpeed; }
    const engine::AnimationCurve& ScaleCurve() const { return m_scaleCurve; }
    void SetScaleCurve(engine::AnimationCurve curve) { m_scaleCurve = std::move(curve); }

    template <class V>
    void VisitFields(V& v) {
        v("m_startPoint", m_startPoint);
        v("m_endPoint", m_endPoint);
        v("m_turns", m_turns);
        v("m_bottomRadius", m_bottomRadius);
        v("m_topRadius", m_topRadius);
        v("m_resolution", m_resolution);
        v("m_useWind", m_useWind);
        v("m_windStrength", m_windStrength);
        v("m_windFrequency", m_windFrequency);
        v("m_rotateAlongSpline", m_rotateAlongSpline);
        v("m_rotationSpeed", m_rotationSpeed);
        v("m_scaleCurve", m_scaleCurve);
    }

private:
    engine::Ref<engine::SceneObject> m_startPoint;
    engine::Ref<engine::SceneObject> m_endPoint;
    std::int32_t m_turns = 5;
    float m_bottomRadius = 1.0f;
    float m_topRadius = 3.0f;
    /// Points for drawing the path in tools; the game does not use it.
    std::int32_t m_resolution = 100;
    bool m_useWind = true;
    float m_windStrength = 0.5f;
    float m_windFrequency = 1.0f;
    bool m_rotateAlongSpline = true;
    float m_rotationSpeed = 360.0f;
    engine::AnimationCurve m_scaleCurve = engine::AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
};

}  // namespace Quellar::Scripts
