// Remembering a container's state across visits to its level.
#include "game/Objects/ContainerSave.h"

#include <stdexcept>
#include <string>

#include "engine/base/Log.h"
#include "engine/base/TypeName.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"
#include "game/Controllers/SignalController.h"
#include "game/Levels/LevelData.h"
#include "game/Levels/SaveSignal.h"
#include "game/Objects/DestroyableObjectsContainer.h"

namespace Quellar::Scripts {

namespace {

// Carries container states between the live level and its level record. The controller matches
// each save component to a record by ID, lets the component restore from it or make a new one, and
// takes ownership of the new ones. Both sides then use the same record object: a state change is
// written straight into it and the callback makes the controller fire the save signal. Restoring
// comes first, connecting the callbacks second, and a single signal closes the load.
const engine::Color SavesColor{0.55f, 0.8f, 0.55f, 1.0f};

}  // namespace

void ContainerSave::OnCreated() {
    Subscribe();
}

void ContainerSave::Subscribe() {
    if (m_subscribed) {
        return;
    }
    DestroyableObjectsContainer* container = m_container.Get();
    // Leaves `m_subscribed` false, so a container set after creation is still picked up when
    // `Initialize` calls this again.
    if (!container) {
        return;
    }
    m_subscribed = true;
    engine::Ref<ContainerSave> self(this);
    container->SubscribeToState(
        [self](DestroyableObjectsContainer&, DestroyableObjectsContainer::State state) {
            if (ContainerSave* save = self.Get()) {
                save->OnState(state);
            }
        },
        *this);
}

void ContainerSave::OnState(ContainerState state) {
    if (!m_data) {
        return;  // not initialised: nothing to keep it in
    }
    // Written before the callback, so whoever the callback informs already finds the new state in
    // the record.
    m_data->State = state;
    if (m_saveCallback) {
        m_saveCallback();
    }
}

void ContainerSave::Initialize(const Option<Corvane::IGameSave*>& save) {
    // Comes before `m_data` is set, so `OnState` ignores the state delivered by the subscription.
    // With a saved `Sinked` (2) and a fresh container reporting `Filled` (0), the other order
    // would overwrite the 2 with 0 and the restore below would be skipped.
    Subscribe();
    DestroyableObjectsContainer* container = m_container.Get();
    Corvane::IGameSave* given = nullptr;
    ContainerSaveData* record = nullptr;
    if (save.IsSome(given)) {
        // A null pointer casts to null, so an empty record takes the same path as one of another
        // kind: logged here, then replaced below.
        record = dynamic_cast<ContainerSaveData*>(given);
        if (!record) {
            engine::WriteLog(
                engine::LogChannel::Error,
                "[" + engine::TypeNameOf<ContainerSave>().Full + "] '" + GetObject().Name() + "' (ID " +
                    std::to_string(m_uniqueID) +
                    "): the saved record is not a container's record; the container starts anew");
        }
    }
    if (record) {
        m_ownedData.reset();
        m_data = record;
        // `m_data` is set by now, so a state reported while emptying lands in this record. A saved
        // `InProgress` leaves the container as built, and the record keeps that value until the
        // next reported change.
        if (m_data->State == ContainerState::Sinked && container) {
            container->MarkAsUnactiveAll();
        }
        return;
    }
    m_ownedData = std::make_unique<ContainerSaveData>();
    m_ownedData->State = container ? container->CurrentState() : ContainerState::Filled;
    m_data = m_ownedData.get();
}

ContainerSave& ContainerSave::SetContainer(DestroyableObjectsContainer* container) {
    m_container.Reset(container);
    return *this;
}
ContainerSave& ContainerSave::SetID(std::int32_t id) {
    m_uniqueID = id;
    return *this;
}

void ContainerSaveController::InjectDependencies(engine::Container& container) {
    BaseController::InjectDependencies(container);
    m_levelData = container.TryResolve<LevelData>();
    // The signal controller's bus is preferred; the bus bound directly in the container is used
    // when there is no such controller.
    const SignalController* signals = container.TryResolve<SignalController>();
    m_bus = signals ? signals->SignalBus() : container.TryResolve<engine::SignalBus>();
}

void ContainerSaveController::Initialize() {
    BaseController::Initialize();
    if (!m_levelData) {
        Log("No LevelData is bound in the level's container: the containers are not saved", SavesColor,
            Corvane::LogLevel::Warning);
        return;
    }
    Initialize(*m_levelData, m_bus);
}

void ContainerSaveController::Initialize(LevelData& levelData, engine::SignalBus* bus) {
    // A second join is a caller's error and throws, before any record or callback is touched.
    if (m_initialized) {
        throw std::logic_error("ContainerSaveController::Initialize: the containers are joined already");
    }
    m_initialized = true;
    m_levelData = &levelData;
    m_data = &levelData.ContainersData;
    // Runs before the callbacks are connected, so restoring ten containers does not fire ten save
    // signals; the `Save` at the end fires one for all of them.
    InitializeFromData();
    m_bus = bus;
    engine::Ref<ContainerSaveController> self(this);
    for (const engine::Ref<ContainerSave>& item : m_savedContainers.Objects()) {
        if (ContainerSave* save = item.Get()) {
            save->ConnectSaveCallback([self] {
                if (ContainerSaveController* controller = self.Get()) {
                    controller->Save();
                }
            });
        }
    }
    Save();
}

void ContainerSaveController::InitializeFromData() {
    if (!m_data) {
        return;
    }
    for (const engine::Ref<ContainerSave>& item : m_savedContainers.Objects()) {
        ContainerSave* save = item.Get();
        if (!save) {
            continue;
        }
        ContainerData* found = nullptr;
        // The first record with the ID wins. IDs have to be unique within a level: two saves with
        // one ID would end up writing to the same record.
        for (ContainerData& data : m_data->Datas) {
            if (data.ID == save->ID()) {
                found = &data;
                break;
            }
        }
        if (found && !found->Data) {
            engine::WriteLog(engine::LogChannel::Error,
                             "[" + engine::TypeNameOf<ContainerSaveController>().Full +
                                 "] The saved record of container " + std::to_string(save->ID()) +
                                 " is empty; the container starts anew");
        }
        if (found) {
            save->Initialize(Option<Corvane::IGameSave*>::Some(found->Data.get()));
        } else {
            save->Initialize(Option<Corvane::IGameSave*>::None());
        }
        // A new record, or one made in place of an unusable one: it is kept in the level record.
        if (std::unique_ptr<ContainerSaveData> made = save->ReleaseOwnedRecord()) {
            if (found) {
                found->Data = std::move(made);
            } else {
                ContainerData entry;
                entry.ID = save->ID();
                entry.Data = std::move(made);
                m_data->Datas.push_back(std::move(entry));
            }
        }
    }
}

void ContainerSaveController::Save() {
    // Without a bus, or with one that does not declare the signal, nothing is fired; the records
    // are up to date all the same.
    if (m_bus && m_bus->IsDeclared<SaveSignal>()) {
        m_bus->Fire(SaveSignal{SaveSignal::Type::Containers});
    }
}

// Belongs before `Initialize`, which restores the listed saves and connects their callbacks once.
ContainerSaveController& ContainerSaveController::SetSavedContainers(
    const std::vector<ContainerSave*>& saves) {
    m_savedContainers.From(saves);
    return *this;
}

}  // namespace Quellar::Scripts
