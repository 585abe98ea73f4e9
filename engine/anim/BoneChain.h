// A procedural bone chain (tentacles, tails): bones trail, curl and wave behind their anchor, and reach.
#pragma once

#include "engine/core/Component.h"
#include "engine/base/Object.h"
#include "engine/core/Transform.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <vector>

namespace engine {

/// Bends the chain of bones below its object: the object's first child is the first bone, that bone's
/// first child the second, and so on to the end bone. The object itself is the anchor and is never
/// changed. The first bone keeps its place and turns; every later bone swings after it.
///
/// Each frame (its `OnLateUpdate`, scaled time) the chain starts from the bones' rest pose (their local
/// poses when the chain first ran), bends that rest shape by curling and waving, lets each bone trail
/// its parent with inertia, keeps the segment lengths and angles within limits, pulls the tip onto the
/// reach target, and blends the result over the rest shape by `TailChainAmount`. All numbers are safe to
/// tween while it runs.
class BoneChain : public Component {
public:
    /// 0: the bones keep the (curled, waving) rest shape; 1: the full trailing motion.
    float TailChainAmount() const { return m_tailChainAmount; }
    void SetTailChainAmount(float amount) { m_tailChainAmount = amount; }
    /// 0: every bone holds its rest direction from its parent; 1: bones trail loosely like a rope and
    /// drift back to shape slowly.
    float Slithery() const { return m_slithery; }
    void SetSlithery(float slithery) { m_slithery = slithery; }
    /// Degrees each segment turns from the one before it, about the first bone's X axis (a curl).
    float Curling() const { return m_curling; }
    void SetCurling(float degrees) { m_curling = degrees; }
    /// Share of its speed a bone keeps from frame to frame, 0 to 0.99 (bounce).
    float Springiness() const { return m_springiness; }
    void SetSpringiness(float springiness) { m_springiness = springiness; }
    /// How far a segment may stretch beyond its length, as a share of it (0: never).
    float MaxStretching() const { return m_maxStretching; }
    void SetMaxStretching(float share) { m_maxStretching = share; }
    /// Most degrees a segment may turn away from its rest direction; 180 or more: no limit.
    float AngleLimit() const { return m_angleLimit; }
    void SetAngleLimit(float degrees) { m_angleLimit = degrees; }
    /// How much the anchor's horizontal movement leaves the bones behind (0: they move with it rigidly;
    /// 1: they keep their place in the world and trail).
    float MotionInfluence() const { return m_motionInfluence; }
    void SetMotionInfluence(float influence) { m_motionInfluence = influence; }
    /// The same for vertical movement.
    float MotionInfluenceInY() const { return m_motionInfluenceInY; }
    void SetMotionInfluenceInY(float influence) { m_motionInfluenceInY = influence; }
    /// Scales every segment's length.
    float LengthMultiplier() const { return m_lengthMultiplier; }
    void SetLengthMultiplier(float multiplier) { m_lengthMultiplier = multiplier; }

    /// Waving sways the rest shape: each segment turns by `WavingAxis × WavingRange` degrees times a sine
    /// that runs down the chain at `WavingSpeed` cycles per second.
    bool Waving() const { return m_waving; }
    void SetWaving(bool waving) { m_waving = waving; }
    glm::vec3 WavingAxis() const { return m_wavingAxis; }
    void SetWavingAxis(const glm::vec3& axis) { m_wavingAxis = axis; }
    float WavingSpeed() const { return m_wavingSpeed; }
    void SetWavingSpeed(float hertz) { m_wavingSpeed = hertz; }
    float WavingRange() const { return m_wavingRange; }
    void SetWavingRange(float degrees) { m_wavingRange = degrees; }

    /// The tip reaches for this transform (as far as the lengths and stretching allow). Null, or one
    /// of the chain's own bones, reaches for nothing.
    Transform* ReachTarget() const { return m_reachTarget.Get(); }
    void SetReachTarget(Transform* target) { m_reachTarget = target; }

    /// The bones, first to end, once the chain has run.
    std::vector<Transform*> Bones() const;

    /// The authored fields, by their content names.
    template <class V>
    void VisitFields(V& v) {
        v("m_tailChainAmount", m_tailChainAmount);
        v("m_slithery", m_slithery);
        v("m_curling", m_curling);
        v("m_springiness", m_springiness);
        v("m_maxStretching", m_maxStretching);
        v("m_angleLimit", m_angleLimit);
        v("m_motionInfluence", m_motionInfluence);
        v("m_motionInfluenceInY", m_motionInfluenceInY);
        v("m_lengthMultiplier", m_lengthMultiplier);
        v("m_waving", m_waving);
        v("m_wavingAxis", m_wavingAxis);
        v("m_wavingSpeed", m_wavingSpeed);
        v("m_wavingRange", m_wavingRange);
        v("m_reachTarget", m_reachTarget);
    }

    void OnEnabled() override;
    void OnLateUpdate() override;

private:
    struct Bone {
        Ref<Transform> Node;
        glm::vec3 RestLocalPosition;
        glm::quat RestLocalRotation;
    };

    void CollectBones();
    void Advance(float deltaSeconds);
    void Reach(const glm::vec3& target, const std::vector<float>& lengths);

    float m_tailChainAmount = 1.0f;  // authored fields from here
    float m_slithery = 0.5f;
    float m_curling = 0.0f;
    float m_springiness = 0.2f;
    float m_maxStretching = 0.0f;
    float m_angleLimit = 180.0f;
    float m_motionInfluence = 1.0f;
    float m_motionInfluenceInY = 1.0f;
    float m_lengthMultiplier = 1.0f;
    bool m_waving = true;
    glm::vec3 m_wavingAxis{1.0f};
    float m_wavingSpeed = 1.0f;
    float m_wavingRange = 15.0f;
    Ref<Transform> m_reachTarget;

    std::vector<Bone> m_bones;
    std::vector<glm::vec3> m_points;    // simulated world positions, one per bone
    std::vector<glm::vec3> m_previous;  // last frame's, for the inertia
    glm::vec3 m_lastAnchor{0.0f};
    double m_time = 0.0;
    bool m_collected = false;
    bool m_fresh = true;
};

}  // namespace engine
