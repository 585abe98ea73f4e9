// The saved wallet.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "framework/Saves/IGameSave.h"

namespace Quellar::Scripts {

/// The amount of every currency, written whole to CurrenciesData.save. Keyed by the currency's name
/// ("Money"), so a saved name the game no longer knows is dropped on its own instead of refusing the
/// whole record.
struct CurrenciesData : Corvane::IGameSave {
    std::map<std::string, std::int32_t> Currencies;

    template <class V>
    void VisitFields(V& v) {
        IGameSave::VisitFields(v);
        v("Currencies", Currencies);
    }
};

}  // namespace Quellar::Scripts
