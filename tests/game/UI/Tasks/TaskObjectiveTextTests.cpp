// The one-line objective text of the zone task list.
#include "game/UI/Tasks/TaskObjectiveText.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace Quellar::Scripts {
namespace {

TEST(TaskObjectiveText, LinesByObjectiveType) {
    const struct {
        ObjectiveType Type;
        float Amount;
        std::int32_t Entity;
        const char* Line;
    } cases[] = {
        {ObjectiveType::Collect, 5.0f, 1, "Collect 5<sprite index=7>"},
        {ObjectiveType::Kill, 2.5f, 1, "Collect 2.5<sprite index=7>"},
        {ObjectiveType::Reach, 1.0f, 3, "Reach 3 level"},
    };
    // Whole amounts print without decimals, so 5.0 gives 5 while 2.5 stays 2.5. Kill shares the
    // Collect wording, and the 7 passed below becomes the sprite index. Reach ignores both amount
    // and sprite and prints the entity id, here 3.
    for (const auto& c : cases) {
        const TaskObjectiveContext objective{c.Type, EntityGroup::DestroyableObjects, c.Entity, c.Amount,
                                             ProgressSettings::Default()};
        EXPECT_EQ(TaskObjectiveText::ToProgressString(objective, 7), c.Line);
    }
    // A type without a line of its own throws instead of returning an empty string.
    const TaskObjectiveContext craft{ObjectiveType::Craft, EntityGroup::DestroyableObjects, 1, 1.0f,
                                     ProgressSettings::Default()};
    EXPECT_THROW(TaskObjectiveText::ToProgressString(craft, 0), std::out_of_range);
}

}  // namespace
}  // namespace Quellar::Scripts
