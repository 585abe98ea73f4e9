// One line of a task's main objective, with the objective entity's sprite inline.
#pragma once

#include <string>

#include "engine/base/Object.h"
#include "engine/ui/Text.h"
#include "framework/Animators/SetAnimator.h"
#include "game/Tasks/TaskData.h"

namespace Quellar::Scripts {

class EntitiesDatabase;
class TaskController;

/// Shows "Collect 5<sprite>" for a collect or kill objective and "Reach 3 level" for a reach objective.
class TaskObjectiveText : public Corvane::SetAnimator {
public:
    void InjectDependencies(engine::Container& container) override;
    /// Shows the context's first objective; a type other than collect, kill and reach shows the task's
    /// description, and a task without objectives is logged and leaves the text empty.
    void Initialize(const TaskContext& taskContext);

    /// The line for `objective` with its sprite at `spriteIndex` of the text's sprite sheet; throws
    /// `std::out_of_range` for an objective type other than collect, kill and reach.
    static std::string ToProgressString(const TaskObjectiveContext& objective, int spriteIndex);

    engine::Text* TextField() const { return m_text.Get(); }

    template <class V>
    void VisitFields(V& v) {
        Corvane::SetAnimator::VisitFields(v);
        v("m_text", m_text);
    }

private:
    engine::Ref<engine::Text> m_text;
    engine::Ref<TaskController> m_taskController;
    engine::Ref<const EntitiesDatabase> m_entitiesDatabase;
};

}  // namespace Quellar::Scripts
