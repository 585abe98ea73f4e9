// The ride of every sunk object up the saucer's spiral paths, and the stash that keeps them afterwards.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/base/Object.h"
#include "engine/reactive/Event.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "framework/Controllers/BaseController.h"
#include "framework/Haptic/HapticImpacts.h"
#include "game/Objects/DestroyableObjectContext.h"
#include "game/Player/PlayerContexts.h"
#include "game/Player/SpiralProperties.h"
#include "game/Player/SpiralSpline.h"

namespace engine {
class MeshRenderer;
class SceneObject;
class Transform;
}  // namespace engine

namespace Quellar::Scripts {

class IMoveAnimations;
class PlayerConfig;
class UpgradeController;
struct CurrentUpgradeInfo;

/// Each sunk object picks the path whose bottom is nearest, rides it over a random `SinkDuration` while it
/// scales and spins, and enters the first-in first-out stash (hidden under `m_stashTransform`) the frame
/// after it arrives. Objects whose scene object is destroyed on the way are dropped at the next step.
class SpiralController : public Corvane::BaseController {
public:
    using ContainerInterfaces = engine::AddInterfaces<Corvane::BaseController>;

    /// One object on the ride or in the stash.
    struct SpiralObject {
        engine::Ref<engine::Transform> Object;
        DestroyableObjectContext Context;
        /// 0 at the bottom of the path, 1 at the top.
        float Progress = 0.0f;
        bool Reach = false;
        engine::Ref<SpiralSpline> Spline;
        /// The object's local scale when it joined.
        glm::vec3 StartScale{1.0f};
        /// Seconds of the ride.
        float Duration = 0.0f;
    };

    // Injection.
    void InjectDependencies(engine::Container& container) override;
    /// Replaces the ride's tuning (the boost swaps it).
    void Initialize(const SpiralContext& context) { m_context = context; }
    const SpiralContext& Context() const { return m_context; }

    // Hand-over.
    /// A caught mesh: flies to the beam at the height where it was caught, then rides from there.
    void AddMesh(engine::MeshRenderer& mesh, const DestroyableObjectContext& context);
    /// Any other object: rides from the bottom of its path at once.
    void AddTransform(engine::Transform& object, const DestroyableObjectContext& context);
    /// Straight into the stash, with no ride, event or effect.
    void PushToStash(engine::Transform& object, const DestroyableObjectContext& context);
    /// Takes the oldest stashed object out. Throws `std::out_of_range` when the stash is empty.
    SpiralObject PopFromStash();
    /// This stash becomes `other`'s stashed objects, in order, moved under this stash (gone ones dropped).
    void CopyFrom(SpiralController& other);
    /// Plays the circle effect with a haptic pulse of `haptic` (none when empty), unless it plays already.
    void EnableCircleParticles(std::optional<Corvane::HapticImpact> haptic);

    // Counts.
    std::size_t SinkQueueSize() const {
        return m_objects.size() + static_cast<std::size_t>(m_objectsInQueue);
    }
    std::size_t StashedObjectsCount() const { return m_stash.size(); }
    std::size_t TotalSize() const { return SinkQueueSize() + m_stash.size(); }
    const std::vector<SpiralObject>& Objects() const { return m_objects; }
    const std::deque<SpiralObject>& Stash() const { return m_stash; }
    const std::vector<engine::Ref<SpiralSpline>>& Splines() const { return m_splines; }
    float SegmentRotation() const { return m_segmentRotation; }
    glm::vec3 Center() const;

    // Events.
    engine::Event<>& OnNewObjectSink() { return m_onNewObjectSink; }
    engine::Event<const DestroyableObjectContext&>& OnNewObjectSinkContext() {
        return m_onNewObjectSinkContext;
    }
    engine::Event<>& OnNewObject() { return m_onNewObject; }
    engine::Event<>& OnObjectFree() { return m_onObjectFree; }
    engine::Event<>& OnPopOnStash() { return m_onPopOnStash; }
    engine::Event<>& OnEnableCircles() { return m_onEnableCircles; }

    // Code-built saucers.
    void AddSpline(SpiralSpline& spline) { m_splines.emplace_back(&spline); }
    void SetSpiralProperties(SpiralProperties& properties) { m_spiralProperties.Reset(&properties); }
    void SetStashTransform(engine::SceneObject& stash) { m_stashTransform.Reset(&stash); }

    void OnCreated() override;
    void OnLateUpdate() override;
    void OnDestroyed() override;

    template <class V>
    void VisitFields(V& v) {
        BaseController::VisitFields(v);
        v("m_circleParticleSystem", m_circleParticleSystem);
        v("m_center", m_center);
        v("m_stashTransform", m_stashTransform);
        v("m_spiralProperties", m_spiralProperties);
        v("m_spiralRadiusMultiplier", m_spiralRadiusMultiplier);
        v("m_splines", m_splines);
    }

protected:
    void Initialize() override;

private:
    SpiralSpline* PickSpiralSpline(const glm::vec3& position) const;
    void CreateSpiralObject(engine::Transform& object, const DestroyableObjectContext& context,
                            SpiralSpline& spline, float progress);
    void SpiralMove();
    void AimCircles();
    void OnParameterUpgrade(const CurrentUpgradeInfo& info);
    void MoveUnderStash(engine::Transform& object);

    engine::Ref<engine::ParticleSystem> m_circleParticleSystem;
    engine::Ref<engine::SceneObject> m_center;
    engine::Ref<engine::SceneObject> m_stashTransform;
    engine::Ref<SpiralProperties> m_spiralProperties;
    float m_spiralRadiusMultiplier = 1.0f;
    std::vector<engine::Ref<SpiralSpline>> m_splines;
    float m_segmentRotation = 0.0f;
    engine::Ref<IMoveAnimations> m_moveAnimations;
    engine::Ref<UpgradeController> m_upgradeController;
    engine::Ref<engine::Container> m_container;

    std::vector<SpiralObject> m_objects;
    std::deque<SpiralObject> m_stash;
    std::int32_t m_objectsInQueue = 0;
    SpiralContext m_context;
    engine::Tween m_circleParticlesSequence;

    engine::Event<> m_onNewObjectSink;
    engine::Event<const DestroyableObjectContext&> m_onNewObjectSinkContext;
    engine::Event<> m_onNewObject;
    engine::Event<> m_onObjectFree;
    engine::Event<> m_onPopOnStash;
    engine::Event<> m_onEnableCircles;
};

}  // namespace Quellar::Scripts
