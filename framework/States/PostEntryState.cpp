// The first state of a scene's flow.
#include "framework/States/PostEntryState.h"

#include <stdexcept>

#include "engine/anim/Animator.h"
#include "engine/anim/StateBehaviour.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/Application.h"
#include "engine/di/Container.h"
#include "engine/tween/TweenManager.h"
#include "framework/AssetLoading/AssetDatabase.h"
#include "framework/AssetLoading/AssetDatabaseConfig.h"
#include "framework/AssetLoading/INeedAssets.h"
#include "framework/States/StartupErrors.h"

namespace Corvane {
namespace {
constexpr int kTargetFrameRate = 120;
}  // namespace

void PostEntryState::InjectDependencies(engine::Container& container) {
    BaseGameState::InjectDependencies(container);
    DiContainer = &container;
    m_loaders.clear();
    for (INeedAssets* loader : container.ResolveAll<INeedAssets>()) {
        if (!dynamic_cast<engine::Object*>(loader)) {
            throw std::logic_error("PostEntryState: a bound INeedAssets must be an engine object to be held");
        }
        m_loaders.emplace_back(loader);
    }
    m_assetDatabaseConfig = container.TryResolve<AssetDatabaseConfig>();
}

void PostEntryState::OnStateEnter(engine::Animator& animator, const std::string& stateName) {
    BaseGameState::OnStateEnter(animator, stateName);
    // The handle is dropped on purpose: a failure of the entry goes to the bound `StartupErrors`, or is
    // reported as unobserved when there is none.
    Enter(animator.GetScene(), engine::Ref<engine::Animator>(animator));
}

engine::Task<void> PostEntryState::Enter(engine::Scene& scene, engine::Ref<engine::Animator> animator) {
    engine::Application::SetTargetFrameRate(kTargetFrameRate);
    engine::TweenManager::Of(scene).Defaults().UnscaledByDefault = true;
    std::exception_ptr failure;
    try {
        if (m_preloadAssets) {
            co_await LoadAssets();
            // The animator owns this behaviour: when it went away during the load, so did `this`.
            if (!animator) {
                co_return;
            }
            OnAssetsLoaded();
        }
        if (m_loadSdk) {
            LoadSdks();
        }
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        // `this` (and the container that injected it) is only there while the animator is.
        StartupErrors* errors = animator && DiContainer ? DiContainer->TryResolve<StartupErrors>() : nullptr;
        if (!errors) {
            std::rethrow_exception(failure);
        }
        errors->Report(failure);
    }
}

engine::Task<void> PostEntryState::LoadAssets() {
    if (!m_assetDatabaseConfig) {
        throw std::logic_error("PostEntryState: no AssetDatabaseConfig is bound in the container");
    }
    engine::AssetDatabase* loader = DiContainer ? DiContainer->TryResolve<engine::AssetDatabase>() : nullptr;
    if (!loader) {
        throw std::logic_error("PostEntryState: no engine::AssetDatabase is bound in the container");
    }
    // Copied before the first await: the loaders are called after it.
    const std::vector<engine::Ref<INeedAssets>> loaders = m_loaders;
    AssetDatabase assetDatabase(*loader);
    co_await assetDatabase.LoadAssets(m_assetDatabaseConfig->Groups());
    for (const engine::Ref<INeedAssets>& held : loaders) {
        // A loader destroyed (or on its way out) while the batch loaded is skipped.
        if (INeedAssets* needAssets = held.GetAlive()) {
            needAssets->LoadAssets(assetDatabase);
        }
    }
}

void RegisterPostEntryState(engine::StateBehaviourRegistry& behaviours) {
    if (!behaviours.Contains("PostEntryState")) {
        behaviours.Register<PostEntryState>("PostEntryState");
    }
}

}  // namespace Corvane
