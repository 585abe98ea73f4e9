// The HUD's experience bar: the pilot's experience toward the next player level, and the level number.
#pragma once

#include <cstdint>
#include <string>

#include "engine/base/Object.h"
#include "engine/ui/Text.h"
#include "framework/Animators/SetAnimator.h"
#include "game/GameResources/CurrencyType.h"
#include "game/UI/Resources/BoundResource.h"
#include "game/UI/Resources/ProgressBar.h"
#include "game/UI/ValueScroller.h"

namespace Quellar::Scripts {

class GameResourcesConfig;
class GameResourcesController;
class PanelsConfig;
class PlayerLevelController;

/// In the main HUD. With the level's `PanelsConfig` hiding the XP level, the bar's object goes inactive
/// and nothing is followed. Otherwise the shown experience scrolls to the `m_resource` currency (XP)
/// on every change of it; the bar fills to shown ÷ required (the next player level's `RequiredXP`,
/// clamped to [0, 1]) and `m_text` writes both through `m_amountMask`. The level number is the player
/// level controller's level, through `m_levelMask`, on every change: the saucer's own levels send the
/// same level task signals and never reach this bar.
///
/// The player level controller lives on the saucer: the bar takes the one its container binds, else the
/// spawned saucer's (through the upgrade controller). Without one the number stays as authored and the
/// bar empty.
class LevelBar : public Corvane::SetAnimator {
public:
    void Initialize(PlayerLevelController* levelController, GameResourcesController* resources,
                    const GameResourcesConfig* config, const PanelsConfig* panels);

    /// The shown experience changed to `value`.
    void OnValueUpdate(float value);
    ValueScroller& Scroller() { return m_valueScroller; }
    engine::Text* LevelText() const { return m_levelText.Get(); }
    engine::Text* AmountText() const { return m_text.Get(); }
    /// The fill shown last.
    float Fill() const { return m_fill; }

    void InjectDependencies(engine::Container& container) override;
    void OnInjected() override;

    template <class V>
    void VisitFields(V& v) {
        Corvane::SetAnimator::VisitFields(v);
        v("m_levelText", m_levelText);
        v("m_levelMask", m_levelMask);
        v("m_text", m_text);
        v("m_amountMask", m_amountMask);
        v("m_amountChangedAnimator", m_amountChangedAnimator);
        v("m_valueScroller", m_valueScroller);
        v("m_progressBar", m_progressBar);
        v("m_resource", m_resource);
    }

private:
    void Setup();
    void WriteLevel(std::int32_t level);
    std::int32_t RequiredXP() const;

    engine::Ref<engine::Text> m_levelText;
    std::string m_levelMask = "{0}";
    engine::Ref<engine::Text> m_text;
    std::string m_amountMask = "{0:0}/{1:0}";
    engine::Ref<Corvane::AnimatorElement> m_amountChangedAnimator;
    ValueScroller m_valueScroller;
    engine::Ref<ProgressBar> m_progressBar;
    CurrencyType m_resource = CurrencyType::XP;

    engine::Ref<GameResourcesController> m_gameResourcesController;
    engine::Ref<const GameResourcesConfig> m_config;
    engine::Ref<const PanelsConfig> m_panelsConfig;
    engine::Ref<PlayerLevelController> m_levelController;
    BoundResource<std::int32_t> m_bound;
    float m_fill = 0.0f;
    bool m_initialized = false;
};

}  // namespace Quellar::Scripts
