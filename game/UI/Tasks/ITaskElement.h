// The contract of one row of a task list.
#pragma once

#include "framework/Animators/AnimatorElement.h"
#include "game/Tasks/Task.h"
#include "game/Tasks/TaskData.h"

namespace Quellar::Scripts {

/// A row that shows one task, live or from a saved record.
class ITaskElement {
public:
    virtual ~ITaskElement() = default;
    /// The element that shows and hides the row; lists add it as their child.
    virtual Corvane::AnimatorElement& Target() = 0;
    /// Shows `task` and follows it while the row lives.
    virtual void Initialize(Task& task) = 0;
    /// Shows a saved record once; does nothing unless the row overrides it.
    virtual void InitializeByData(const TaskData& data) { (void)data; }
};

}  // namespace Quellar::Scripts
