// A thing the beam sinks.
#include "game/Objects/DefaultDestroyObject.h"

#include <memory>
#include <utility>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/MeshRenderer.h"
#include "game/Objects/DestroyableObjectsContainer.h"
#include "game/Player/PlayerController.h"

namespace Quellar::Scripts {
namespace {

// Turns contact with the beam into a sink: the enter and stay calls try it when auto-sink is on,
// while `ForceSink` takes the object without asking whether the player is available. Both ways
// meet in `Finish`, which switches the object off, hands a body to the player, tells the container
// and then the listeners. `m_active` is the shared gate that stops a second try. The body handed
// over may be a plain visual copy, with the original hidden in its place. Shaking is separate and
// only moves the target.
void CopyRenderer(const engine::SceneObject& source, engine::SceneObject& copy) {
    if (const auto* renderer = source.GetComponent<engine::MeshRenderer>()) {
        auto& copied = copy.AddComponent<engine::MeshRenderer>();
        copied.SetMesh(renderer->GetMesh());
        copied.SetSharedMaterials(renderer->SharedMaterials());
    }
}

/// A copy of what `source` shows: its tree of names, local poses, layers and mesh renderers. The copy
/// carries no behaviour (no colliders, no sinking), so it can ride to the saucer while `source` stays.
engine::SceneObject& CopyBody(const engine::SceneObject& source, engine::SceneObject* parent) {
    engine::SceneObject& copy = source.GetScene().CreateObject(source.Name(), parent);
    copy.SetLayer(source.Layer());
    engine::Transform& transform = copy.GetTransform();
    const engine::Transform& from = source.GetTransform();
    transform.SetLocalPosition(from.LocalPosition());
    transform.SetLocalRotation(from.LocalRotation());
    transform.SetLocalScale(from.LocalScale());
    CopyRenderer(source, copy);
    for (const auto& child : source.Children()) {
        // Children switched off at the source are left out with everything below them. Each copy
        // hangs under the new parent, so the list being walked does not change.
        if (child->ActiveSelf()) {
            CopyBody(*child, &copy);
        }
    }
    return copy;
}

void SwitchColliders(Corvane::ComponentsContainer<engine::Collider>& colliders, bool state) {
    // Handles whose collider is gone are skipped, so the list may outlive some of its entries.
    for (const engine::Ref<engine::Collider>& collider : colliders.Objects()) {
        if (engine::Collider* alive = collider.GetAlive()) {
            alive->SetEnabled(state);
        }
    }
}

}  // namespace

// ---- The beam's contract ----

void DefaultDestroyObject::OnSinkEnter(PlayerController& player, const SinkCallback& onEnd) {
    (void)onEnd;
    if (m_autoSink) {
        TrySink(player);
    }
    OnSinkStart.Invoke(*this);
}

void DefaultDestroyObject::OnSinkStay(PlayerController& player, const SinkCallback& onEnd) {
    (void)onEnd;
    // Tries again on each stay call, for a player who was not available on entering. Once a try
    // succeeds, `m_active` is false and later calls return early.
    if (m_autoSink) {
        TrySink(player);
    }
}

void DefaultDestroyObject::OnSinkExit(PlayerController& player) {
    (void)player;
    OnSinkEnd.Invoke(*this);
}

void DefaultDestroyObject::TrySink(PlayerController& player) {
    // Checked before `GetSinkTarget`, which may create a copy and hide the body; a refused try
    // must leave the object as it was.
    if (!m_active || !player.AvailableToSink()) {
        return;
    }
    engine::Transform* target = GetSinkTarget();
    if (!target) {
        return;  // the body is gone: nothing to hand over
    }
    Finish(player, *target, false);
}

void DefaultDestroyObject::ForceSink(PlayerController& player, engine::Transform* target) {
    // A tentacle that pulled nothing of its own hands over the object's body.
    engine::Transform* body = target ? target : m_target.Get();
    if (!body) {
        return;
    }
    Finish(player, *body, true);
}

void DefaultDestroyObject::Finish(PlayerController& player, engine::Transform& target, bool forced) {
    // Held through a handle: the saucer's sink steps run listeners that may destroy this object.
    engine::Ref<DefaultDestroyObject> self(this);
    engine::Ref<engine::Transform> body(&target);
    // First of all steps, so a listener that calls `TrySink` again during the hand-over is turned
    // away.
    SetActiveAndTriggers(false);
    if (forced) {
        player.ForceSink(target, m_context);
    } else if (engine::Transform* alive = body.Get()) {
        player.Sink(*alive, m_context);
    }
    // The handle is read anew before each step, because the step before it may have destroyed the
    // object. The container is told before `OnSinked`, so those listeners run after it has counted
    // the object out.
    if (DefaultDestroyObject* me = self.Get()) {
        me->RemoveFromContainer();
    }
    if (DefaultDestroyObject* me = self.Get()) {
        me->OnSinked.Invoke(*me);
    }
}

engine::Transform* DefaultDestroyObject::GetSinkTarget() {
    engine::Transform* target = m_target.Get();
    if (!m_copyOnSink || !target) {
        return target;
    }
    engine::SceneObject& body = target->GetObject();
    // Made as a sibling of the body: under the same parent, an equal local scale gives the same
    // size in the world.
    engine::SceneObject& copy = CopyBody(body, body.Parent());
    engine::Transform& transform = copy.GetTransform();
    transform.SetPosition(target->Position());
    transform.SetRotation(target->Rotation());
    transform.SetLocalScale(target->LocalScale());
    // Hidden, not destroyed, so `SetVisibility(true)` can show the original again after its copy
    // has been taken.
    body.SetActive(false);
    return &transform;
}

// ---- Switches ----

void DefaultDestroyObject::RemoveFromContainer() {
    if (DestroyableObjectsContainer* container = m_container.Get()) {
        container->MarkAsUnactive(*this);
    }
}

void DefaultDestroyObject::SetActiveAndTriggers(bool state) {
    // Changes whatever the two flags say; they only decide which collider lists follow. With both
    // off, the colliders stay enabled and `m_active` alone blocks `TrySink`.
    m_active = state;
    if (m_disableColliders) {
        SetEnableColliders(state);
    }
    if (m_disableTriggers) {
        SetEnableTriggers(state);
    }
}

void DefaultDestroyObject::SetEnableColliders(bool state) {
    SwitchColliders(m_collidersContainer, state);
}

void DefaultDestroyObject::SetEnableTriggers(bool state) {
    SwitchColliders(m_triggersContainer, state);
}

void DefaultDestroyObject::SetVisibility(bool state) {
    // Hiding also blocks `TrySink`, and showing allows it again. Neither tells the container nor
    // invokes the sink events.
    SetActiveAndTriggers(state);
    if (engine::Transform* target = m_target.Get()) {
        target->GetObject().SetActive(state);
    }
}

// ---- Shake ----

const DestroyObjectConfig* DefaultDestroyObject::Config() const {
    // A config set from code wins over the authored asset. The result may be null, which `Shake`
    // allows for.
    if (const DestroyObjectConfig* config = m_config.Get()) {
        return config;
    }
    return m_configAsset.Get();
}

void DefaultDestroyObject::Shake(std::function<void()> onComplete, bool kill) {
    // A call dropped here also drops its `onComplete`; callers that wait for it need `kill`.
    if (m_isShaking && !kill) {
        return;
    }
    if (kill) {
        m_shakeTween.Kill();
    }
    engine::Transform* target = m_target.Get();
    if (!target) {
        return;
    }
    const DestroyObjectConfig* config = Config();
    // Without a config the default shake is applied with a duration of 0.
    const ShakeCtx shake = config ? config->ShakeContext() : ShakeCtx::Default();
    const float duration = config ? config->Duration() : 0.0f;
    m_isShaking = true;
    engine::Ref<DefaultDestroyObject> self(this);
    m_shakeTween = shake.Apply(*target, duration);
    m_shakeTween.OnComplete([self, onComplete = std::move(onComplete)]() {
        if (DefaultDestroyObject* me = self.Get()) {
            // Cleared before `onComplete` runs, so the callback can start the next shake without
            // `kill`. The callback is called even when this object is already gone, so it must not
            // rely on it.
            me->m_isShaking = false;
        }
        if (onComplete) {
            onComplete();
        }
    });
}

// ---- Code-built objects ----

DefaultDestroyObject& DefaultDestroyObject::SetTarget(engine::Transform* target) {
    m_target.Reset(target);
    return *this;
}
DefaultDestroyObject& DefaultDestroyObject::SetContainer(DestroyableObjectsContainer* container) {
    // May be null: the object then sinks without reporting to a container.
    m_container.Reset(container);
    return *this;
}
DefaultDestroyObject& DefaultDestroyObject::SetCopyOnSink(bool copy) {
    m_copyOnSink = copy;
    return *this;
}
DefaultDestroyObject& DefaultDestroyObject::SetAutoSink(bool autoSink) {
    m_autoSink = autoSink;
    return *this;
}
DefaultDestroyObject& DefaultDestroyObject::SetConfig(DestroyObjectConfig* config) {
    m_config.Reset(config);
    return *this;
}

}  // namespace Quellar::Scripts
