// The objective record (target, progress and signal payload at once) and the task progress signal.
#pragma once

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
