// Remembering a container's state across visits to its level.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/base/Object.h"
#include "engine/core/Component.h"
#include "framework/Controllers/BaseController.h"
#include "framework/Utils/ComponentsContainer.h"
#include "game/Objects/ContainersData.h"
#include "game/Utils/Option.h"

namespace engine {
class SignalBus;
class Transform;
}  // namespace engine

namespace Quellar::Scripts {

class DestroyableObjectsContainer;
struct LevelData;

/// Keeps its container's state in a `ContainerSaveData` and calls its save callback on every change.
/// The record is the one held in the level record, so a change is there as soon as it happens. A
/// record restored as `Sinked` empties the container at once; any other saved state restores nothing.
class ContainerSave : public engine::Component {
public:
    void ConnectSaveCallback(std::function<void()> callback) { m_saveCallback = std::move(callback); }
    /// Some record: it becomes this save's record, and `Sinked` empties the container. A record of
    /// another kind (or an empty one) is logged as an error and treated as none. None: a new record of
    /// the container's current state, which this save owns until `ReleaseOwnedRecord` hands it over.
    void Initialize(const Option<Corvane::IGameSave*>& save);
    /// The record in use; null before `Initialize`.
    ContainerSaveData* Save() const { return m_data; }
    /// The record `Initialize` made (none was given or it was unusable), handed to the caller to keep
    /// in the level record; null when the record came from the level record.
    std::unique_ptr<ContainerSaveData> ReleaseOwnedRecord() { return std::move(m_ownedData); }
    std::int32_t ID() const { return m_uniqueID; }
    DestroyableObjectsContainer* Container() const { return m_container.Get(); }

    // Code-built saves.
    ContainerSave& SetContainer(DestroyableObjectsContainer* container);
    ContainerSave& SetID(std::int32_t id);

    void OnCreated() override;

    template <class V>
    void VisitFields(V& v) {
        v("m_container", m_container);
        v("m_uniqueID", m_uniqueID);
    }

private:
    /// Subscribes to the container's state once: at `Initialize` or at creation, whichever comes first,
    /// so that a level's restore is heard before the callback is connected and saves nothing.
    void Subscribe();
    void OnState(ContainerState state);

    engine::Ref<DestroyableObjectsContainer> m_container;
    std::int32_t m_uniqueID = 0;
    // The record inside the level record (or `m_ownedData`). The level controller keeps each level
    // record on the heap for as long as it lives and unloads the level before it goes.
    ContainerSaveData* m_data = nullptr;
    std::unique_ptr<ContainerSaveData> m_ownedData;
    std::function<void()> m_saveCallback;
    bool m_subscribed = false;
};

/// One per level container. Joins the level's `ContainerSave`s to the `ContainersData` of the level
/// record by ID (records of containers the level no longer has stay untouched), appends records for
/// new containers, and fires `SaveSignal` {`Containers`} once at load and on every state change.
class ContainerSaveController : public Corvane::BaseController {
public:
    using ContainerInterfaces = engine::AddInterfaces<Corvane::BaseController>;

    /// The record and the bus must outlive the controller; the bus may be null (nothing is fired).
    void Initialize(LevelData& levelData, engine::SignalBus* bus);
    void InitializeFromData();
    void Save();

    Corvane::ComponentsContainer<ContainerSave>& SavedContainers() { return m_savedContainers; }
    ContainerSaveController& SetSavedContainers(const std::vector<ContainerSave*>& saves);

    template <class V>
    void VisitFields(V& v) {
        BaseController::VisitFields(v);
        v("m_savedContainers", m_savedContainers);
        v("m_levelRoot", m_levelRoot);
    }

protected:
    void InjectDependencies(engine::Container& container) override;
    void Initialize() override;

private:
    Corvane::ComponentsContainer<ContainerSave> m_savedContainers;
    // Authored beside the list (the root the list was gathered under); nothing reads it at run time.
    engine::Ref<engine::Transform> m_levelRoot;
    // Both inside the level record; see `ContainerSave::m_data`.
    ContainersData* m_data = nullptr;
    LevelData* m_levelData = nullptr;
    // Owned by the scene container, which outlives every level.
    engine::SignalBus* m_bus = nullptr;
    bool m_initialized = false;
};

}  // namespace Quellar::Scripts
