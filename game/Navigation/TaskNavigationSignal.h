// The request to fly the camera to a task's target.
#pragma once

#include <cstdint>

namespace Quellar::Scripts {

/// Fired by a task panel's navigation button with the task's ID.
struct TaskNavigationSignal {
    std::int32_t ID = 0;
};

}  // namespace Quellar::Scripts
