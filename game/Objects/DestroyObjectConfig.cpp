// The rotation shake of a sinkable object.
#include "game/Objects/DestroyObjectConfig.h"

#include "engine/core/Transform.h"

namespace Quellar::Scripts {

engine::Tween ShakeCtx::Apply(engine::Transform& transform, float duration) const {
    engine::Tween tween = engine::Tweens::ShakeRotation(
        transform, duration, Strength, static_cast<float>(Vibrato), Randomness, FadeOut, Mode);
    tween.SetLoops(Loops, LoopType);
    return tween;
}

}  // namespace Quellar::Scripts
