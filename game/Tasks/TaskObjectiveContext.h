// The objective record (target, progress and signal payload at once) and the task progress signal.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/base/EnumNames.h"
#include "game/Entities/EntityGroup.h"

namespace Quellar::Scripts {

enum class ObjectiveType : std::int32_t {
    Collect = 0,
    Kill = 1,
    Reach = 2,
    Fix = 3,
    DeliveryAll = 4,
    Delivery = 5,
    Build = 6,
    Craft = 7,
    CompleteExpedition = 8,
};
QUELLAR_ENUM_NAMES(ObjectiveType, Collect, Kill, Reach, Fix, DeliveryAll, Delivery, Build, Craft,
                   CompleteExpedition)

enum class ValueRounding : std::int32_t { None = 0, Round = 1, Ceil = 2, Floor = 3, Percent = 4, Eps = 5 };
QUELLAR_ENUM_NAMES(ValueRounding, None, Round, Ceil, Floor, Percent, Eps)

/// How an objective's progress is shown. All zero (no rounding, no format, not animated) unless authored.
struct ProgressSettings {
    Quellar::Scripts::ValueRounding ValueRounding = Quellar::Scripts::ValueRounding::None;
    Quellar::Scripts::ValueRounding TargetRounding = Quellar::Scripts::ValueRounding::None;
    /// Composite format, `{0}` the value and `{1}` the target.
    std::string ProgressFormat;
    bool Animated = false;

    /// `value` as a whole number: `Round` halves to even, `Ceil`, `Floor`, `Eps` the ceiling when it lies
    /// within 0.05 above the value (else the floor); `None` and `Percent` truncate toward zero. Values
    /// beyond the 32-bit range saturate; NaN gives 0.
    static std::int32_t ApplyRound(float value, Quellar::Scripts::ValueRounding rounding);
    /// `ProgressFormat` with `{0}` the rounded value (with `Percent`, value / target clamped to [0, 1]
    /// times 100 as a decimal number) and `{1}` the rounded target. A placeholder may carry a fixed
    /// number format such as `{0:0.0}`. A `Percent` objective whose target is 0 shows 100 once the value
    /// has reached it and 0 before (never NaN or infinity).
    std::string Format(float value, float target) const;

    /// `Round`, `Round`, "{0}|{1}", not animated.
    static ProgressSettings Default() {
        return {Quellar::Scripts::ValueRounding::Round, Quellar::Scripts::ValueRounding::Round, "{0}|{1}",
                false};
    }

    template <class V>
    void VisitFields(V& v) {
        v("ValueRounding", ValueRounding);
        v("TargetRounding", TargetRounding);
        v("ProgressFormat", ProgressFormat);
        v("Animated", Animated);
    }
};

/// What an objective counts (the key `Type`, `EntityGroup`, `EntityID`) and an amount: the target in a
/// task's objective list, the progress in its status list, the increment in a signal.
struct TaskObjectiveContext {
    ObjectiveType Type = ObjectiveType::Collect;
    Quellar::Scripts::EntityGroup EntityGroup = Quellar::Scripts::EntityGroup::DestroyableObjects;
    std::int32_t EntityID = 0;
    float Amount = 0.0f;
    Quellar::Scripts::ProgressSettings ProgressSettings;

    /// The same key.
    bool IsTypeEqual(const TaskObjectiveContext& other) const {
        return Type == other.Type && EntityGroup == other.EntityGroup && EntityID == other.EntityID;
    }
    bool Equals(ObjectiveType type, Quellar::Scripts::EntityGroup group) const {
        return Type == type && EntityGroup == group;
    }
    bool Equals(ObjectiveType type, Quellar::Scripts::EntityGroup group, std::int32_t id) const {
        return Equals(type, group) && EntityID == id;
    }

    /// `ProgressSettings.Format(value, Amount)`.
    std::string FormatProgress(float value) const { return ProgressSettings.Format(value, Amount); }
    /// `Reach`: "Level {0}" with `EntityID`; `Kill`: "{value}|{Amount}" in shortest decimal form; any
    /// other type: `FormatProgress(value)`.
    std::string AutoFormatProgress(float value) const;
    /// For a (`Reach`, `Level`, N) objective, whose N counts levels from 1: the index N - 1 into a table
    /// of `count` levels. False (index 0) for another objective or an N outside 1..count.
    bool TryGetLevelIndex(std::size_t count, std::size_t& index) const;

    template <class V>
    void VisitFields(V& v) {
        v("Type", Type);
        v("EntityGroup", EntityGroup);
        v("EntityID", EntityID);
        v("Amount", Amount);
        v("ProgressSettings", ProgressSettings);
    }
};

/// Progress reported by game code: one objective record, copied in.
struct TaskEventSignal {
    TaskObjectiveContext Context;
};

}  // namespace Quellar::Scripts
