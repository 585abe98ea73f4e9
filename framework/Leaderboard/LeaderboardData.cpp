// The saved records of the offline leaderboards.
#include "framework/Leaderboard/LeaderboardData.h"

namespace Corvane {

std::vector<const UserData*> LeaderboardData::AllUsers() const {
    std::vector<const UserData*> users;
    users.reserve(FakeUsers.size() + 1);
    for (const UserData& rival : FakeUsers) {
        users.push_back(&rival);
    }
    users.push_back(&Player);
    return users;
}

}  // namespace Corvane
