// The aggregate store: several saved records kept in one file, GameData.save.
#pragma once

#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/data/TypeRegistry.h"
#include "framework/Controllers/BaseController.h"
#include "framework/Saves/IGameSave.h"

namespace Corvane {

/// Keeps records of any registered `IGameSave` types in one aggregate record, read once at injection
/// and written whole (through `GameSave`) on every add and every successful remove. Look-ups take the
/// first record of a type; nothing stops two of one type from being added.
class SaveController : public BaseController {
public:
    using ContainerInterfaces = engine::AddInterfaces<BaseController>;

    /// The aggregate record. Each entry is written with its type name, so every type in it must be
    /// registered with `engine::TypeRegistry::Default()` as an `IGameSave`.
    struct GameData : IGameSave {
        std::vector<std::unique_ptr<IGameSave>> Saves;

        template <class V>
        void VisitFields(V& v) {
            IGameSave::VisitFields(v);
            v("Saves", Saves);
        }
    };

    /// The first record of type `T` (or derived from it) in the aggregate, in `save`; false (and `save`
    /// null) when there is none. The pointer lives until the aggregate next changes.
    template <class T>
    bool TryGetSave(T*& save) {
        save = nullptr;
        for (const std::unique_ptr<IGameSave>& entry : GameGameData.Saves) {
            if (auto* typed = dynamic_cast<T*>(entry.get())) {
                save = typed;
                return true;
            }
        }
        return false;
    }

    /// Appends `save` (a second record of a type goes beside the first) and writes the aggregate.
    template <class T>
    void AddSave(std::unique_ptr<T> save) {
        static_assert(std::is_base_of_v<IGameSave, T>, "a record kept by SaveController is an IGameSave");
        if (!save) {
            throw std::invalid_argument("SaveController::AddSave: the record is null");
        }
        GameGameData.Saves.push_back(std::move(save));
        Save();
    }

    /// Removes the first record of type `T` (the argument selects only the type) and writes the
    /// aggregate; false, without writing, when there is none.
    template <class T>
    bool RemoveSave(const T& save) {
        (void)save;
        for (auto it = GameGameData.Saves.begin(); it != GameGameData.Saves.end(); ++it) {
            if (dynamic_cast<const T*>(it->get()) != nullptr) {
                GameGameData.Saves.erase(it);
                Save();
                return true;
            }
        }
        return false;
    }

    /// Writes the aggregate to GameData.save.
    virtual void Save();

    /// The aggregate in memory.
    GameData GameGameData;

    template <class V>
    void VisitFields(V& v) {
        BaseController::VisitFields(v);
    }

protected:
    /// Logs "Initialize", then reads GameData.save (a fresh empty aggregate when it is missing or broken).
    void Initialize() override;
};

/// Registers the saves folder's types that content names (`SaveController`).
void RegisterSaveTypes(engine::TypeRegistry& types);

}  // namespace Corvane
