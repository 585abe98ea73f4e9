// A group of sinkable objects of one place: its count, progress, state and its share of the tasks.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/base/Object.h"
#include "engine/core/Component.h"
#include "engine/reactive/Property.h"
#include "engine/reactive/ReadOnlyProperty.h"
#include "framework/Utils/ComponentsContainer.h"
#include "game/Objects/ContainersData.h"
#include "game/Objects/DefaultDestroyObject.h"
#include "game/Objects/DestroyableObjectContext.h"

namespace Quellar::Scripts {

class AutofillStaged;
class SignalController;

/// What a container holds (`Context`) and what it is itself (`ContainerContext`, the group and
/// identifier of its `Collect` task signals).
struct DestroyableEditorContext {
    DestroyableObjectContext Context;
    DestroyableObjectContext ContainerContext;

    template <class V>
    void VisitFields(V& v) {
        v("Context", Context);
        v("ContainerContext", ContainerContext);
    }
};

/// Counts the objects of its list that are still present and derives `Progress` (the share gone) and
/// `State` from that count. Each sink feeds the tasks with a `Collect` signal of 1 / (`TaskPercent` ×
/// `TotalObjects`) until the sum has reached 1, so the task is full once that share of the objects is
/// gone (or it hands the sink to its `AutofillStaged`). A container that waits for another keeps its
/// objects unsinkable until the other one is down to round(`WaitPercent` × its total) present objects.
class DestroyableObjectsContainer : public engine::Component {
public:
    using State = ContainerState;

    void MarkAsUnactive(DefaultDestroyObject& object);
    /// Hides every object and counts the container as all sunk (a restored, emptied container).
    void MarkAsUnactiveAll();
    /// Shows `object` again and counts it back in.
    void MarkAsActive(DefaultDestroyObject& object);
    /// Switches the trigger colliders of every object.
    void EnableColliderOfChildren(bool state);
    /// Calls `callback` with the current state at once, then with every change while `owner` lives.
    void SubscribeToState(std::function<void(DestroyableObjectsContainer&, State)> callback,
                          engine::Component& owner);

    const DestroyableEditorContext& Context() const { return m_destroyableEditorContext; }
    Corvane::ComponentsContainer<DefaultDestroyObject>& ObjectsContainer() { return m_objectsContainer; }
    const Corvane::ComponentsContainer<DefaultDestroyObject>& ObjectsContainer() const {
        return m_objectsContainer;
    }
    std::int32_t TotalObjects() const { return static_cast<std::int32_t>(m_objectsContainer.Count()); }
    std::int32_t ActiveObjects() const { return m_activeObjects; }
    std::int32_t UnactiveObjects() const { return TotalObjects() - m_activeObjects; }
    /// The share of the objects gone, (total − active) / total; 0 for a container without objects.
    float Progress() const;
    bool IsWaiting() const { return m_isWait; }
    engine::ReadOnlyProperty<float> ReactiveProgress() const { return m_realSinkProgress.AsReadOnly(); }
    engine::ReadOnlyProperty<State> ReactiveState() const { return m_state.AsReadOnly(); }
    State CurrentState() const { return m_state.Value(); }
    float TaskSinkProgress() const { return m_taskSinkProgress; }
    float WaitPercent() const { return m_waitPercent; }
    float TaskPercent() const { return m_taskPercent; }

    // Code-built containers.
    /// Replaces the list and counts every object as present (as creation does).
    DestroyableObjectsContainer& SetObjects(const std::vector<DefaultDestroyObject*>& objects);
    DestroyableObjectsContainer& SetContext(const DestroyableEditorContext& context);
    DestroyableObjectsContainer& SetTaskPercent(float percent);
    DestroyableObjectsContainer& SetWaitFor(DestroyableObjectsContainer* other, float percent);
    DestroyableObjectsContainer& SetAutofillStaged(AutofillStaged* staged);

    void InjectDependencies(engine::Container& container) override;
    void OnCreated() override;
    void OnUpdate() override;

    template <class V>
    void VisitFields(V& v) {
        v("m_destroyableEditorContext", m_destroyableEditorContext);
        v("m_objectsContainer", m_objectsContainer);
        v("m_waitFor", m_waitFor);
        v("m_waitPercent", m_waitPercent);
        v("m_autofillStaged", m_autofillStaged);
        v("m_taskPercent", m_taskPercent);
    }

private:
    void CountObjects();
    void ApplyWait();
    bool IsWait() const;
    void SetObjectsActive(bool active);
    /// Writes the state and the progress that the present count gives.
    void ApplyCount();
    void FeedTasks();

    DestroyableEditorContext m_destroyableEditorContext;
    Corvane::ComponentsContainer<DefaultDestroyObject> m_objectsContainer;
    engine::Ref<DestroyableObjectsContainer> m_waitFor;
    float m_waitPercent = 0.35f;
    engine::Ref<AutofillStaged> m_autofillStaged;
    float m_taskPercent = 0.9f;
    engine::Ref<SignalController> m_signalBus;
    std::int32_t m_activeObjects = 0;
    bool m_counted = false;  // the present count is set (by creation, `SetObjects` or a restore)
    bool m_isWait = false;
    float m_taskSinkProgress = 0.0f;
    engine::Property<float> m_realSinkProgress{0.0f};
    engine::Property<State> m_state{State::Filled};
};

/// Fires one `Collect` step of a task feed shared by containers and staged counters: while `progress`
/// is below 1, adds 1 / (`percent` × `total`) to it and fires the signal for `context`'s group and
/// identifier. A step that is not a finite positive number (no objects, a zero share) fires nothing.
void FireCollectStep(SignalController* signals, const DestroyableObjectContext& context, float percent,
                     std::int32_t total, float& progress);

}  // namespace Quellar::Scripts
