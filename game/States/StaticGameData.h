// What the game knows for the whole run: whether the start-up assets are in, and the saved launch counter.
#pragma once

#include <cstdint>

#include "framework/Saves/IGameSave.h"

namespace Quellar::Scripts {

/// Static, main thread only. The launch counter is the saved record `Data` ("Data.save"), read and written
/// whole through the file store; a missing or unreadable save leaves the fresh record (0 launches).
class StaticGameData {
public:
    /// The saved launch counter.
    class Data : public Corvane::IGameSave {
    public:
        /// The number of completed start-ups; 0 on a fresh install.
        std::int32_t GameCount = 0;

        template <class V>
        void VisitFields(V& v) {
            Corvane::IGameSave::VisitFields(v);
            v("GameCount", GameCount);
        }
    };

    /// False at start; true once the start-up asset groups are loaded, and never false again in a run.
    static bool IsAssetsPreloaded();
    static void SetAssetsPreloaded();

    /// Replaces the record in memory by the saved one when there is one; otherwise keeps it.
    static void LoadData();
    static std::int32_t GameCount();
    /// Adds 1 and saves at once.
    static void IncrementGame();

    /// A fresh record and no preloaded assets (tests, and a second start-up in one process).
    static void ResetForTests();
};

}  // namespace Quellar::Scripts
