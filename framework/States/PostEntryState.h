// The first state of a scene's flow: frame rate and tween defaults, the start-up asset batch, services.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/routine/Task.h"
#include "framework/States/BaseGameState.h"

namespace engine {
class Animator;
class Container;
class Scene;
class StateBehaviourRegistry;
}  // namespace engine

namespace Corvane {

class AssetDatabaseConfig;
class INeedAssets;

/// Entering the state (an awaited task on the main thread) sets the target frame rate to 120, makes new
/// tweens ignore the time scale, and then, when `m_preloadAssets` is set, awaits `LoadAssets()` and calls
/// `OnAssetsLoaded()`; then, when `m_loadSdk` is set, calls `LoadSdks()`. The enter callback returns at
/// the first await. A failure (the batch, or a loader) ends the entry there: nothing after it is called.
/// The error goes to the `StartupErrors` bound in the container or a parent (the executable binds one and
/// ends the run with it); without one it is logged as an unobserved task error.
///
/// Injection takes the container, every binding of `INeedAssets` (in `ResolveAll` order; each must be an
/// engine object, such as a component, so that it can be held through a handle) and the bound
/// `AssetDatabaseConfig`. Loading also needs the engine's `engine::AssetDatabase` bound in the container
/// or a parent.
class PostEntryState : public BaseGameState {
public:
    void InjectDependencies(engine::Container& container) override;
    /// Subclasses call the base first.
    void OnStateEnter(engine::Animator& animator, const std::string& stateName) override;

    /// Loads the labels of the config into a new `AssetDatabase` (not bound anywhere) and hands it to
    /// each loader in order; a loader's exception ends the loop there and fails the task.
    engine::Task<void> LoadAssets();

    void SetPreloadAssets(bool preload) { m_preloadAssets = preload; }
    void SetLoadSdk(bool loadSdk) { m_loadSdk = loadSdk; }

    engine::Ref<engine::Container> DiContainer;

protected:
    /// Starts the outside services; empty here.
    virtual void LoadSdks() {}
    /// Runs once the batch has loaded and every loader has taken its assets; empty here.
    virtual void OnAssetsLoaded() {}

    bool m_preloadAssets = true;
    bool m_loadSdk = true;
    /// Held through handles: a loader destroyed before the batch arrives is skipped.
    std::vector<engine::Ref<INeedAssets>> m_loaders;
    AssetDatabaseConfig* m_assetDatabaseConfig = nullptr;

private:
    engine::Task<void> Enter(engine::Scene& scene, engine::Ref<engine::Animator> animator);
};

/// Registers `PostEntryState` by name for authored state graphs (once; later calls do nothing).
void RegisterPostEntryState(engine::StateBehaviourRegistry& behaviours);

}  // namespace Corvane
