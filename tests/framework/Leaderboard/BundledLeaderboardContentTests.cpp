// The bundled leaderboard content loads: its boards and rival names.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/assets/AssetDatabase.h"
#include "engine/base/Log.h"
#include "engine/data/TypeRegistry.h"
#include "framework/Leaderboard/LeaderboardConfig.h"
#include "framework/Leaderboard/LeaderboardController.h"

namespace Corvane {
namespace {

// Loads the leaderboard config from the default content root and checks that its values fit
// together, so an edit of the content that breaks these rules fails here. The types are registered
// before the database uses them to load.
TEST(BundledLeaderboardContent, TheConfigNamesItsBoardsAndEnoughDistinctRivals) {
    engine::ScopedLogCapture log;
    engine::TypeRegistry types;
    RegisterLeaderboardTypes(types);
    engine::AssetDatabase assets(engine::AssetDatabase::DefaultRoot(), &types);

    const LeaderboardConfig& config = assets.Load<LeaderboardConfig>("configs/leaderboard_config");
    EXPECT_EQ(config.GetKeys(), (std::vector<std::string>{"Weekly", "AllTime"}));
    const std::set<std::string> names(config.GetNames().begin(), config.GetNames().end());
    EXPECT_EQ(names.size(), config.GetNames().size()) << "a nickname is listed twice";
    for (const std::string& key : config.GetKeys()) {
        const LeaderboardSettings& settings = config.GetSettings(key);
        // A board cannot have more rivals than there are names to give them.
        EXPECT_LE(static_cast<size_t>(settings.UsersCount), names.size()) << key;
        EXPECT_GT(settings.UpdateIntervalInMinutes, 0.0f) << key;
        // Strictly less, because the upper bound is exclusive: equal bounds would leave only the
        // lower value.
        EXPECT_LT(settings.FirstCreateMinPointsValue, settings.FirstCreateMaxPointsValue) << key;
        EXPECT_LT(settings.MinProgress, settings.MaxProgress) << key;
    }
}

}  // namespace
}  // namespace Corvane
