// How fast the saucer works on each kind of entity.
#pragma once

#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/AssetRef.h"
#include "game/Entities/EntitiesDatabase.h"

namespace Quellar::Scripts {

struct WorkSpeed {
    /// Filled from the entity of the same id when the asset loads ("ID not found" when there is none).
    std::string Name;
    int ID = 0;
    float Speed = 1.0f;

    template <class V>
    void VisitFields(V& v) {
        v("Name", Name);
        v("ID", ID);
        v("Speed", Speed);
    }
};

class EntitiesWorkSpeed : public engine::ConfigAsset {
public:
    void OnLoaded() override;
    /// The speed of the first entry with that id, else 1.
    float GetWorkSpeed(int id) const;
    const std::vector<WorkSpeed>& WorkSpeeds() const { return workSpeeds; }

    EntitiesWorkSpeed& SetWorkSpeeds(std::vector<WorkSpeed> speeds) {
        workSpeeds = std::move(speeds);
        return *this;
    }

    template <class V>
    void VisitFields(V& v) {
        v("entitiesDatabase", entitiesDatabase);
        v("workSpeeds", workSpeeds);
    }

private:
    engine::AssetRef<EntitiesDatabase> entitiesDatabase;
    std::vector<WorkSpeed> workSpeeds;
};

}  // namespace Quellar::Scripts
