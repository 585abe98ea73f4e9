// The ride of every sunk object up the saucer's spiral paths, and the stash that keeps them afterwards.
#include "game/Player/SpiralController.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "engine/base/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "game/Entities/EntityGroup.h"
#include "game/Player/IMoveAnimations.h"
#include "game/Player/PlayerConfig.h"
#include "game/Player/RewardParticles.h"
#include "game/Player/SpiralProperties.h"
#include "game/Player/SpiralSpline.h"
#include "game/Upgrades/UpgradeController.h"

namespace Quellar::Scripts {

namespace {
// Caught objects pass through up to three stages: a tween flight to the beam, counted in
// m_objectsInQueue, the ride in m_objects, and the stash. AddMesh starts with the flight and
// AddTransform with the ride, and both fall back to the stash when there is no path. SpiralMove
// advances the rides on each late update and hands arrivals to the stash, which PopFromStash
// empties from the front. InjectDependencies has to run before the protected Initialize, which
// uses the upgrade controller it stored.
constexpr std::size_t InitialRoom = 4096;
}

void SpiralController::InjectDependencies(engine::Container& container) {
    BaseController::InjectDependencies(container);
    m_container.Reset(&container);
    if (const PlayerConfig* config = container.TryResolve<PlayerConfig>()) {
        m_context = config->SpiralCtx();
    }
    m_moveAnimations.Reset(container.TryResolve<IMoveAnimations>());
    m_upgradeController.Reset(container.TryResolve<UpgradeController>());
}

void SpiralController::Initialize() {
    BaseController::Initialize();
    UpgradeController* upgrades = m_upgradeController.Get();
    if (!upgrades) {
        return;
    }
    const auto& infos = upgrades->ParameterInfos();
    const bool configured = std::any_of(infos.begin(), infos.end(), [](const CurrentUpgradeInfo& info) {
        return info.Context.Type == Parameter::BeamSize;
    });
    if (configured) {
        engine::Ref<SpiralController> self(this);
        upgrades->Subscribe(
            Parameter::BeamSize,
            [self](const CurrentUpgradeInfo& info) {
                if (SpiralController* spiral = self.Get()) {
                    spiral->OnParameterUpgrade(info);
                }
            },
            *this);
    }
}

void SpiralController::OnCreated() {
    m_objects.reserve(InitialRoom);
    // Empty handles go first, because the loop below dereferences each entry and the count sets
    // the angle between paths. Three live paths are 120 degrees apart, at 0, 120 and 240; with
    // none, the division by zero is skipped. Paths added with AddSpline afterwards get no turn or
    // properties from here.
    std::erase_if(m_splines, [](const engine::Ref<SpiralSpline>& spline) { return !spline; });
    if (!m_splines.empty()) {
        m_segmentRotation = 360.0f / static_cast<float>(m_splines.size());
    }
    for (std::size_t k = 0; k < m_splines.size(); ++k) {
        SpiralSpline& spline = *m_splines[k];
        if (SpiralProperties* properties = m_spiralProperties.Get()) {
            spline.SetSpiralProperties(*properties);
        }
        spline.SetRotation({0.0f, static_cast<float>(k) * m_segmentRotation, 0.0f});
    }
    engine::Tweens::Scale(GetTransform(), glm::vec3(1.0f), 1.0f).SetEase(engine::Ease::Flash);
}

void SpiralController::OnDestroyed() {
    m_circleParticlesSequence.Kill(false);
}

glm::vec3 SpiralController::Center() const {
    const engine::SceneObject* center = m_center.Get();
    return center ? center->GetTransform().Position() : GetTransform().Position();
}

SpiralSpline* SpiralController::PickSpiralSpline(const glm::vec3& position) const {
    SpiralSpline* best = nullptr;
    float bestDistance = 0.0f;
    for (const engine::Ref<SpiralSpline>& ref : m_splines) {
        SpiralSpline* spline = ref.Get();
        if (!spline) {
            continue;
        }
        // Squared distance ranks the paths just as well without a root: bottoms 3 and 4 units away
        // compare as 9 and 16. With wind on, the bottoms sway, so the same spot can get another
        // path at another time.
        const glm::vec3 offset = spline->GetPositionOnSpline(0.0f) - position;
        const float distance = glm::dot(offset, offset);
        if (!best || distance < bestDistance) {  // strictly nearer: the earlier spline wins a tie
            best = spline;
            bestDistance = distance;
        }
    }
    return best;
}

void SpiralController::AddMesh(engine::MeshRenderer& mesh, const DestroyableObjectContext& context) {
    engine::Transform& object = mesh.GetTransform();
    SpiralSpline* spline = PickSpiralSpline(object.Position());
    SpiralProperties* properties = m_spiralProperties.Get();
    engine::SceneObject* startPoint = properties ? properties->StartPoint() : nullptr;
    if (!spline || !startPoint) {
        PushToStash(object, context);  // a spiral with no path keeps what it gets
        return;
    }
    ++m_objectsInQueue;
    object.GetObject().SetParent(startPoint, true);
    const float startY = startPoint->GetTransform().Position().y;
    const engine::SceneObject* endPoint = properties->EndPoint();
    const float endY = endPoint ? endPoint->GetTransform().Position().y : startY;
    // The share of the axis height at which the object was caught: with the start at 2, the end at
    // 10 and the object at 4, u is 2 / 8 = 0.25. Objects beyond either end are clamped to it, and
    // equal heights, as with no end point, give 0 instead of a division by zero.
    const float u =
        endY == startY ? 0.0f : std::clamp((object.Position().y - startY) / (endY - startY), 0.0f, 1.0f);
    engine::Tweens::Rotate(object, spline->GetRotationOnSpline(u), 0.4f);
    // The path point is in world space and the tween moves the local position: convert it into the start
    // point's space, or the object would fly to the wrong place under a moved or turned saucer.
    const glm::vec3 local = startPoint->GetTransform().InverseTransformPoint(spline->GetPositionOnSpline(u));
    engine::Ref<SpiralController> self(this);
    engine::Ref<engine::Transform> target(&object);
    engine::Ref<SpiralSpline> path(spline);
    // Shared by the two callbacks of one tween so the flying count is lowered exactly once, whether the move
    // completes or dies with its object.
    auto landed = std::make_shared<bool>(false);
    engine::Tweens::LocalMove(object, local, m_context.MoveToBeamDuration)
        .OnComplete([self, target, path, context, u, landed] {
            SpiralController* spiral = self.Get();
            if (!spiral || *landed) {
                return;
            }
            *landed = true;
            // Lowered before the object joins m_objects, so listeners of the sink events do not
            // find it counted twice in SinkQueueSize.
            --spiral->m_objectsInQueue;
            engine::Transform* moved = target.GetAlive();
            SpiralSpline* chosen = path.Get();
            if (!moved || !chosen) {
                return;
            }
            spiral->CreateSpiralObject(*moved, context, *chosen, u);
            spiral->m_onNewObject.Invoke();
        })
        .OnKill([self, landed] {
            SpiralController* spiral = self.Get();
            if (spiral && !*landed) {
                *landed = true;
                // A flight cut short gives its place back here. A second decrement could take the
                // count below zero, and SinkQueueSize casts it to an unsigned type, where -1 turns
                // into a huge number.
                --spiral->m_objectsInQueue;
            }
        });
}

void SpiralController::AddTransform(engine::Transform& object, const DestroyableObjectContext& context) {
    SpiralSpline* spline = PickSpiralSpline(object.Position());
    if (!spline) {
        PushToStash(object, context);
        return;
    }
    CreateSpiralObject(object, context, *spline, 0.0f);
    m_onNewObject.Invoke();
}

void SpiralController::CreateSpiralObject(engine::Transform& object, const DestroyableObjectContext& context,
                                          SpiralSpline& spline, float progress) {
    // An object may ride only once; a second entry would move it twice per step and stash it
    // twice. The check is a linear search through the rides, and a duplicate returns before the
    // sink events are raised.
    const bool riding = std::any_of(m_objects.begin(), m_objects.end(), [&object](const SpiralObject& entry) {
        return entry.Object.Get() == &object;
    });
    if (riding) {
        return;
    }
    SpiralObject entry;
    entry.Object.Reset(&object);
    entry.Context = context;
    entry.Progress = progress;
    entry.Reach = false;
    entry.Spline.Reset(&spline);
    // SpiralMove multiplies this stored scale by the curve, so the factors do not build up from
    // step to step.
    entry.StartScale = object.LocalScale();
    // SinkDuration must stay above zero, as SpiralMove divides by the result.
    entry.Duration = engine::Random::Shared().Range(m_context.SinkDuration.x, m_context.SinkDuration.y);
    m_objects.push_back(entry);
    m_onNewObjectSink.Invoke();
    m_onNewObjectSinkContext.Invoke(context);
    EnableCircleParticles(Corvane::HapticImpact::Light);
}

void SpiralController::MoveUnderStash(engine::Transform& object) {
    engine::SceneObject* stash = m_stashTransform.Get();
    object.GetObject().SetParent(stash ? stash : &GetObject(), true);
}

void SpiralController::PushToStash(engine::Transform& object, const DestroyableObjectContext& context) {
    MoveUnderStash(object);
    SpiralObject entry;
    entry.Object.Reset(&object);
    entry.Context = context;
    entry.Reach = true;
    entry.StartScale = object.LocalScale();
    m_stash.push_back(entry);
}

SpiralController::SpiralObject SpiralController::PopFromStash() {
    if (m_stash.empty()) {
        throw std::out_of_range("SpiralController::PopFromStash: the stash is empty");
    }
    SpiralObject entry = m_stash.front();
    m_stash.pop_front();
    if (engine::Transform* object = entry.Object.GetAlive()) {
        // Works from the scale at joining, not the one the ride left behind: a StartScale of 3
        // comes out as 6 for Animals and 1 for the rest. The object keeps its stash parent, so
        // moving it elsewhere is up to the caller, who must also allow for an entry whose object
        // is gone.
        object->SetLocalScale(entry.Context.EntityGroup == EntityGroup::Animals ? entry.StartScale * 2.0f
                                                                                : entry.StartScale / 3.0f);
    }
    m_onPopOnStash.Invoke();
    return entry;
}

void SpiralController::CopyFrom(SpiralController& other) {
    // Built apart and moved in at the end, so the loop stays valid even if other is this
    // controller. Entries held here before are dropped, while other keeps its own list of the same
    // objects.
    std::deque<SpiralObject> stash;
    for (SpiralObject& entry : other.m_stash) {
        if (engine::Transform* object = entry.Object.GetAlive()) {
            MoveUnderStash(*object);
            stash.push_back(entry);
        }
    }
    m_stash = std::move(stash);
}

void SpiralController::EnableCircleParticles(std::optional<Corvane::HapticImpact> haptic) {
    // The running delay doubles as a lock: ten objects joining within its half second give one
    // pulse, one play and one event.
    if (m_circleParticlesSequence.IsActive()) {
        return;
    }
    if (haptic) {
        Corvane::HapticImpacts::Impact(*haptic);
    }
    if (engine::ParticleSystem* circles = m_circleParticleSystem.Get()) {
        circles->Play();
    }
    engine::Ref<SpiralController> self(this);
    m_circleParticlesSequence = engine::Tweens::DelayedCall(
        GetScene(), 0.5f,
        [self] {
            SpiralController* spiral = self.Get();
            if (!spiral) {
                return;
            }
            if (engine::ParticleSystem* circles = spiral->m_circleParticleSystem.Get()) {
                circles->Stop();
            }
            spiral->m_circleParticlesSequence = engine::Tween();
        },
        this);
    m_onEnableCircles.Invoke();
}

void SpiralController::OnLateUpdate() {
    SpiralMove();
    AimCircles();
}

void SpiralController::SpiralMove() {
    // Objects destroyed on the way (by the level, a pool, a fight) have nothing left to move or stash.
    std::erase_if(m_objects, [](const SpiralObject& entry) { return entry.Object.GetAlive() == nullptr; });
    // Arrivals are announced before any of them enters the stash, so listeners do not see them in
    // the stash count yet. A listener may pop from the stash but must not start a ride, because a
    // push_back into m_objects invalidates the iterators of this loop.
    for (const SpiralObject& entry : m_objects) {
        if (entry.Reach) {
            m_onObjectFree.Invoke();
        }
    }
    bool anyReached = false;
    for (const SpiralObject& entry : m_objects) {
        if (!entry.Reach) {
            continue;
        }
        anyReached = true;
        engine::Transform* object = entry.Object.GetAlive();
        if (!object) {
            continue;  // a listener of the free event destroyed it
        }
        MoveUnderStash(*object);
        m_stash.push_back(entry);
        if (m_context.ShowParticlesAtEnd &&
            engine::Random::Shared().Value() <= m_context.ChanceToShowParticles) {
            EmitRewardParticles(m_container.Get(), object->Position(), CurrencyType::Money, 1, 1);
        }
    }
    if (anyReached) {
        std::erase_if(m_objects, [](const SpiralObject& entry) { return entry.Reach; });
    }
    const float delta = GetScene().GetTime().DeltaTime();
    // A step of 0.05 seconds covers 0.15 of the way to the target rotation; the cap keeps a long
    // frame, such as 0.5 seconds with its 1.5, from overshooting.
    const float blend = std::min(1.0f, 3.0f * delta);
    for (SpiralObject& entry : m_objects) {
        engine::Transform* object = entry.Object.GetAlive();
        SpiralSpline* spline = entry.Spline.Get();
        if (!object || !spline) {
            continue;
        }
        // Progress is read before it is advanced, so a ride from 0 is first shown at the bottom.
        // With a Duration of 2 and steps of 0.5 seconds, t runs 0, 0.25, 0.5, 0.75, 1; the fifth
        // step places the object at the top and sets Reach, and the sixth stashes it.
        const float t = entry.Progress;
        object->SetPosition(spline->GetPositionOnSpline(t));
        // A normalised linear blend, as authored; the shorter way round so it never passes through zero.
        glm::quat from = object->Rotation();
        const glm::quat to = spline->GetRotationOnSpline(t);
        if (glm::dot(from, to) < 0.0f) {
            from = -from;
        }
        const glm::quat mixed = from * (1.0f - blend) + to * blend;
        const float length = glm::length(mixed);
        object->SetRotation(length > 1e-6f ? mixed / length : to);
        // Has to follow SetRotation, which would wipe out the spin; the next step's blend then
        // starts from the spun rotation.
        spline->RotateAlongSpline(*object, t);
        const SpiralProperties* properties = m_spiralProperties.Get();
        const float scale = properties ? properties->ScaleCurve().Evaluate(t) : 1.0f;
        object->SetLocalScale(entry.StartScale * scale);
        entry.Progress += delta / entry.Duration;
        if (t >= 1.0f) {
            entry.Reach = true;
        }
    }
}

void SpiralController::AimCircles() {
    if (!m_circleParticlesSequence.IsActive()) {
        return;
    }
    engine::ParticleSystem* circles = m_circleParticleSystem.Get();
    IMoveAnimations* animations = m_moveAnimations.Get();
    engine::Transform* target = animations ? animations->Target() : nullptr;
    engine::Transform* parent = circles ? circles->GetTransform().Parent() : nullptr;
    if (parent && target) {
        parent->LookAt(target->Position());
    }
}

void SpiralController::OnParameterUpgrade(const CurrentUpgradeInfo& info) {
    if (SpiralProperties* properties = m_spiralProperties.Get()) {
        // Rides under way follow the new radius from the next step, since their positions are
        // computed afresh from the properties.
        properties->SetBottomRadius(info.CurrentValue * m_spiralRadiusMultiplier);
    }
    if (engine::ParticleSystem* circles = m_circleParticleSystem.Get()) {
        // The upgrade value counts as a radius and is doubled to a width, so 3 gives 6;
        // m_spiralRadiusMultiplier does not enter here.
        const float size = info.CurrentValue * 2.0f;
        circles->SetStartSize({size, size});
    }
}

}  // namespace Quellar::Scripts
