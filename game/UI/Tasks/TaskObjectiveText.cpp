// One line of a task's main objective.
#include "game/UI/Tasks/TaskObjectiveText.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/base/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Container.h"
#include "engine/render/RenderAssets.h"
#include "game/Entities/EntitiesDatabase.h"
#include "game/Tasks/TaskController.h"

namespace Quellar::Scripts {

// Fills one text line from a task context. Injection resolves the entity database, and Initialize
// uses it to attach the sprite sheet and find the sprite index before ToProgressString builds the
// line. Without the database the line is still written, with index 0 and the sheet the text
// already had. Nothing is subscribed, so the line changes only when Initialize is called again.
void TaskObjectiveText::InjectDependencies(engine::Container& container) {
    Corvane::SetAnimator::InjectDependencies(container);
    m_taskController.Reset(container.TryResolve<TaskController>());
    m_entitiesDatabase.Reset(container.TryResolve<EntitiesDatabase>());
}

// Collect and kill share one wording: an Amount of 5 with sprite index 2 gives "Collect 5<sprite
// index=2>". Reach uses EntityID as the level number and ignores the sprite index.
std::string TaskObjectiveText::ToProgressString(const TaskObjectiveContext& objective, int spriteIndex) {
    switch (objective.Type) {
        case ObjectiveType::Collect:
        case ObjectiveType::Kill:
            return fmt::format("Collect {0}<sprite index={1}>", objective.Amount, spriteIndex);
        case ObjectiveType::Reach:
            return fmt::format("Reach {0} level", objective.EntityID);
        default:
            throw std::out_of_range(
                fmt::format("no objective line for the objective type {}", static_cast<int>(objective.Type)));
    }
}

void TaskObjectiveText::Initialize(const TaskContext& taskContext) {
    engine::Text* text = m_text.Get();
    if (!text) {
        return;
    }
    if (taskContext.Objectives().empty()) {
        engine::WriteLog(engine::LogChannel::Error,
                         fmt::format("TaskObjectiveText: the task {} has no objective", taskContext.ID));
        // Clears the line so that a text used before does not keep showing the previous task.
        text->SetText("");
        return;
    }
    const TaskObjectiveContext& objective = taskContext.Objectives().front();
    int spriteIndex = 0;
    if (const EntitiesDatabase* entities = m_entitiesDatabase.Get()) {
        const SpriteInfo& sprite = entities->GetSprite(objective.EntityGroup, objective.EntityID);
        if (const engine::SpriteSheetAsset* sheet = sprite.SpriteAsset.Get()) {
            // The index in the sprite tag counts within this sheet, so sheet and index are taken
            // from the same SpriteInfo.
            text->SetSpriteSheet(sheet->Sprites());
        }
        spriteIndex = sprite.SpriteAssetIndex;
    }
    // Lists the kinds ToProgressString accepts, so its out_of_range exception is not reached from
    // here. A kind added there must be added here too, or it will show the description.
    switch (objective.Type) {
        case ObjectiveType::Collect:
        case ObjectiveType::Kill:
        case ObjectiveType::Reach:
            text->SetText(ToProgressString(objective, spriteIndex));
            break;
        default:
            // A site to build or a rocket to fix has no count to collect: its line is the task's own words.
            text->SetText(taskContext.Metadata.Description);
            break;
    }
}

}  // namespace Quellar::Scripts
