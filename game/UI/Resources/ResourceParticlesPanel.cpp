// Reward particles flying to a HUD counter.
#include "game/UI/Resources/ResourceParticlesPanel.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <utility>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Container.h"
#include "engine/render/Camera.h"
#include "framework/UI/UIController.h"
#include "framework/Utils/CanvasExtensions.h"
#include "game/GameResources/GameResourcesConfig.h"
#include "game/GameResources/GameResourcesController.h"

namespace Quellar::Scripts {

// Runs one reward flight: an emission routine releases the particles while a second routine
// switches the attractor on after a delay, and arrivals come back through OnAttracted. Prepare
// stores the reward and clears the tallies before Launch starts the routines, and the counting
// afterwards relies on those fields. The currency moves through Credit, either in one sum at the
// start with a HUD counter held, or share by share as particles land. Finish closes a flight and
// OnDestroyed closes one cut short; both set m_finished, so the closing steps are not repeated.
// FlyRewards opens a panel for each reward.
void ResourceParticlesPanel::InjectDependencies(engine::Container& container) {
    Corvane::UIPanel::InjectDependencies(container);
    // A dependency that does not resolve is tolerated: the methods that use these references test
    // them first, and go without the canvas, the wallet or the sprite.
    m_uiController.Reset(container.TryResolve<Corvane::UIController>());
    m_gameResourcesController.Reset(container.TryResolve<GameResourcesController>());
    m_gameResourcesConfig.Reset(container.TryResolve<GameResourcesConfig>());
}

void ResourceParticlesPanel::Initialize() {
    const int seed = engine::Random::Shared().Range(0, 100000);
    if (engine::UiParticleHost* host = m_particleHost.Get()) {
        host->SetRandomSeed(static_cast<std::uint32_t>(seed));
    }
    if (engine::UiParticleAttractor* attractor = m_particlesAttractor.Get()) {
        // Subscribed once here and not per emission, so an arrival is counted once however many
        // flights the panel runs.
        attractor->ArrivedEvent().Subscribe([this] { OnAttracted(); }).AddTo(*this);
        // Particles wait where they are until an emission pulls them.
        attractor->SetEnabled(false);
    }
}

void ResourceParticlesPanel::OnDestroyed() {
    // Gone before the last arrival: nothing of the reward is lost and the counter is not left held.
    if (m_particlesCount > 0 && !m_finished) {
        m_finished = true;
        if (m_counterless) {
            Credit(m_totalReward - m_credited);
        }
        if (m_holding) {
            m_holding = false;
            if (ValueScroller* scroller = m_valueScroller.Get()) {
                scroller->ResetManualScroll();
            }
        }
    }
    Corvane::UIPanel::OnDestroyed();
}

void ResourceParticlesPanel::SetFrom(const glm::vec3& position) {
    Corvane::UIController* ui = m_uiController.Get();
    engine::RectTransform* emitter = m_particlesRect.Get();
    const engine::Canvas* canvas = ui ? ui->Canvas() : nullptr;
    // Without an emitter, a UI controller or a canvas the emitter simply stays where it was.
    if (!emitter || !canvas) {
        return;
    }
    const glm::vec3 point =
        Corvane::CanvasExtensions::WorldToCanvasPosition(*canvas, position, engine::Camera::Main(GetScene()));
    // The converted point is an anchored position, so its depth is dropped; SetFromCanvas instead
    // writes a full position with SetPosition.
    emitter->SetAnchoredPosition(glm::vec2(point));
}

void ResourceParticlesPanel::SetFromCanvas(const glm::vec3& position) {
    if (engine::RectTransform* emitter = m_particlesRect.Get()) {
        emitter->SetPosition(position);
    }
}

void ResourceParticlesPanel::SetPositions(const glm::vec3& position) {
    if (engine::RectTransform* destination = m_particlesAttractorRect.Get()) {
        destination->SetPosition(position);
    }
}

void ResourceParticlesPanel::AutoEmit(CurrencyType type, std::int32_t totalReward,
                                      std::int32_t particlesCount) {
    Corvane::UIController* ui = m_uiController.Get();
    const IHasResources* hud = ui ? ui->GetPanel<IHasResources>() : nullptr;
    UIResourceContext context;
    // Both a matching counter and a usable scroller are needed. Otherwise the flight goes to the
    // authored destination and credits the currency as particles land.
    if (hud && hud->TryGetResource(type, context) && context.Scroller) {
        // The destination is moved before the emission starts; a context without a target leaves
        // the authored destination in place.
        if (engine::Transform* target = context.Target.Get()) {
            SetPositions(target->Position());
        }
        EmitParticles(context.Scroller, type, totalReward, particlesCount, {}, 0.0f);
    } else {
        EmitParticles(type, totalReward, particlesCount, {}, 0.0f);
    }
}

void ResourceParticlesPanel::Prepare(CurrencyType type, std::int32_t totalReward,
                                     std::int32_t particlesCount) {
    m_resource = type;
    m_totalReward = totalReward;
    m_particlesCount = particlesCount > 0 ? particlesCount : 0;
    // Integer division drops the remainder, which ShareOf hands to the last arrival: 107 over 50
    // particles gives 2 each with 7 left over. The test also keeps a count of 0 from dividing by
    // zero.
    m_rewardPerParticle = particlesCount > 0 ? totalReward / particlesCount : 0;
    m_attracted = 0;
    m_credited = 0;
    // Reopens the panel for a new flight; while this flag is set, OnAttracted and Finish return at
    // once.
    m_finished = false;
}

void ResourceParticlesPanel::EmitParticles(CurrencyType type, std::int32_t totalReward,
                                           std::int32_t particlesCount, Callback callback,
                                           float attractDelay) {
    // Clears a scroller kept from an earlier flight, as this path credits the currency itself and
    // drives no counter.
    m_valueScroller = {};
    m_counterless = true;
    Prepare(type, totalReward, particlesCount);
    Launch(std::move(callback), attractDelay);
}

void ResourceParticlesPanel::EmitParticles(const ScrollerHandle& scroller, CurrencyType type,
                                           std::int32_t totalReward, std::int32_t particlesCount,
                                           Callback callback, float attractDelay) {
    ValueScroller* held = scroller.Get();
    // An empty handle falls back to the path without a counter, so the reward is still credited,
    // share by share.
    if (!held) {
        EmitParticles(type, totalReward, particlesCount, std::move(callback), attractDelay);
        return;
    }
    m_valueScroller = scroller;
    // The hold is taken before the credit below, because the credit changes the resource, and a
    // counter bound to it reacts by asking this same scroller for a scroll to the new amount.
    held->ManualIncrementScroll();
    m_holding = true;
    m_counterless = false;
    // Must come before Credit, which reads m_resource and adds to the m_credited that Prepare sets
    // to 0.
    Prepare(type, totalReward, particlesCount);
    // The currency, its save and the task signals see the whole reward now; the counter stays held.
    Credit(totalReward);
    Launch(std::move(callback), attractDelay);
}

void ResourceParticlesPanel::Launch(Callback callback, float attractDelay) {
    const GameResourcesConfig* config = m_gameResourcesConfig.Get();
    engine::UiParticleHost* host = m_particleHost.Get();
    if (config && host) {
        const std::vector<engine::UiParticleSystem*> systems = host->Systems();
        // GetSprite is called only for a currency with settings. A currency without settings or
        // without an image leaves the particles' sprite alone, and the flight goes ahead.
        const SpriteInfo* info = config->FindSettings(m_resource) ? &config->GetSprite(m_resource) : nullptr;
        const engine::Sprite* sprite = info ? info->GetImage() : nullptr;
        if (!systems.empty() && sprite) {
            systems.front()->SetSprite(*sprite);
        }
    }
    EmitParticles(m_particlesCount, std::move(callback), attractDelay);
}

void ResourceParticlesPanel::EmitParticles(std::int32_t particlesCount, Callback callback,
                                           float attractDelay) {
    if (callback) {
        if (engine::UiParticleAttractor* attractor = m_particlesAttractor.Get()) {
            // Subscribed to the attractor itself, so the callback runs per arrival; with no
            // particles it does not run, while Finish still raises m_onAllAttracted.
            attractor->ArrivedEvent().Subscribe(std::move(callback)).AddTo(*this);
        }
    }
    if (particlesCount <= 0) {
        Finish();
        return;
    }
    m_particlesCount = particlesCount;
    StartRoutine(Emission(particlesCount));
    // The two routines run side by side, so the delay counts from the start of the emission and
    // not from its end: with a short delay the first particles are pulled while later ones are
    // still being released.
    StartRoutine(Attraction(attractDelay));
}

engine::Routine ResourceParticlesPanel::Emission(std::int32_t count) {
    for (std::int32_t i = 0; i < count; ++i) {
        if (engine::UiParticleHost* host = m_particleHost.Get()) {
            host->Emit(1);
        }
        ++m_iteration;
        // Raised right after the last particle is released, before the final wait. With 50
        // particles that is after 49 waits, roughly 0.5 to 2.5 seconds in.
        if (i >= count - 1) {
            m_onLastParticleEmit.Invoke();
        }
        co_await engine::WaitSeconds{engine::Random::Shared().Range(0.01f, 0.05f)};
    }
}

engine::Routine ResourceParticlesPanel::Attraction(float delay) {
    co_await engine::WaitSeconds{delay};
    if (engine::UiParticleAttractor* attractor = m_particlesAttractor.Get()) {
        attractor->SetEnabled(true);
    }
}

std::int32_t ResourceParticlesPanel::ShareOf(std::int32_t arrival) const {
    const std::int32_t remainder = m_totalReward - m_rewardPerParticle * m_particlesCount;
    // For 107 over 50 particles, arrivals 1 to 49 get 2 and arrival 50 gets 2 + 7 = 9, which adds
    // up to 98 + 9 = 107.
    return m_rewardPerParticle + (arrival == m_particlesCount ? remainder : 0);
}

void ResourceParticlesPanel::OnAttracted() {
    if (m_finished) {
        return;
    }
    m_attracted += 1;
    if (m_holding) {
        if (ValueScroller* scroller = m_valueScroller.Get()) {
            // Raises the shown number only, as the currency was credited at the start. With 107
            // over 50 the arrivals add up to 100, and the release in Finish covers the last 7.
            scroller->ManualIncrementTarget(static_cast<float>(m_rewardPerParticle));
        }
    } else if (m_counterless) {
        Credit(ShareOf(m_attracted));
    }
    if (m_attracted >= m_particlesCount) {
        Finish();
    }
}

void ResourceParticlesPanel::Finish() {
    if (m_finished) {
        return;
    }
    // Set before the events and the hide below, so a call that comes back into Finish or
    // OnDestroyed from them does not settle the reward again.
    m_finished = true;
    if (m_counterless) {
        // After a full set of credited arrivals this is 0 and does nothing; with a count of 0 it
        // is the whole reward.
        Credit(m_totalReward - m_credited);
    }
    if (m_holding) {
        m_holding = false;
        if (ValueScroller* scroller = m_valueScroller.Get()) {
            scroller->ResetManualScroll();
        }
    }
    m_onAllAttracted.Invoke();
    if (Corvane::UIController* ui = m_uiController.Get()) {
        ui->HideInstantiatedPanel(*this, true);
    }
}

void ResourceParticlesPanel::Credit(std::int32_t amount) {
    if (amount == 0) {
        return;
    }
    if (GameResourcesController* wallet = m_gameResourcesController.GetAlive()) {
        wallet->GetResource(m_resource).Add(amount);
        // Counted only when the wallet was there to take it, so a share that found no wallet
        // remains in the difference that Finish or OnDestroyed tries to credit.
        m_credited += amount;
    }
}

std::int32_t ResourceParticlesPanel::ParticlesFor(std::int32_t amount) {
    // Up to 50 each particle stands for one unit; 0 and negative amounts still fly one particle.
    return std::clamp(amount, 1, 50);
}

void ResourceParticlesPanel::FlyRewards(Corvane::UIController* ui, GameResourcesController* wallet,
                                        const std::vector<CurrencyWithAmount>& rewards,
                                        const Callback& onComplete, const std::string& what) {
    for (const CurrencyWithAmount& reward : rewards) {
        // The try sits inside the loop, so one reward that fails does not stop the rest.
        // onComplete therefore belongs to a single reward: three rewards run it three times, and
        // an empty list not at all.
        try {
            if (!ui || !ui->HasPrefab<ResourceParticlesPanel>()) {
                // Thrown to reach the handler below, so a missing panel and a failure while
                // opening one are treated alike.
                throw std::runtime_error("no reward particles panel");
            }
            ResourceParticlesPanel& particles = ui->ShowPanel<ResourceParticlesPanel>(true);
            if (onComplete) {
                particles.OnAllAttracted().Subscribe(onComplete).AddTo(particles);
            }
            particles.AutoEmit(reward.Type, reward.Amount, ParticlesFor(reward.Amount));
        } catch (const std::exception& error) {
            // The reward is credited without its flight rather than lost.
            engine::WriteLog(engine::LogChannel::Error,
                             what + " cannot fly (" + error.what() + "): credited at once");
            if (wallet) {
                wallet->GetResource(reward.Type).Add(reward.Amount);
            }
            if (onComplete) {
                onComplete();
            }
        }
    }
}

}  // namespace Quellar::Scripts
