// A group of sinkable objects of one place.
#include "game/Objects/DestroyableObjectsContainer.h"

#include <cmath>

#include "engine/base/Convert.h"
#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"
#include "game/Controllers/SignalController.h"
#include "game/Objects/AutofillStaged.h"
#include "game/Tasks/TaskObjectiveContext.h"

namespace Quellar::Scripts {

void FireCollectStep(SignalController* signals, const DestroyableObjectContext& context, float percent,
                     std::int32_t total, float& progress) {
    if (progress >= 1.0f) {
        return;
    }
    const float step = 1.0f / (percent * static_cast<float>(total));
    // No objects or no share would make an endless or undefined amount: no task can use it.
    if (!std::isfinite(step) || step <= 0.0f) {
        return;
    }
    progress += step;
    engine::SignalBus* bus = signals ? signals->SignalBus() : nullptr;
    if (!bus) {
        return;
    }
    TaskEventSignal signal;
    signal.Context.Type = ObjectiveType::Collect;
    signal.Context.EntityGroup = context.EntityGroup;
    signal.Context.EntityID = context.EntityID;
    signal.Context.Amount = step;
    signal.Context.ProgressSettings = ProgressSettings{};
    bus->Fire(signal);
}

void DestroyableObjectsContainer::InjectDependencies(engine::Container& container) {
    Component::InjectDependencies(container);
    m_signalBus.Reset(container.TryResolve<SignalController>());
}

void DestroyableObjectsContainer::OnCreated() {
    // A level's containers are restored while the level is injected, before they are created: a count
    // settled then (an emptied container) stays.
    if (!m_counted) {
        m_activeObjects = TotalObjects();
        m_counted = true;
    }
    ApplyWait();
}

// Unlike `OnCreated`, this recounts even when a count was already settled, so a new list replaces
// a restored count.
void DestroyableObjectsContainer::CountObjects() {
    m_activeObjects = TotalObjects();
    m_counted = true;
    ApplyWait();
}

void DestroyableObjectsContainer::ApplyWait() {
    if (m_waitFor) {
        // Only the flag: the colliders stay on, so the beam still touches them.
        SetObjectsActive(false);
    }
}

void DestroyableObjectsContainer::SetObjectsActive(bool active) {
    for (const engine::Ref<DefaultDestroyObject>& object : m_objectsContainer.Objects()) {
        if (DefaultDestroyObject* alive = object.Get()) {
            alive->SetCanTrigger(active);
        }
    }
}

void DestroyableObjectsContainer::OnUpdate() {
    m_isWait = IsWait();
    if (!m_isWait && m_waitFor) {
        // The release happens once: dropping the reference means that objects regenerated in the
        // other container cannot lock this one again.
        SetObjectsActive(true);
        m_waitFor.Reset();
    }
}

bool DestroyableObjectsContainer::IsWait() const {
    const DestroyableObjectsContainer* other = m_waitFor.Get();
    if (!other) {
        return false;
    }
    // The product in single precision, rounded halves to even (0.35 × 10 gives 4, 0.35 × 30 gives 10).
    const float threshold = m_waitPercent * static_cast<float>(other->TotalObjects());
    // Strictly greater, so reaching the threshold ends the wait: with 10 objects at 0.35, 5
    // present still wait and 4 do not.
    return other->m_activeObjects > engine::RoundToInt(threshold);
}

float DestroyableObjectsContainer::Progress() const {
    const std::int32_t total = TotalObjects();
    if (total == 0) {
        return 0.0f;
    }
    return static_cast<float>(total - m_activeObjects) / static_cast<float>(total);
}

void DestroyableObjectsContainer::ApplyCount() {
    const std::int32_t total = TotalObjects();
    if (total == 0) {
        return;  // no objects: no share to speak of, the state and progress stay as they are
    }
    const float sunk = static_cast<float>(total - m_activeObjects) / static_cast<float>(total);
    // The exact comparison works because the numerator is an integer difference: with nothing sunk
    // it is 0, and 0 divided by the total is exactly 0. With 10 objects, 7 present give 0.3 and
    // `InProgress`.
    if (sunk == 0.0f) {
        m_state.SetValue(State::Filled);
    } else if (sunk > 0.0f && sunk < 1.0f) {
        m_state.SetValue(State::InProgress);
    } else if (sunk >= 1.0f) {
        m_state.SetValue(State::Sinked);
    }
    m_realSinkProgress.SetValue(sunk);
}

// Expects one call per sink, since the count is not tied to the identity of `object`. Only a
// copied body has to be hidden here; otherwise the body itself was handed to the saucer.
void DestroyableObjectsContainer::MarkAsUnactive(DefaultDestroyObject& object) {
    if (object.CopyOnSink()) {
        object.SetVisibility(false);
    }
    // Must come before `ApplyCount`, which reads the new count.
    --m_activeObjects;
    ApplyCount();
    FeedTasks();
}

// The signal carries the container's own group and identifier, not those of the object that was
// sunk. With a staged counter set, `m_taskSinkProgress` is left untouched.
void DestroyableObjectsContainer::FeedTasks() {
    const DestroyableObjectContext& context = m_destroyableEditorContext.ContainerContext;
    if (AutofillStaged* staged = m_autofillStaged.Get()) {
        staged->OnObjectSunk(context);
        return;
    }
    FireCollectStep(m_signalBus.Get(), context, m_taskPercent, TotalObjects(), m_taskSinkProgress);
}

// Restores the end state directly instead of counting down object by object, so no `Collect`
// signal is fired for objects that were sunk earlier.
void DestroyableObjectsContainer::MarkAsUnactiveAll() {
    if (m_objectsContainer.Count() == 0) {
        return;
    }
    for (const engine::Ref<DefaultDestroyObject>& object : m_objectsContainer.Objects()) {
        if (DefaultDestroyObject* alive = object.Get()) {
            alive->SetVisibility(false);
        }
    }
    m_activeObjects = 0;
    // Keeps a later `OnCreated` from counting the hidden objects as present again.
    m_counted = true;
    m_realSinkProgress.SetValue(1.0f);
    // A full task sum stops `FireCollectStep` at its first check, so objects that regenerate and
    // are sunk again do not feed the task a second time.
    m_taskSinkProgress = 1.0f;
    m_state.SetValue(State::Sinked);
}

// The task sum is not lowered: regeneration moves the state and progress back, but never takes
// away task steps. From 10 of 10 gone, one return gives 0.9 and `InProgress`.
void DestroyableObjectsContainer::MarkAsActive(DefaultDestroyObject& object) {
    object.SetVisibility(true);
    ++m_activeObjects;
    ApplyCount();
}

// Leaves the active flags alone, so a container that is waiting stays unsinkable whatever is
// passed here.
void DestroyableObjectsContainer::EnableColliderOfChildren(bool state) {
    for (const engine::Ref<DefaultDestroyObject>& object : m_objectsContainer.Objects()) {
        if (DefaultDestroyObject* alive = object.Get()) {
            alive->SetEnableTriggers(state);
        }
    }
}

void DestroyableObjectsContainer::SubscribeToState(
    std::function<void(DestroyableObjectsContainer&, State)> callback, engine::Component& owner) {
    if (!callback) {
        return;
    }
    // The callback holds a `Ref` rather than `this`, because the subscription lives as long as
    // `owner`, which may outlast the container.
    engine::Ref<DestroyableObjectsContainer> self(this);
    // The property delivers the current state at once, then each change.
    m_state
        .Subscribe([self, callback = std::move(callback)](const State& state) {
            if (DestroyableObjectsContainer* container = self.Get()) {
                callback(*container, state);
            }
        })
        .AddTo(owner);
}

DestroyableObjectsContainer& DestroyableObjectsContainer::SetObjects(
    const std::vector<DefaultDestroyObject*>& objects) {
    m_objectsContainer.From(objects);
    CountObjects();
    return *this;
}
DestroyableObjectsContainer& DestroyableObjectsContainer::SetContext(
    const DestroyableEditorContext& context) {
    m_destroyableEditorContext = context;
    return *this;
}
DestroyableObjectsContainer& DestroyableObjectsContainer::SetTaskPercent(float percent) {
    m_taskPercent = percent;
    return *this;
}
// Only stores the values. The flags are cleared by `ApplyWait`, which runs from `OnCreated` and
// `SetObjects`, so call this before them for the objects to start out locked.
DestroyableObjectsContainer& DestroyableObjectsContainer::SetWaitFor(DestroyableObjectsContainer* other,
                                                                     float percent) {
    m_waitFor.Reset(other);
    m_waitPercent = percent;
    return *this;
}
DestroyableObjectsContainer& DestroyableObjectsContainer::SetAutofillStaged(AutofillStaged* staged) {
    m_autofillStaged.Reset(staged);
    return *this;
}

}  // namespace Quellar::Scripts
