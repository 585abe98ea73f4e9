// Start-up registration of the engine's authored types and file kinds.
#include "engine/Registration.h"

#include "engine/base/AnimationCurve.h"
#include "engine/anim/AnimationRegistration.h"
#include "engine/base/Gradient.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/TemplateSpawner.h"
#include "engine/audio/AudioRegistration.h"
#include "engine/data/TypeRegistry.h"
#include "engine/di/Context.h"
#include "engine/physics/PhysicsRegistration.h"
#include "engine/render/RenderRegistration.h"
#include "engine/ui/UiEventSystem.h"
#include "engine/ui/UiRegistration.h"

namespace engine {

// Types registered one by one here stand beside the groups, each of which is kept in its own
// part's function. A new animation component therefore belongs in `RegisterAnimationTypes`, not in
// this list.
void RegisterEngineTypes(TypeRegistry& types) {
    types.Register<SceneContext>();
    types.Register<ObjectContext>();
    types.Register<TemplateSpawner>();
    types.Register<AnimationCurve>();
    types.Register<Gradient>();
    RegisterAnimationTypes(types);
    RegisterAudioTypes(types);
    RegisterUiTypes(types);
    RegisterRenderTypes(types);
    RegisterPhysicsTypes(types);
    types.Register<UiEventSystem>();
}

// Fills only the given database and is independent of the type registration above. Physics adds
// types there but no file kind here.
void RegisterEngineLoaders(AssetDatabase& assets) {
    RegisterAnimationLoaders(assets);
    RegisterAudioClipLoader(assets);
    RegisterUiLoaders(assets);
    RegisterRenderLoaders(assets);
}

}  // namespace engine
