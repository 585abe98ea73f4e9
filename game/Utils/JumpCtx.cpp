// Jump tweens from authored settings.
#include "game/Utils/JumpCtx.h"

#include "engine/tween/Tweens.h"

namespace Quellar::Scripts {

// Picks the local or world tween by `local` and feeds both the same stored settings, so only the
// space of EndPosition differs.
engine::Tween JumpCtx::Apply(engine::Transform& transform, float duration, bool local) const {
    return local ? engine::Tweens::LocalJump(transform, EndPosition, JumpPower, NumJumps, duration, false)
                 : engine::Tweens::Jump(transform, EndPosition, JumpPower, NumJumps, duration, false);
}

}  // namespace Quellar::Scripts
