// The exchange pairs the exchange panel offers and the price of one currency in another.
#pragma once

#include <vector>

#include "engine/assets/Asset.h"
#include "game/GameResources/CurrencyType.h"

namespace Quellar::Scripts {

/// One offer of the exchange panel: give one currency, get another.
struct ExchangePair {
    CurrencyType currencyTypeGive = CurrencyType::Reserved;
    CurrencyType currencyTypeGet = CurrencyType::Reserved;

    template <class V>
    void VisitFields(V& v) {
        v("currencyTypeGive", currencyTypeGive);
        v("currencyTypeGet", currencyTypeGet);
    }
};

/// A price in one currency, whole or with a fraction.
struct CurrencyWithCost {
    CurrencyType Type = CurrencyType::Reserved;
    bool isDecimal = false;
    int CostInt = 0;
    float CostFloat = 0.0f;

    template <class V>
    void VisitFields(V& v) {
        v("Type", Type);
        v("isDecimal", isDecimal);
        v("CostInt", CostInt);
        v("CostFloat", CostFloat);
    }
};

/// What one unit of `Want` costs in each currency of `Pay`.
struct Exchange {
    CurrencyType Want = CurrencyType::Reserved;
    std::vector<CurrencyWithCost> Pay;

    template <class V>
    void VisitFields(V& v) {
        v("Want", Want);
        v("Pay", Pay);
    }
};

class CostExchangeConfig : public engine::ConfigAsset {
public:
    std::vector<ExchangePair> ExchangePairs;
    std::vector<Exchange> ExchangeRate;

    /// The price of one unit of `wantType` in units of `payType`: the first `Pay` entry of that type in
    /// the first `Exchange` that wants `wantType` (`CostFloat` when decimal, else `CostInt`); 1 when
    /// either is missing.
    float GetCost(CurrencyType wantType, CurrencyType payType) const;

    template <class V>
    void VisitFields(V& v) {
        v("ExchangePairs", ExchangePairs);
        v("ExchangeRate", ExchangeRate);
    }
};

}  // namespace Quellar::Scripts
