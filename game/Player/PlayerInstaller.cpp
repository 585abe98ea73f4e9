// Binds a saucer level's configuration and the saved player record into the saucer's own container.
#include "game/Player/PlayerInstaller.h"

#include "game/Player/PlayerConfig.h"
#include "game/Upgrades/PlayerData.h"

namespace Quellar::Scripts {

void PlayerInstaller::InstallBindings(engine::Container& container) {
    if (PlayerConfig* config = m_playerConfig.Get()) {
        container.BindInstance(*config);
    }
    if (m_data) {
        container.BindInstance(*m_data);
    }
}

}  // namespace Quellar::Scripts
