/*
 * Advances the live rigs, picks one and moves the view's transform to the resulting pose, cutting
 * or blending when the choice changes. Rigs enter through Register; the late update then prunes,
 * sorts, advances, selects and blends, in that order. The last pose is kept between frames, so a
 * new blend can start from it.
 */
#include "engine/anim/CameraRigSystem.h"

#include "engine/core/Scene.h"

#include <algorithm>
#include <vector>

namespace engine {

CameraRigSystem& CameraRigSystem::Of(Scene& scene) {
    if (CameraRigSystem* system = scene.GetSystem<CameraRigSystem>()) {
        return *system;
    }
    return scene.AddSystem<CameraRigSystem>();
}

void CameraRigSystem::Register(CameraRig& rig) {
    // Numbered before the duplicate check, so a rig enabled again moves to the end of the order
    // while keeping its single list entry.
    rig.m_liveOrder = ++m_nextLiveOrder;
    for (const Ref<CameraRig>& known : m_rigs) {
        if (known.Get() == &rig) {
            return;
        }
    }
    m_rigs.emplace_back(rig);
}

void CameraRigSystem::OnLateUpdate(Scene& scene) {
    const float dt = scene.GetTime().DeltaTime();
    // Must come first: the loop below dereferences each entry without a null check.
    std::erase_if(m_rigs, [](const Ref<CameraRig>& rig) { return !rig; });

    std::vector<CameraRig*> live;
    for (const Ref<CameraRig>& ref : m_rigs) {
        CameraRig* rig = ref.Get();
        if (rig->IsActiveAndEnabled()) {
            live.push_back(rig);
        }
    }
    std::sort(live.begin(), live.end(),
              [](const CameraRig* a, const CameraRig* b) { return a->LiveOrder() < b->LiveOrder(); });
    CameraRig* best = nullptr;
    for (CameraRig* rig : live) {
        rig->Advance(dt);
        // With rigs in live order, >= hands ties to the later one: priorities 10, 20, 20 select
        // the third.
        if (!best || rig->Priority() >= best->Priority()) {
            best = rig;
        }
    }
    if (!best) {
        m_active.Reset();
        m_blending = false;
        return;
    }

    if (best != m_active.Get()) {
        if (!m_hasPose || m_blendSeconds <= 0.0f) {
            m_blending = false;
        } else {
            // From a rig still live, the blend follows it; from a blend or a rig that is gone, it starts
            // at the pose the camera showed.
            CameraRig* previous = m_active.Get();
            // During a blend the camera is between two rigs, so following the previous one would
            // make the view jump; the frozen pose avoids that.
            m_from = previous && previous->IsActiveAndEnabled() && !m_blending ? previous : nullptr;
            m_fromPose = m_pose;
            m_blendTime = 0.0f;
            m_blending = true;
        }
        m_active = best;
    } else if (m_blending) {
        m_blendTime += dt;
    }

    const CameraPose& target = best->OutputPose();
    if (m_blending) {
        if (const CameraRig* from = m_from.Get(); from && from->IsActiveAndEnabled()) {
            m_fromPose = from->OutputPose();
        } else {
            m_from.Reset();
        }
        const float t = std::clamp(m_blendTime / m_blendSeconds, 0.0f, 1.0f);
        if (t >= 1.0f) {
            m_blending = false;
            m_from.Reset();
            m_pose = target;
        } else {
            // Smoothstep, with zero slope at both ends: t = 0.25 gives w = 0.156, t = 0.5 gives
            // 0.5.
            const float w = t * t * (3.0f - 2.0f * t);
            m_pose.Position = glm::mix(m_fromPose.Position, target.Position, w);
            m_pose.Rotation = glm::normalize(glm::slerp(m_fromPose.Rotation, target.Rotation, w));
        }
    } else {
        m_pose = target;
    }
    m_hasPose = true;
    if (Transform* view = m_view.Get()) {
        view->SetPosition(m_pose.Position);
        view->SetRotation(m_pose.Rotation);
    }
}

}  // namespace engine
