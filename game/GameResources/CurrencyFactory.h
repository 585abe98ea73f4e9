// Makes the counted resource of a currency.
#pragma once

#include <cstdint>
#include <memory>

#include "framework/GameResources/IntGameResource.h"
#include "game/GameResources/CurrencyType.h"

namespace Quellar::Scripts {

/// Every currency is a plain whole-number counted resource; the type is not used.
class CurrencyFactory {
public:
    static std::unique_ptr<Corvane::IntGameResource> BuildNewCurrency(CurrencyType type) {
        return BuildCurrency(type, 0);
    }
    static std::unique_ptr<Corvane::IntGameResource> BuildCurrency(CurrencyType type,
                                                                   std::int32_t initialValue) {
        (void)type;
        return std::make_unique<Corvane::IntGameResource>(initialValue);
    }
};

}  // namespace Quellar::Scripts
