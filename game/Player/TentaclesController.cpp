// The saucer's tentacles.
#include "game/Player/TentaclesController.h"

#include <cmath>
#include <limits>

#include "engine/base/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Container.h"
#include "engine/tween/Tweens.h"
#include "game/Player/PlayerController.h"
#include "game/Player/Tentacle.h"
#include "game/Player/TentacleSpot.h"
#include "game/Upgrades/UpgradeController.h"

namespace Quellar::Scripts {
namespace {

// Grows tentacles on the spots according to an upgrade value and shares out things to catch among
// them. Initialize fills the first spots and subscribes to later upgrades. A catch then runs from
// Catch, which gives the thing a callback, through OnShouldGrab and the tentacle's Grab to
// OnEntityGrabbed, which sinks it. Drop breaks this off unless the pull has begun. Callbacks hold
// references, so they do nothing once the controller or tentacle they need is gone.
const CurrentUpgradeInfo* FindTentaclesCount(const UpgradeController& upgrades) {
    for (const CurrentUpgradeInfo& info : upgrades.ParameterInfos()) {
        if (info.Context.Type == Parameter::TentaclesCount) {
            return &info;
        }
    }
    return nullptr;
}

}  // namespace

// Turns an upgrade value into a number of tentacles from 0 to `spots`. With 4 spots, 2.3 gives 3
// when rounding up and 2 otherwise, while 7 gives 4.
std::size_t TentaclesController::TentacleCountFor(float value, bool roundUp, std::size_t spots) {
    // Written as a negated comparison because NaN fails every ordering test and so ends up here as
    // well.
    if (!(value > 0.0f)) {
        return 0;  // NaN, zero or less
    }
    // In double and against the spots first: a value beyond any integer range (or +infinity) asks for
    // every spot, and no conversion of an unrepresentable value is made.
    const double count =
        roundUp ? std::ceil(static_cast<double>(value)) : std::trunc(static_cast<double>(value));
    if (!(count < static_cast<double>(spots))) {
        return spots;
    }
    return static_cast<std::size_t>(count);
}

void TentaclesController::InjectDependencies(engine::Container& container) {
    BaseController::InjectDependencies(container);
    m_container.Reset(&container);
    m_upgradeController.Reset(container.TryResolve<Scripts::UpgradeController>());
}

void TentaclesController::Initialize() {
    BaseController::Initialize();
    Scripts::UpgradeController* upgrades = m_upgradeController.Get();
    // No count parameter means no tentacles now and no subscription for later.
    if (!upgrades || !FindTentaclesCount(*upgrades)) {
        return;  // a saucer level without tentacles
    }
    // The value is read again on each pass, and the loop ends once the spots run out.
    while (true) {
        const CurrentUpgradeInfo* info = FindTentaclesCount(*upgrades);
        const std::size_t wanted =
            info ? TentacleCountFor(info->CurrentValue, true, m_tentacleSpots.size()) : 0;
        // A failed build must end the loop, or it would try the same spot forever.
        if (TentacleCount() >= wanted || !InstantiateTentacle()) {
            break;
        }
    }
    engine::Ref<TentaclesController> self(this);
    upgrades->Subscribe(
        Parameter::TentaclesCount,
        [self](const CurrentUpgradeInfo& info) {
            if (TentaclesController* controller = self.Get()) {
                controller->OnTentaclesUpgrade(info);
            }
        },
        *this);
}

void TentaclesController::OnTentaclesUpgrade(const CurrentUpgradeInfo& info) {
    // Upgrades cut the fraction off, where Initialize rounds it up: 2.5 asks for 2 here and for 3
    // there.
    InstantiateUpTo(TentacleCountFor(info.CurrentValue, false, m_tentacleSpots.size()));
}

// Only adds: a count at or below the present one changes nothing and removes no tentacle.
void TentaclesController::InstantiateUpTo(std::size_t count) {
    while (TentacleCount() < count && InstantiateTentacle()) {
    }
}

// Adds one tentacle on the first free spot in list order. False means that no container or free
// spot was there, or that the build failed; the calling loops rely on it to stop.
bool TentaclesController::InstantiateTentacle() {
    engine::Container* container = m_container.Get();
    if (!container) {
        return false;
    }
    for (const engine::Ref<TentacleSpot>& spot : m_tentacleSpots) {
        TentacleSpot* free = spot.Get();
        if (!free || !free->IsFree()) {
            continue;
        }
        Tentacle* tentacle = free->Instantiate(*container);
        if (!tentacle) {
            return false;
        }
        tentacle->SetOwner(this);
        m_tentacles.emplace_back(tentacle);
        engine::Transform& transform = tentacle->GetTransform();
        // Starts at nothing and grows to full size over one second.
        transform.SetLocalScale(glm::vec3(0.0f));
        engine::Tweens::Scale(transform, glm::vec3(1.0f), 1.0f);
        if (engine::BoneChain* chain = tentacle->TailChain()) {
            engine::Random& random = engine::Random::Shared();
            // Drawn in [0.5, 2): the top end is left out.
            auto draw = [&random] {
                // Each axis gets its own draw, so tentacles built from one template wave
                // differently.
                const float x = random.Range(0.5f, 2.0f);
                return x < 2.0f ? x : std::nextafter(2.0f, 0.0f);
            };
            const float x = draw();
            const float y = draw();
            const float z = draw();
            chain->SetWavingAxis({x, y, z});
        }
        return true;
    }
    return false;
}

// Leaves out destroyed tentacles and keeps the order in which they were built. The result is a
// separate list, so callers can loop over it while tentacles change; its plain pointers are meant
// for use at once, not for storing.
std::vector<Tentacle*> TentaclesController::Tentacles() const {
    std::vector<Tentacle*> tentacles;
    for (const engine::Ref<Tentacle>& tentacle : m_tentacles) {
        if (Tentacle* alive = tentacle.Get()) {
            tentacles.push_back(alive);
        }
    }
    return tentacles;
}

// Gives the thing to the first tentacle that holds nothing. False means no player or no free
// tentacle. It does not look whether the thing is already held; IsHeld answers that.
bool TentaclesController::Catch(ITriggerOnSinkZone& object) {
    Quellar::Scripts::PlayerController* player = PlayerController.Get();
    if (!player) {
        return false;
    }
    for (Tentacle* tentacle : Tentacles()) {
        if (tentacle->Occupied()) {
            continue;
        }
        // Target and pose are set before OnSinkEnter, since the callback passed there leads to
        // Grab, which reads the target.
        tentacle->SetTarget(object);
        tentacle->Catch();
        engine::Ref<TentaclesController> self(this);
        engine::Ref<Tentacle> holder(tentacle);
        object.OnSinkEnter(*player, [self, holder](ITriggerOnSinkZone&) {
            TentaclesController* controller = self.Get();
            Tentacle* alive = holder.Get();
            if (controller && alive) {
                controller->OnShouldGrab(*alive);
            }
        });
        return true;
    }
    return false;
}

void TentaclesController::Drop(ITriggerOnSinkZone& object) {
    for (Tentacle* tentacle : Tentacles()) {
        // Compared by address, so a thing that no tentacle holds falls through the loop without
        // effect.
        if (tentacle->Target() != &object) {
            continue;
        }
        if (tentacle->State() == TentacleState::Eat) {
            return;  // already being pulled in: the grab finishes with it
        }
        tentacle->RemoveTarget();
        tentacle->Idle();
        // The tentacle has let go by now, so code run by OnSinkExit already sees the thing as not
        // held. Without a player the release still happens, just without this notice.
        if (Quellar::Scripts::PlayerController* player = PlayerController.Get()) {
            object.OnSinkExit(*player);
        }
        return;
    }
}

// Idle tentacles without a target add no entry, so the list can be shorter than the number of
// tentacles.
std::vector<ITriggerOnSinkZone*> TentaclesController::GetTargets() const {
    std::vector<ITriggerOnSinkZone*> targets;
    for (Tentacle* tentacle : Tentacles()) {
        if (ITriggerOnSinkZone* target = tentacle->Target()) {
            targets.push_back(target);
        }
    }
    return targets;
}

bool TentaclesController::IsHeld(const ITriggerOnSinkZone& object) const {
    for (Tentacle* tentacle : Tentacles()) {
        if (tentacle->Target() == &object) {
            return true;
        }
    }
    return false;
}

// Judged by pose, not by target: one tentacle in Catch or Eat is enough for false. With no
// tentacles at all the answer is true.
bool TentaclesController::IsTentaclesFree() const {
    for (Tentacle* tentacle : Tentacles()) {
        if (tentacle->State() != TentacleState::Idle) {
            return false;
        }
    }
    return true;
}

void TentaclesController::OnShouldGrab(Tentacle& tentacle) {
    engine::Ref<TentaclesController> self(this);
    // Grab calls this only if the pull completes and the thing still exists, so a broken-off pull
    // sinks nothing.
    tentacle.Grab([self](ITriggerOnSinkZone& target) {
        if (TentaclesController* controller = self.Get()) {
            controller->OnEntityGrabbed(target);
        }
    });
}

void TentaclesController::OnEntityGrabbed(ITriggerOnSinkZone& target) {
    // With the player gone the thing is not sunk, though the tentacle still returns to Idle
    // afterwards.
    if (Quellar::Scripts::PlayerController* player = PlayerController.Get()) {
        target.ForceSink(*player, nullptr);
    }
}

}  // namespace Quellar::Scripts
