// The source of the player's score for a board.
#pragma once

#include <cstdint>

namespace Corvane {

/// Gives the player's current score for a board (`LeaderboardController::UpdateUserData`).
class ILeaderboardDataProvider {
public:
    virtual ~ILeaderboardDataProvider() = default;
    virtual std::int32_t GetData() = 0;
};

}  // namespace Corvane
