// The catalogue that turns an (entity group, entity id) pair into a name, a currency and a sprite.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/AssetRef.h"
#include "game/Entities/EntityGroup.h"
#include "game/Entities/SpriteDatabase.h"
#include "game/GameResources/CurrencyType.h"
#include "game/GameResources/GameResourcesConfig.h"

namespace Quellar::Scripts {

/// A kind of thing the saucer sinks: its name, id, sprite key and the currency it pays.
struct DestroyableObjectEntity {
    std::string Name;
    int ID = 0;
    int SpriteID = 0;
    Quellar::Scripts::CurrencyType CurrencyType = Quellar::Scripts::CurrencyType::Reserved;

    template <class V>
    void VisitFields(V& v) {
        v("Name", Name);
        v("ID", ID);
        v("SpriteID", SpriteID);
        v("CurrencyType", CurrencyType);
    }
};

/// Look-ups by id are built when the asset loads; two entities with one id refuse the file. A sprite
/// that cannot be found (an unknown id, a level id below 1, no level sprites, a missing sprite key or
/// currency entry) is logged and answered with the sprite database's placeholder, so a panel shows a
/// question mark instead of failing.
class EntitiesDatabase : public engine::ConfigAsset {
public:
    void OnLoaded() override;

    /// The entity of `key`, or null.
    const DestroyableObjectEntity* TryGetDestroyableEntity(int key) const;
    /// `Currency`: the currency's sprite; `Level`: the level's (id 1 the first entry, ids past the list
    /// the last); `Rocket`, `Building`: their authored keys; every other group: the entity's sprite.
    const SpriteInfo& GetSprite(EntityGroup group, int entityID) const;
    /// `DestroyableObjects`, `Animals`: the entity's currency (`Reserved` for an unknown id); `Currency`:
    /// the id itself (`Reserved` outside the enum); every other group: `Reserved`.
    CurrencyType GetCurrency(EntityGroup group, int id) const;

    const std::vector<DestroyableObjectEntity>& DestroyableObjectsList() const {
        return m_destroyableObjects;
    }
    const std::unordered_map<int, DestroyableObjectEntity>& DestroyableObjectEntities() const {
        return m_entities;
    }
    const SpriteDatabase* GetSpriteDatabase() const { return m_spriteDatabase.Get(); }

    EntitiesDatabase& SetSpriteDatabase(SpriteDatabase& database) {
        m_spriteDatabase.Bind(database);
        return *this;
    }
    EntitiesDatabase& SetGameResourcesConfig(GameResourcesConfig& config) {
        m_gameResourcesConfig.Bind(config);
        return *this;
    }
    EntitiesDatabase& SetDestroyableObjects(std::vector<DestroyableObjectEntity> entities) {
        m_destroyableObjects = std::move(entities);
        return *this;
    }
    EntitiesDatabase& SetSpriteIndices(int rocket, int buildTask, std::vector<int> levels) {
        m_rocketSpriteIndex = rocket;
        m_buildTaskSpriteIndex = buildTask;
        m_levelSpriteIndices = std::move(levels);
        return *this;
    }

    template <class V>
    void VisitFields(V& v) {
        v("m_spriteDatabase", m_spriteDatabase);
        v("m_destroyableObjects", m_destroyableObjects);
        v("m_gameResourcesConfig", m_gameResourcesConfig);
        v("m_rocketSpriteIndex", m_rocketSpriteIndex);
        v("m_buildTaskSpriteIndex", m_buildTaskSpriteIndex);
        v("m_levelSpriteIndices", m_levelSpriteIndices);
    }

private:
    const SpriteInfo& SpriteByKey(int key) const;
    const SpriteInfo& Placeholder(const std::string& why) const;

    engine::AssetRef<SpriteDatabase> m_spriteDatabase;
    std::vector<DestroyableObjectEntity> m_destroyableObjects;
    engine::AssetRef<GameResourcesConfig> m_gameResourcesConfig;
    int m_rocketSpriteIndex = 0;
    int m_buildTaskSpriteIndex = 0;
    std::vector<int> m_levelSpriteIndices;
    std::unordered_map<int, DestroyableObjectEntity> m_entities;
};

}  // namespace Quellar::Scripts
