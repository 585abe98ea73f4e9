// Weighted random choice over a container of chance entries.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

#include "engine/base/Random.h"
#include "framework/Utils/ChanceSpawnable.h"
#include "framework/Utils/ComponentsContainer.h"

namespace Corvane {

/// Operations on a `ComponentsContainer` of `ChanceSpawnable` entries.
class ContainerExtensions {
public:
    template <class T>
    using ChanceContainer = ComponentsContainer<ChanceSpawnable<T>>;

    /// Turns weights into cumulative bounds: divides each by their sum, sorts ascending (equal weights
    /// keep their order) and makes each the running total, so the last ends at 1. With a sum of 0 the
    /// chances become not-a-number and `Random` finds nothing.
    template <class T>
    static void Normalize(ChanceContainer<T>& container) {
        float sum = 0.0f;
        for (const ChanceSpawnable<T>& entry : container.Objects()) {
            sum += entry.Chance;
        }
        for (ChanceSpawnable<T>& entry : container.Objects()) {
            entry.Chance /= sum;
        }
        container.Sort(ChanceComparer<T>());
        float total = 0.0f;
        for (ChanceSpawnable<T>& entry : container.Objects()) {
            total += entry.Chance;
            entry.Chance = total;
        }
    }

    /// Re-seeds the shared generator (`engine::Random::Shared()`) with the millisecond part (0 to 999)
    /// of the clock, which changes every later draw of it elsewhere too, then returns the `Object` of
    /// the first entry, in list order, whose `Chance` reaches a uniform draw from [0, 1]; nothing when
    /// none does. The entries must be normalised for this to be a weighted choice. Two calls within the
    /// same millisecond choose the same entry.
    template <class T>
    static std::optional<ContainerItem<T>> Random(const ChanceContainer<T>& container) {
        return Random(container, std::chrono::system_clock::now());
    }
    /// The same, with the clock read as `now`.
    template <class T>
    static std::optional<ContainerItem<T>> Random(const ChanceContainer<T>& container,
                                                  std::chrono::system_clock::time_point now) {
        const int64_t milliseconds =
            std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
        engine::Random& random = engine::Random::Shared();
        random.Seed(static_cast<uint64_t>((milliseconds % 1000 + 1000) % 1000));
        const float draw = random.Value();
        for (const ChanceSpawnable<T>& entry : container.Objects()) {
            if (entry.Chance >= draw) {
                return entry.Object;
            }
        }
        return std::nullopt;
    }
};

}  // namespace Corvane
