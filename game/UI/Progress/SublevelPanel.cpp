// The expedition list of a level.
#include "game/UI/Progress/SublevelPanel.h"

#include <fmt/format.h>

#include "engine/assets/Instantiate.h"
#include "engine/base/CompositeFormat.h"
#include "engine/base/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Container.h"
#include "engine/ui/Button.h"
#include "game/Levels/LevelsController.h"

namespace Quellar::Scripts {

// ---- SublevelElement ----

void SublevelElement::Initialize(LevelsController* levels, engine::Container& container) {
    m_levelsController.Reset(levels);
    // `InitializeInfo` creates the task rows and reads the levels controller, so this method has
    // to run before it.
    m_taskPanel.InitializeContainer(container);
    Corvane::UIButton* button = m_button.Get();
    engine::Button* clickable = button ? button->Button() : nullptr;
    // The controller and the container are renewed on each call, but the click is bound once; a
    // second subscription would load the expedition twice per click.
    if (!clickable || m_bound) {
        return;
    }
    m_bound = true;
    engine::Ref<SublevelElement> self(this);
    // The handler reads the controller and `m_sublevelId` at the moment of the click. That is why
    // it can be bound here, before `InitializeInfo` has stored the id.
    clickable->ClickEvent()
        .Subscribe([self] {
            SublevelElement* element = self.Get();
            LevelsController* controller = element ? element->m_levelsController.Get() : nullptr;
            if (controller) {
                controller->LoadSublevel(element->m_sublevelId);
            }
        })
        .AddTo(*this);
}

// `complete` takes precedence over `available` for the sprite, and the button's text depends on
// `complete` alone. Each reference is optional, and a missing one skips only its own part.
void SublevelElement::InitializeInfo(std::int32_t id, bool complete, bool available) {
    engine::SceneObject* lock = m_lockWrapper.Get();
    engine::Text* buttonText = m_buttonText.Get();
    // A complete expedition is unlocked even if the one before it is not complete. In the locked
    // case the state image is not touched and keeps the sprite it had.
    if (complete || available) {
        if (lock) {
            lock->SetActive(false);
        }
        SetSprite(complete ? m_completeSprite : m_availableSprite);
    } else if (lock) {
        lock->SetActive(true);
    }
    if (buttonText) {
        buttonText->SetText(complete ? m_completeText : m_notCompleteText);
    }
    if (LevelsController* levels = m_levelsController.Get()) {
        // The controller returns pointers while the task panel takes a list of values, so each
        // task is copied. The lookup uses the current level, so the id must be one of that level's
        // expeditions.
        std::vector<TaskData> required;
        for (const TaskData* task : levels->GetRequiredSublevelTasks(levels->CurrentLevel(), id)) {
            required.push_back(*task);
        }
        m_taskPanel.InstantiateTasksByData(required);
    }
    m_sublevelId = id;
    if (engine::Text* title = m_title.Get()) {
        // Ids are treated as counting from zero: with the default mask, id 0 reads "Expedition 1".
        // Widening before the addition keeps the largest 32-bit id from overflowing.
        title->SetText(engine::Format(m_titleMask, static_cast<std::int64_t>(id) + 1));
    }
}

// Without an image or a loaded sprite the picture stays as it is.
void SublevelElement::SetSprite(const engine::AssetRef<engine::SpriteAsset>& sprite) {
    engine::UiImage* image = m_stateImage.Get();
    const engine::SpriteAsset* asset = sprite.Get();
    if (image && asset) {
        image->SetSprite(asset->GetSprite());
    }
}

std::string SublevelElement::ButtonText() const {
    const engine::Text* text = m_buttonText.Get();
    return text ? text->GetText() : std::string();
}

std::string SublevelElement::Title() const {
    const engine::Text* text = m_title.Get();
    return text ? text->GetText() : std::string();
}

// Read from the lock object itself, not from a stored flag, so an element without a lock object
// reports false even when its expedition is unavailable.
bool SublevelElement::Locked() const {
    const engine::SceneObject* lock = m_lockWrapper.Get();
    return lock && lock->ActiveSelf();
}

// ---- SublevelPanel ----

void SublevelPanel::InjectDependencies(engine::Container& container) {
    UIPanel::InjectDependencies(container);
    // Kept because the list is built in `OnInjected`, where the container is no longer passed in
    // but is needed to create the elements.
    m_container.Reset(&container);
    m_levelsController.Reset(container.TryResolve<LevelsController>());
}

void SublevelPanel::OnInjected() {
    UIPanel::OnInjected();
    if (engine::Container* container = m_container.Get()) {
        Initialize(m_levelsController.Get(), *container);
    }
}

// The list is built and counted on the first call only; a later call just replaces the controller
// reference, so elements are not duplicated.
void SublevelPanel::Initialize(LevelsController* levels, engine::Container& container) {
    m_levelsController.Reset(levels);
    if (m_initialized) {
        return;
    }
    m_initialized = true;
    std::int32_t total = 0;
    std::int32_t completed = 0;
    const engine::ObjectTemplate* prefab = m_element.Get();
    // Only a missing template is logged. Without a levels controller the list stays empty
    // silently, and the bar and text below still get their zero values.
    if (levels && !prefab) {
        engine::WriteLog(engine::LogChannel::Error,
                         "[Quellar::Scripts::SublevelPanel] No element template on '" + GetObject().Name() +
                             "': the expeditions are not listed");
    }
    if (levels && prefab) {
        const std::int32_t level = levels->CurrentLevel();
        bool previousComplete = true;  // the first expedition is always available
        // Without a dedicated parent the elements go directly under the panel's own object.
        engine::SceneObject* parent = m_levelsParent ? &m_levelsParent->GetObject() : &GetObject();
        for (const LevelContext& sublevel : levels->GetSublevels()) {
            const bool complete = levels->IsSublevelComplete(level, sublevel.ID);
            // Availability must be taken before `previousComplete` is overwritten with this
            // expedition's own state. For completion states true, false, false the availability is
            // true, true, false, so the third one is locked.
            const bool available = previousComplete;
            previousComplete = complete;
            ++total;
            completed += complete ? 1 : 0;
            engine::SceneObject& made = engine::Instantiate(*prefab, container, GetScene(), parent);
            auto* element = made.GetComponent<SublevelElement>();
            // Every copy of this template would fail in the same way, so the first one is
            // destroyed and the loop ends after a single log entry.
            if (!element) {
                made.Destroy();
                engine::WriteLog(engine::LogChannel::Error,
                                 "[Quellar::Scripts::SublevelPanel] The element template '" +
                                     prefab->Address() + "' has no SublevelElement on its root");
                break;
            }
            // The order matters: `InitializeInfo` relies on the controller and the task panel's
            // container that `Initialize` sets.
            element->Initialize(levels, container);
            element->InitializeInfo(sublevel.ID, complete, available);
            AddChild(*element);
        }
    }
    if (ProgressBar* bar = m_completeProgress.Get()) {
        // The casts avoid integer division, which would give 0 for any unfinished level: 2 of 5
        // gives 0.4. The test on `total` avoids dividing by zero.
        bar->SetProgress(total > 0 ? static_cast<float>(completed) / static_cast<float>(total) : 0.0f);
    }
    if (engine::Text* text = m_progressText.Get()) {
        text->SetText(fmt::format("{0}|{1}", completed, total));
    }
}

std::string SublevelPanel::ProgressText() const {
    const engine::Text* text = m_progressText.Get();
    return text ? text->GetText() : std::string();
}

// Buttons that no longer resolve are left out, so callers get no null entries; the rest keep their
// order.
std::vector<Corvane::UIButton*> SublevelPanel::ExitButtons() const {
    std::vector<Corvane::UIButton*> buttons;
    for (const engine::Ref<Corvane::UIButton>& button : m_exitButtons) {
        if (Corvane::UIButton* live = button.Get()) {
            buttons.push_back(live);
        }
    }
    return buttons;
}

}  // namespace Quellar::Scripts
