// Exchange prices.
#include "game/GameResources/CostExchangeConfig.h"

namespace Quellar::Scripts {

// Finds a price by a nested linear search in authored order, first for the wanted currency and
// then for the paying one.
float CostExchangeConfig::GetCost(CurrencyType wantType, CurrencyType payType) const {
    for (const Exchange& exchange : ExchangeRate) {
        if (exchange.Want != wantType) {
            continue;
        }
        for (const CurrencyWithCost& pay : exchange.Pay) {
            if (pay.Type == payType) {
                return pay.isDecimal ? pay.CostFloat : static_cast<float>(pay.CostInt);
            }
        }
        // Ends the search: a later exchange for the same wanted currency is not consulted.
        return 1.0f;
    }
    return 1.0f;
}

}  // namespace Quellar::Scripts
