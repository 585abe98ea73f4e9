// Binds a saucer level's configuration and the saved player record into the saucer's own container.
#pragma once

#include "engine/base/Object.h"
#include "engine/core/Component.h"
#include "engine/di/Container.h"

namespace Quellar::Scripts {

class PlayerConfig;
struct PlayerData;

/// Added to the saucer's object (beside its `ObjectContext`) by the upgrade controller before the context
/// runs. Installing binds the config and then the record, each as that single instance under its own type
/// and its declared interfaces. The record belongs to the upgrade controller, the config to the assets.
class PlayerInstaller : public engine::Component, public engine::IInstaller {
public:
    PlayerInstaller() = default;
    PlayerInstaller(PlayerConfig& config, PlayerData& data) : m_playerConfig(&config), m_data(&data) {}

    void InstallBindings(engine::Container& container) override;

private:
    engine::Ref<PlayerConfig> m_playerConfig;
    // The record is a plain value owned by the upgrade controller, which outlives the saucer it spawns
    // (the saucer is a child of its spawn point in the same level); the pointer is only read while
    // installing.
    PlayerData* m_data = nullptr;
};

}  // namespace Quellar::Scripts
