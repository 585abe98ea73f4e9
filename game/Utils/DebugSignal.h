// The debug panel's commands, sent as a signal to whoever handles them.
#pragma once

#include "engine/base/EnumNames.h"

namespace Quellar::Scripts {

enum class Command {
    AddResources = 0,
    ResetResources = 1,
    CompleteActiveTasks = 2,
    CompleteAllTasks = 3,
    NextLevel = 4,
    UpgradeAll = 5,
    ResetUpgrades = 6,
    ActivateBooster = 7,
    NextGameLevel = 8,
    FastBooster = 9,
};
QUELLAR_ENUM_NAMES(Command, AddResources, ResetResources, CompleteActiveTasks, CompleteAllTasks, NextLevel,
                   UpgradeAll, ResetUpgrades, ActivateBooster, NextGameLevel, FastBooster)

struct DebugSignal {
    Command DebugCommand = Command::AddResources;
};

}  // namespace Quellar::Scripts
