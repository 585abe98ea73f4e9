// Registration of the animators that content names.
#include "framework/Animators/AnimatorsRegistration.h"

#include "framework/Animators/AnchorsUIAnimator.h"
#include "framework/Animators/FadeUIAnimator.h"
#include "framework/Animators/MoveUIAnimator.h"
#include "framework/Animators/RotateUIAnimator.h"
#include "framework/Animators/ScaleUIAnimator.h"
#include "framework/Animators/SizeDeltaUIAnimator.h"
#include "framework/Animators/ConformSizeDeltaUIAnimator.h"
#include "framework/Animators/ImageFadeAnimator.h"
#include "framework/Animators/JumpAnimator.h"
#include "framework/Animators/LocalMoveAnimator.h"
#include "framework/Animators/MaterialColorAnimator.h"
#include "framework/Animators/MoveAnimator.h"
#include "framework/Animators/MoveRectAnimator.h"
#include "framework/Animators/MoveTargetAnimator.h"
#include "framework/Animators/ParticlesAnimator.h"
#include "framework/Animators/ParticlesPlayAnimator.h"
#include "framework/Animators/QueueAnimator.h"
#include "framework/Animators/RectJumpAnimator.h"
#include "framework/Animators/RectMoveAnimator.h"
#include "framework/Animators/RectSizeDeltaAnimator.h"
#include "framework/Animators/RepeatLocalMoveAnimator.h"
#include "framework/Animators/RepeatRectMove.h"
#include "framework/Animators/RepeatRotateAnimator.h"
#include "framework/Animators/RepeatScaleAnimator.h"
#include "framework/Animators/ReverseBehaviourAnimator.h"
#include "framework/Animators/RotateAnimator.h"
#include "framework/Animators/ScaleAnimator.h"
#include "framework/Animators/SetActiveAnimator.h"
#include "framework/Animators/SetAnimator.h"
#include "framework/Animators/ShaderPropertyAnimator.h"
#include "framework/Animators/ShakeAnimator.h"
#include "framework/Animators/SpawnAnimator.h"
#include "framework/Animators/SpriteChangeAnimator.h"
#include "framework/Animators/TextColorAnimator.h"

#include <string>

#include "engine/base/NamedMethods.h"
#include "engine/base/TypeName.h"
#include "engine/data/TypeRegistry.h"
#include "framework/Animators/QueueAnimator.h"
#include "framework/Animators/ReverseBehaviourAnimator.h"
#include "framework/Animators/SetAnimator.h"

namespace Corvane {

namespace {

/// Registers `T` and its paramless operations.
template <class T>
void RegisterAnimator(engine::TypeRegistry& types) {
    // The type goes into the registry passed in, while the methods below go to the process-wide
    // NamedMethods table. `T` must derive from BaseAnimator, because the registered method
    // pointers are members of that class.
    types.Register<T>();
    // Entries are keyed by the short type name, so a method registered for one class does not
    // serve another and each class needs its own call. The four pointers name virtual methods, so
    // an override in `T` is what runs.
    RegisterParamlessMethods<T>();
}

}  // namespace

// Fills the registry in two groups. The first goes through RegisterAnimator and gets a type entry
// plus the four paramless methods; the second, from RepeatLocalMoveAnimator on, gets a type entry
// alone. The list is written out by hand, so a new animator needs its own line, in a group that
// its base class allows.
void RegisterAnimatorTypes(engine::TypeRegistry& types) {
    RegisterAnimator<BaseAnimator>(types);
    RegisterAnimator<SetAnimator>(types);
    RegisterAnimator<QueueAnimator>(types);
    RegisterAnimator<ReverseBehaviourAnimator>(types);
    RegisterAnimator<AnchorsUIAnimator>(types);
    // Belongs to this group despite the UI in its name: it derives from BaseAnimator, unlike the
    // canvas animators built on BaseUIAnimator.
    RegisterAnimator<ConformSizeDeltaUIAnimator>(types);
    RegisterAnimator<ImageFadeAnimator>(types);
    RegisterAnimator<JumpAnimator>(types);
    RegisterAnimator<LocalMoveAnimator>(types);
    RegisterAnimator<MaterialColorAnimator>(types);
    RegisterAnimator<MoveAnimator>(types);
    RegisterAnimator<MoveRectAnimator>(types);
    RegisterAnimator<MoveTargetAnimator>(types);
    RegisterAnimator<ParticlesAnimator>(types);
    RegisterAnimator<ParticlesPlayAnimator>(types);
    RegisterAnimator<RectJumpAnimator>(types);
    RegisterAnimator<RectMoveAnimator>(types);
    RegisterAnimator<RepeatRotateAnimator>(types);
    RegisterAnimator<RepeatScaleAnimator>(types);
    RegisterAnimator<RotateAnimator>(types);
    RegisterAnimator<ScaleAnimator>(types);
    RegisterAnimator<SetActiveAnimator>(types);
    RegisterAnimator<ShaderPropertyAnimator>(types);
    RegisterAnimator<ShakeAnimator>(types);
    RegisterAnimator<RectSizeDeltaAnimator>(types);
    RegisterAnimator<SpawnAnimator>(types);
    RegisterAnimator<TextColorAnimator>(types);
    // From here on only the type is registered, so this function gives these classes no
    // ShowParamless or similar name for event lists to call.
    types.Register<RepeatLocalMoveAnimator>();
    types.Register<RepeatRectMove>();
    types.Register<SpriteChangeAnimator>();
    // BaseUIAnimator derives from UIElement rather than BaseAnimator and declares no paramless
    // methods, so RegisterAnimator could not take it or FadeUIAnimator.
    types.Register<BaseUIAnimator>();
    types.Register<FadeUIAnimator>();
    types.Register<MoveUIAnimator>();
    types.Register<RotateUIAnimator>();
    types.Register<ScaleUIAnimator>();
    types.Register<SizeDeltaUIAnimator>();
}

}  // namespace Corvane
