// The entity catalogue.
#include "game/Entities/EntitiesDatabase.h"

#include <stdexcept>

#include "engine/base/Log.h"

namespace Quellar::Scripts {

namespace {

// Answers sprite and currency look-ups for an entity group and id. OnLoaded indexes the authored
// entities by id, and the look-ups for entity groups read that index, so it must run first.
// GetSprite picks a sprite key by group and resolves it through SpriteByKey; misses found here go
// through Placeholder, which logs a warning and still returns a usable reference.
const SpriteInfo& EmptySprite() {
    static const SpriteInfo empty;
    return empty;
}

std::string GroupName(EntityGroup group) {
    const std::string* name = engine::EnumNamesOf<EntityGroup>().NameOf(static_cast<std::int64_t>(group));
    return name ? *name : std::to_string(static_cast<std::int32_t>(group));
}

}  // namespace

// The index holds copies, so a list set later through SetDestroyableObjects has no effect on
// look-ups until this runs again.
void EntitiesDatabase::OnLoaded() {
    m_entities.clear();
    for (const DestroyableObjectEntity& entity : m_destroyableObjects) {
        const auto [it, added] = m_entities.emplace(entity.ID, entity);
        if (!added) {
            // On a duplicate id, emplace keeps the earlier entry and returns it. Its name is
            // copied before the clear destroys that entry; the clear leaves no half-built index
            // behind the exception.
            const std::string first = it->second.Name;
            m_entities.clear();
            throw std::invalid_argument("two destroyable objects have the id " + std::to_string(entity.ID) +
                                        " ('" + first + "' and '" + entity.Name + "')");
        }
    }
}

const DestroyableObjectEntity* EntitiesDatabase::TryGetDestroyableEntity(int key) const {
    const auto it = m_entities.find(key);
    return it == m_entities.end() ? nullptr : &it->second;
}

const SpriteInfo& EntitiesDatabase::Placeholder(const std::string& why) const {
    engine::WriteLog(engine::LogChannel::Warning,
                     "[Quellar::Scripts::EntitiesDatabase] " + why + ": showing the placeholder");
    const SpriteDatabase* sprites = m_spriteDatabase.Get();
    // Without a sprite database the answer is one static empty sprite, so the reference stays
    // valid after the return.
    return sprites ? sprites->Placeholder() : EmptySprite();
}

const SpriteInfo& EntitiesDatabase::SpriteByKey(int key) const {
    const SpriteDatabase* sprites = m_spriteDatabase.Get();
    if (!sprites) {
        return Placeholder("No sprite database for the sprite " + std::to_string(key));
    }
    return sprites->GetSprite(key);
}

const SpriteInfo& EntitiesDatabase::GetSprite(EntityGroup group, int entityID) const {
    switch (group) {
        case EntityGroup::Currency: {
            const GameResourcesConfig* currencies = m_gameResourcesConfig.Get();
            const auto type = static_cast<CurrencyType>(entityID);
            // The order matters: the config is tested before it is used, and the id is known to be
            // a currency before its settings are looked up.
            if (!currencies || !IsCurrencyType(entityID) || !currencies->FindSettings(type) ||
                !currencies->GetSpriteDatabase()) {
                return Placeholder("No sprite for the currency " + std::to_string(entityID));
            }
            return currencies->GetSprite(type);
        }
        case EntityGroup::Level: {
            if (entityID <= 0) {
                return Placeholder("No sprite for the level " + std::to_string(entityID) +
                                   " (levels count from 1)");
            }
            if (m_levelSpriteIndices.empty()) {
                return Placeholder("No level sprites for the level " + std::to_string(entityID));
            }
            // With three entries, level 1 reads index 0 and level 3 index 2; level 7 gives index
            // 6, past the end, and gets the last entry. The checks above keep the subtraction from
            // wrapping to a huge index and back() from reading an empty list.
            const auto index = static_cast<std::size_t>(entityID - 1);
            return SpriteByKey(index < m_levelSpriteIndices.size() ? m_levelSpriteIndices[index]
                                                                   : m_levelSpriteIndices.back());
        }
        case EntityGroup::Rocket:
            return SpriteByKey(m_rocketSpriteIndex);
        case EntityGroup::Building:
            return SpriteByKey(m_buildTaskSpriteIndex);
        // Takes every group without its own case, so a newly added group is looked up among the
        // destroyable entities.
        default: {
            const DestroyableObjectEntity* entity = TryGetDestroyableEntity(entityID);
            if (!entity) {
                return Placeholder("No entity " + std::to_string(entityID) + " of the group " +
                                   GroupName(group));
            }
            return SpriteByKey(entity->SpriteID);
        }
    }
}

// Logs nothing on a miss, unlike GetSprite. An unknown id and an entity authored with Reserved
// give the same answer.
CurrencyType EntitiesDatabase::GetCurrency(EntityGroup group, int id) const {
    switch (group) {
        case EntityGroup::DestroyableObjects:
        case EntityGroup::Animals: {
            const DestroyableObjectEntity* entity = TryGetDestroyableEntity(id);
            return entity ? entity->CurrencyType : CurrencyType::Reserved;
        }
        case EntityGroup::Currency:
            return IsCurrencyType(id) ? static_cast<CurrencyType>(id) : CurrencyType::Reserved;
        default:
            return CurrencyType::Reserved;
    }
}

}  // namespace Quellar::Scripts
