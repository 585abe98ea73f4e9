// The scene system that moves every live camera rig and hands the view over between them by priority.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/anim/CameraRig.h"
#include "engine/anim/CameraRigBrain.h"
#include "engine/base/Object.h"
#include "engine/core/SceneSystem.h"

namespace engine {

/// Decides the camera's pose each frame, in its late update (after every component's late update, so
/// targets have moved for the frame), on scaled time:
/// 1. every live rig of the scene advances, in the order the rigs became live;
/// 2. the active rig is the live one with the highest priority (ties: the one that became live last);
/// 3. when the active rig changes, the pose blends from what the camera showed to the new rig over
///    `BlendSeconds`, smoothly in and out; while the previous rig stays live the blend starts from its
///    moving pose, otherwise from the pose the camera had. The first rig ever and a blend time of 0 cut.
/// With no live rig the pose stays where it was. Every live `CameraRigBrain` takes the pose at the end. Each
/// scene has its own rigs: a rig that becomes live registers with its scene's system (`Of`, which adds one on
/// first use), so add the system, if by hand, before any rig goes live.
class CameraRigSystem : public SceneSystem {
public:
    /// The scene's camera-rig system, added to the scene's systems on first use.
    static CameraRigSystem& Of(Scene& scene);
    /// Called by a rig each time it becomes live: it goes to the end of the live order.
    void Register(CameraRig& rig);
    /// Called by a brain when it becomes live: its object follows the pose from then on.
    void AddBrain(CameraRigBrain& brain);

    /// The blended pose of the camera: what the renderer's camera shows.
    const CameraPose& Pose() const { return m_pose; }
    /// The rig the camera belongs to (or is blending toward); null when no rig is live.
    CameraRig* ActiveRig() const { return m_active.Get(); }
    bool IsBlending() const { return m_blending; }

    /// Seconds a hand-over takes (1 unless set; 0 cuts).
    float BlendSeconds() const { return m_blendSeconds; }
    void SetBlendSeconds(float seconds) { m_blendSeconds = seconds > 0.0f ? seconds : 0.0f; }

    void OnLateUpdate(Scene& scene) override;

private:
    void UpdatePose(Scene& scene);

    std::vector<Ref<CameraRig>> m_rigs;          // rigs of this scene that became live; dead ones dropped
    std::vector<Ref<CameraRigBrain>> m_brains;  // cameras that show the pose; dead ones dropped
    uint64_t m_nextLiveOrder = 0;
    CameraPose m_pose;
    Ref<CameraRig> m_active;
    Ref<CameraRig> m_from;  // the previous rig while a blend runs, if it is still live
    CameraPose m_fromPose;
    float m_blendSeconds = 1.0f;
    float m_blendTime = 0.0f;
    bool m_blending = false;
    bool m_hasPose = false;
};

}  // namespace engine
