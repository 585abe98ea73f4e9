// Registration of the leaderboard types that content names.
#include "engine/data/TypeRegistry.h"
#include "framework/Leaderboard/BaseLeaderboardElement.h"
#include "framework/Leaderboard/LeaderboardConfig.h"
#include "framework/Leaderboard/LeaderboardController.h"
#include "framework/Leaderboard/LeaderboardPanel.h"

namespace Corvane {

// Hands the leaderboard controller, config, base element and panel classes to the type registry,
// one call per class, so that content can name them; a new leaderboard class needs its own line
// here.
void RegisterLeaderboardTypes(engine::TypeRegistry& types) {
    types.Register<LeaderboardController>();
    types.Register<LeaderboardConfig>();
    types.Register<BaseLeaderboardElement>();
    types.Register<LeaderboardPanel>();
}

}  // namespace Corvane
