// The game's currencies and the amount record every cost, reward and payment is made of.
#pragma once

#include <cstdint>

#include "engine/data/EnumNames.h"

namespace Quellar::Scripts {

/// `Reserved` is no currency; the other twelve are what the player earns and spends.
enum class CurrencyType : std::int32_t {
    Reserved = 0,
    Money = 1,
    XP = 2,
    DNA = 3,
    Wood = 4,
    Wheat = 5,
    Steel = 6,
    Stone = 7,
    Vegetables = 8,
    Sunflower = 9,
    Corn = 10,
    Gear = 11,
    Bomb = 12,
};
QUELLAR_ENUM_NAMES(CurrencyType, Reserved, Money, XP, DNA, Wood, Wheat, Steel, Stone, Vegetables, Sunflower,
                   Corn, Gear, Bomb)

/// How many values `CurrencyType` has, `Reserved` included.
inline constexpr int kCurrencyTypeCount = 13;

/// True for a value of the enum (`Reserved` included).
constexpr bool IsCurrencyType(std::int64_t value) {
    return value >= 0 && value < kCurrencyTypeCount;
}

/// An amount of one currency: a cost, a reward, a payment.
struct CurrencyWithAmount {
    CurrencyType Type = CurrencyType::Reserved;
    std::int32_t Amount = 0;

    friend bool operator==(const CurrencyWithAmount&, const CurrencyWithAmount&) = default;

    template <class V>
    void VisitFields(V& v) {
        v("Type", Type);
        v("Amount", Amount);
    }
};

}  // namespace Quellar::Scripts
