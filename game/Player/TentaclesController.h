// The saucer's tentacles: how many grow, which one takes a catch, and the pull into the saucer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/base/Object.h"
#include "engine/core/Transform.h"
#include "framework/Controllers/BaseController.h"
#include "game/Objects/ITriggerOnSinkZone.h"

namespace Quellar::Scripts {

class PlayerController;
class Tentacle;
class TentacleSpot;
class UpgradeController;
struct CurrentUpgradeInfo;

/// Grows one tentacle per free spot up to the `TentaclesCount` parameter (never removing any), gives each
/// catch to the first tentacle without a target, and when a catch completes pulls it to `GrabPoint`
/// and force-sinks it into the saucer.
class TentaclesController : public Corvane::BaseController {
public:
    using ContainerInterfaces = engine::AddInterfaces<Corvane::BaseController>;

    /// The saucer's controller, authored (or set) from outside.
    engine::Ref<Quellar::Scripts::PlayerController> PlayerController;

    /// True when a free tentacle took `object`.
    bool Catch(ITriggerOnSinkZone& object);
    /// The tentacle holding `object` lets go, unless it is already pulling it in.
    void Drop(ITriggerOnSinkZone& object);
    /// The targets held, in tentacle order.
    std::vector<ITriggerOnSinkZone*> GetTargets() const;
    bool IsHeld(const ITriggerOnSinkZone& object) const;
    /// True when every tentacle is `Idle`.
    bool IsTentaclesFree() const;

    engine::Transform* GrabPoint() const { return m_grabPoint.Get(); }
    std::vector<Tentacle*> Tentacles() const;
    std::size_t TentacleCount() const { return Tentacles().size(); }

    /// How many tentacles a parameter value asks for, bounded by `spots`: NaN, 0 or less gives none,
    /// +infinity or a value beyond the int range every spot; `roundUp` for the count made on injection
    /// (2.5 gives 3), truncation for upgrades.
    static std::size_t TentacleCountFor(float value, bool roundUp, std::size_t spots);

    void InjectDependencies(engine::Container& container) override;

    template <class V>
    void VisitFields(V& v) {
        BaseController::VisitFields(v);
        v("m_grabPoint", m_grabPoint);
        v("m_tentacleSpots", m_tentacleSpots);
        v("PlayerController", PlayerController);
    }

protected:
    void Initialize() override;

private:
    void InstantiateUpTo(std::size_t count);
    bool InstantiateTentacle();
    void OnTentaclesUpgrade(const CurrentUpgradeInfo& info);
    void OnShouldGrab(Tentacle& tentacle);
    void OnEntityGrabbed(ITriggerOnSinkZone& target);

    engine::Ref<engine::Transform> m_grabPoint;
    std::vector<engine::Ref<TentacleSpot>> m_tentacleSpots;
    std::vector<engine::Ref<Tentacle>> m_tentacles;
    engine::Ref<Scripts::UpgradeController> m_upgradeController;
    engine::Ref<engine::Container> m_container;
};

}  // namespace Quellar::Scripts
