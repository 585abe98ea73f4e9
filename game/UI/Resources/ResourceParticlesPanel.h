// Reward particles that fly from a point to a currency's HUD counter and credit the currency.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/base/Object.h"
#include "engine/reactive/Event.h"
#include "engine/routine/Routine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiParticleAttractor.h"
#include "engine/ui/UiParticleHost.h"
#include "engine/ui/UiParticleSystem.h"
#include "framework/UI/UIPanel.h"
#include "game/GameResources/CurrencyType.h"
#include "game/UI/Resources/IHasResources.h"

namespace Corvane {
class UIController;
}

namespace Quellar::Scripts {

class GameResourcesConfig;
class GameResourcesController;

/// Emits `count` particles of a currency's sprite one by one and pulls them to the attractor.
///
/// With a HUD counter (`AutoEmit` found one, or one given) the whole reward is credited as the particles
/// start and the counter is held: each arrival raises the shown number by one share, and the last
/// releases the counter, which scrolls to the true amount. Without one, each arrival credits one share
/// and the last also the remainder, so the credited sum is always the total. After the last arrival the
/// counter is released, `OnAllAttracted` is raised and the panel hides. A count of 0 does all of that at
/// once (the whole reward credited); a panel destroyed early releases its counter and credits what is
/// left, so no reward is lost and no counter stays held.
class ResourceParticlesPanel : public Corvane::UIPanel {
public:
    using Callback = std::function<void()>;

    /// How many particles a reward of `amount` flies with: the amount, at least 1 and at most 50.
    static std::int32_t ParticlesFor(std::int32_t amount);
    /// Flies each of `rewards` to its HUD counter in a panel of its own (which credits it), `onComplete`
    /// running when each panel's particles have all arrived. A reward whose panel cannot open is logged as
    /// an error ("<what> cannot fly"), credited to `wallet` at once, and `onComplete` runs for it all the
    /// same.
    static void FlyRewards(Corvane::UIController* ui, GameResourcesController* wallet,
                           const std::vector<CurrencyWithAmount>& rewards, const Callback& onComplete,
                           const std::string& what);

    void InjectDependencies(engine::Container& container) override;
    void OnInjected() override { Initialize(); }
    /// Seeds the particle systems with one random draw in [0, 100000), takes the attractor's arrivals
    /// and switches the attractor off until an emission pulls.
    void Initialize();
    void OnDestroyed() override;

    /// Puts the emitter at the canvas place of the world point `position` (through the main camera).
    void SetFrom(const glm::vec3& position);
    /// Puts the emitter at the canvas point `position` (world space of the canvas).
    void SetFromCanvas(const glm::vec3& position);
    /// Puts the destination at the canvas point `position`.
    void SetPositions(const glm::vec3& position);

    /// Flies to the counter of `type` in the first open panel that has one, else to the authored
    /// destination, crediting `totalReward` in `particlesCount` particles.
    void AutoEmit(CurrencyType type, std::int32_t totalReward, std::int32_t particlesCount);
    /// Without a counter: each arrival credits one share (the last also the remainder).
    void EmitParticles(CurrencyType type, std::int32_t totalReward, std::int32_t particlesCount,
                       Callback callback, float attractDelay);
    /// With the counter `scroller`: credits the whole reward now and holds the counter until the last
    /// arrival.
    void EmitParticles(const ScrollerHandle& scroller, CurrencyType type, std::int32_t totalReward,
                       std::int32_t particlesCount, Callback callback, float attractDelay);
    /// Emits `particlesCount` particles (a random 0.01 to 0.05 s apart) and pulls them after
    /// `attractDelay` seconds; `callback` runs on every arrival.
    void EmitParticles(std::int32_t particlesCount, Callback callback, float attractDelay);

    engine::Event<>& OnAllAttracted() { return m_onAllAttracted; }
    engine::Event<>& OnLastParticleEmit() { return m_onLastParticleEmit; }

    std::int32_t Attracted() const { return m_attracted; }
    std::int32_t ParticlesCount() const { return m_particlesCount; }
    std::int32_t RewardPerParticle() const { return m_rewardPerParticle; }
    std::int32_t TotalReward() const { return m_totalReward; }
    bool IsHoldingCounter() const { return m_holding; }
    engine::UiParticleHost* ParticleHost() const { return m_particleHost.Get(); }
    engine::RectTransform* EmitterRect() const { return m_particlesRect.Get(); }
    engine::RectTransform* AttractorRect() const { return m_particlesAttractorRect.Get(); }

    template <class V>
    void VisitFields(V& v) {
        Corvane::UIPanel::VisitFields(v);
        v("m_particlesRect", m_particlesRect);
        v("m_particlesAttractorRect", m_particlesAttractorRect);
        v("m_particles", m_particles);
        v("m_particlesAttractor", m_particlesAttractor);
        v("m_particleHost", m_particleHost);
        v("m_textToRender", m_textToRender);
        v("m_textMoveRectAnimator", m_textMoveRectAnimator);
        v("m_textAnimator", m_textAnimator);
        v("m_rewardMask", m_rewardMask);
    }

private:
    /// Stores the reward and its share per particle.
    void Prepare(CurrencyType type, std::int32_t totalReward, std::int32_t particlesCount);
    /// Sets the currency's sprite on the first particle system and runs the emission.
    void Launch(Callback callback, float attractDelay);
    void OnAttracted();
    /// What one arrival credits without a counter: a share, the last one the remainder too.
    std::int32_t ShareOf(std::int32_t arrival) const;
    /// Credits what is left without a counter, releases a held counter and raises the end of the flight.
    void Finish();
    void Credit(std::int32_t amount);
    engine::Routine Emission(std::int32_t count);
    engine::Routine Attraction(float delay);

    engine::Ref<engine::RectTransform> m_particlesRect;
    engine::Ref<engine::RectTransform> m_particlesAttractorRect;
    engine::Ref<engine::UiParticleSystem> m_particles;
    engine::Ref<engine::UiParticleAttractor> m_particlesAttractor;
    engine::Ref<engine::UiParticleHost> m_particleHost;
    // Authored, read by nothing here.
    engine::Ref<engine::Text> m_textToRender;
    engine::Ref<Corvane::AnimatorElement> m_textMoveRectAnimator;
    engine::Ref<Corvane::AnimatorElement> m_textAnimator;
    std::string m_rewardMask = "+{0}";

    engine::Ref<Corvane::UIController> m_uiController;
    engine::Ref<GameResourcesController> m_gameResourcesController;
    engine::Ref<const GameResourcesConfig> m_gameResourcesConfig;

    CurrencyType m_resource = CurrencyType::Reserved;
    ScrollerHandle m_valueScroller;
    std::int32_t m_iteration = 0;
    std::int32_t m_particlesCount = 0;
    std::int32_t m_rewardPerParticle = 0;
    std::int32_t m_totalReward = 0;
    std::int32_t m_attracted = 0;
    /// Credited so far on the counter-less path.
    std::int32_t m_credited = 0;
    bool m_holding = false;
    bool m_counterless = false;
    bool m_finished = false;
    engine::Event<> m_onAllAttracted;
    engine::Event<> m_onLastParticleEmit;
};

}  // namespace Quellar::Scripts
