// The saved records of the offline leaderboards: users, boards and the whole set.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "framework/Saves/IGameSave.h"

namespace Corvane {

/// One row of a board: a generated rival or the player.
struct UserData {
    std::string UserName;
    std::int32_t Value = 0;

    template <class V>
    void VisitFields(V& v) {
        v("UserName", UserName);
        v("Value", Value);
    }
};

/// One board: its rivals and the player.
struct LeaderboardData {
    std::vector<UserData> FakeUsers;
    UserData Player;

    /// The rivals in list order, then the player; the pointers live while the board is unchanged.
    std::vector<const UserData*> AllUsers() const;

    template <class V>
    void VisitFields(V& v) {
        v("FakeUsers", FakeUsers);
        v("Player", Player);
    }
};

/// Every board by name, in creation order, and the local date and time of the last save, written as
/// "YYYY-MM-DDTHH:MM:SS.mmm+HH:MM" (the offset keeps a clock change between visits honest). Saved as
/// LeaderboardsData.save.
struct LeaderboardsData : IGameSave {
    engine::OrderedMap<std::string, LeaderboardData> Leaderboards;
    std::string LastAttendTime;

    template <class V>
    void VisitFields(V& v) {
        IGameSave::VisitFields(v);
        v("Leaderboards", Leaderboards);
        v("LastAttendTime", LastAttendTime);
    }
};

}  // namespace Corvane
