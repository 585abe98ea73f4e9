// The expedition list of a level: each expedition with its state and a button to start it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/ObjectTemplate.h"
#include "engine/base/Object.h"
#include "engine/core/Transform.h"
#include "engine/data/AssetRef.h"
#include "engine/render/RenderAssets.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "framework/Animators/SetAnimator.h"
#include "framework/UI/IUIPanel.h"
#include "framework/UI/UIButton.h"
#include "framework/UI/UIPanel.h"
#include "game/UI/Resources/ProgressBar.h"
#include "game/UI/Tasks/BaseTaskPanel.h"

namespace engine {
class Container;
}

namespace Quellar::Scripts {

class LevelsController;

/// One expedition in the list, with a row for each task the expedition requires (as saved). Its button
/// starts the expedition whatever its state (a locked one too: the lock only shows).
class SublevelElement : public Corvane::SetAnimator {
public:
    /// Keeps the levels controller, gives the task list the container and binds the button to start this
    /// element's expedition.
    void Initialize(LevelsController* levels, engine::Container& container);
    /// A complete expedition shows `m_completeSprite` and `m_completeText`, an available one
    /// `m_availableSprite` and `m_notCompleteText`, any other the lock and `m_notCompleteText`. The task
    /// list then shows the expedition's required tasks; the title is `m_titleMask` with `id` + 1.
    void InitializeInfo(std::int32_t id, bool complete, bool available);

    std::int32_t SublevelId() const { return m_sublevelId; }
    std::string ButtonText() const;
    std::string Title() const;
    bool Locked() const;
    engine::UiImage* StateImage() const { return m_stateImage.Get(); }
    Corvane::UIButton* Button() const { return m_button.Get(); }
    const BaseTaskPanel& TaskPanel() const { return m_taskPanel; }

    template <class V>
    void VisitFields(V& v) {
        Corvane::SetAnimator::VisitFields(v);
        v("m_button", m_button);
        v("m_buttonText", m_buttonText);
        v("m_title", m_title);
        v("m_titleMask", m_titleMask);
        v("m_taskPanel", m_taskPanel);
        v("m_stateImage", m_stateImage);
        v("m_notCompleteText", m_notCompleteText);
        v("m_completeText", m_completeText);
        v("m_completeSprite", m_completeSprite);
        v("m_availableSprite", m_availableSprite);
        v("m_lockWrapper", m_lockWrapper);
    }

private:
    void SetSprite(const engine::AssetRef<engine::SpriteAsset>& sprite);

    engine::Ref<Corvane::UIButton> m_button;
    engine::Ref<engine::Text> m_buttonText;
    engine::Ref<engine::Text> m_title;
    std::string m_titleMask = "Expedition {0}";
    BaseTaskPanel m_taskPanel;
    engine::Ref<engine::UiImage> m_stateImage;
    std::string m_notCompleteText = "Start";
    std::string m_completeText = "Replay";
    engine::AssetRef<engine::SpriteAsset> m_completeSprite;
    engine::AssetRef<engine::SpriteAsset> m_availableSprite;
    engine::Ref<engine::SceneObject> m_lockWrapper;
    engine::Ref<LevelsController> m_levelsController;
    std::int32_t m_sublevelId = 0;
    bool m_bound = false;
};

/// Lists the current level's expeditions in their order when injected: the first is available, each
/// later one when the one before it is complete. The bar shows completed ÷ total and `m_progressText`
/// "{0}|{1}" with both counts (an empty bar and "0|0" for a level without expeditions). Its exit
/// buttons hide it, animated.
class SublevelPanel : public Corvane::UIPanel, public Corvane::IHasExitButtons {
public:
    void Initialize(LevelsController* levels, engine::Container& container);

    /// The elements made, in expedition order.
    std::vector<SublevelElement*> Elements() const { return Get<SublevelElement>(); }
    std::string ProgressText() const;

    std::vector<Corvane::UIButton*> ExitButtons() const override;
    bool AnimatedExit() const override { return true; }
    bool IsExiting() const override { return m_isExiting; }
    void SetIsExiting(bool exiting) override { m_isExiting = exiting; }
    void PreExit(Corvane::UIButton& exitButton) override { (void)exitButton; }

    void InjectDependencies(engine::Container& container) override;
    void OnInjected() override;

    template <class V>
    void VisitFields(V& v) {
        UIPanel::VisitFields(v);
        v("m_exitButtons", m_exitButtons);
        v("m_element", m_element);
        v("m_levelsParent", m_levelsParent);
        v("m_completeProgress", m_completeProgress);
        v("m_progressText", m_progressText);
    }

private:
    std::vector<engine::Ref<Corvane::UIButton>> m_exitButtons;
    engine::AssetRef<engine::ObjectTemplate> m_element;
    engine::Ref<engine::Transform> m_levelsParent;
    engine::Ref<ProgressBar> m_completeProgress;
    engine::Ref<engine::Text> m_progressText;
    engine::Ref<engine::Container> m_container;
    engine::Ref<LevelsController> m_levelsController;
    bool m_isExiting = false;
    bool m_initialized = false;
};

}  // namespace Quellar::Scripts
