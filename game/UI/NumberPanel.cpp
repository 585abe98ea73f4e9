// A world "+{0}" pop-up that sends up one flying label per increase and sums them.
#include "game/UI/NumberPanel.h"

#include <utility>

#include "engine/assets/Instantiate.h"
#include "engine/base/CompositeFormat.h"
#include "engine/base/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Container.h"
#include "engine/tween/Tweens.h"
#include "framework/Animators/WhileAlive.h"
#include "framework/UI/UIElement.h"

namespace Quellar::Scripts {

// Turns each increase into a label that animates on its own and adds its value to the shown sum
// only when its show ends. Increase builds the label and hands its animator a landing callback,
// which updates m_currentValue, restarts the auto-hide timer and schedules the label's removal.
// OnUpdate runs that timer, then hides the panel and clears the sum. Show and Hide keep m_isHidden
// current for Increase and OnUpdate to read.
void NumberPanel::InjectDependencies(engine::Container& container) {
    Corvane::AbstractWorldPanel::InjectDependencies(container);
    m_diContainer.Reset(&container);
}

// The default mask turns 5 into "+5". A mask the formatter rejects is logged and the plain number
// returned, so a bad authored mask does not stop the count.
std::string NumberPanel::Masked(int32_t value) const {
    try {
        return engine::Format(m_mask, value);
    } catch (const engine::FormatError& error) {
        engine::WriteLog(engine::LogChannel::Error, "NumberPanel on '" + GetObject().Name() +
                                                        "': the mask cannot show the value: " + error.what());
        return std::to_string(value);
    }
}

void NumberPanel::Increase(int32_t value) {
    // Only a hidden panel is shown, so increases in quick succession do not restart its show.
    if (m_isHidden) {
        Show({}, 0.0f);
    }
    const engine::ObjectTemplate* tpl = m_amountTextPrefab.Get();
    engine::Container* container = m_diContainer.Get();
    if (!tpl || !container) {
        engine::WriteLog(engine::LogChannel::Error,
                         "NumberPanel on '" + GetObject().Name() + "': the amount template '" +
                             m_amountTextPrefab.Address() + "' is " +
                             (tpl ? "there but the panel has no live container" : "missing"));
        return;
    }
    engine::SceneObject& copy = engine::Instantiate(*tpl, *container, GetScene(), &GetObject());
    copy.SetAsFirstSibling();
    if (auto* text = copy.GetComponentInChildren<engine::Text>(true)) {
        text->SetText(Masked(value));
    }
    engine::Ref<engine::SceneObject> copyRef(copy);
    // Several labels can be in flight at once, each with its own value: landings of 2 and then 3
    // take the sum from 0 to 2 and then 5. The callback uses this, hence the wrapper tied to the
    // panel.
    Corvane::Action landed = Corvane::WhileAlive(*this, [this, value, copyRef] {
        m_currentValue += value;
        if (engine::Text* sum = m_text.Get()) {
            sum->SetText(Masked(m_currentValue));
        }
        // Each landing grants a fresh m_autoHideTime, so landings closer together than that keep
        // the panel open and summing.
        m_autoHideTimer = 0.0f;
        engine::Tweens::DelayedCall(
            GetScene(), CopyLifetime,
            [copyRef] {
                // The label may have been destroyed during the delay, so its reference is checked
                // first.
                if (engine::SceneObject* alive = copyRef.GetAlive()) {
                    alive->Destroy();
                }
            },
            this);
    });
    // The label's own element: a UI element animator, or an animator set.
    if (auto* element = copy.GetComponent<Corvane::UIElement>()) {
        element->Show(std::move(landed), 0.0f);
    } else if (auto* animator = copy.GetComponent<Corvane::AnimatorElement>()) {
        animator->Show(std::move(landed), 0.0f);
    } else {
        engine::WriteLog(engine::LogChannel::Error, "NumberPanel: the amount template '" + tpl->Address() +
                                                        "' has no animated element on its root");
        // Without an animator the landing callback never runs, so the value is not added and the
        // copy has to be removed here instead of by the delayed call.
        copy.Destroy();
    }
}

void NumberPanel::ResetCount() {
    m_currentValue = 0;
    if (engine::Text* text = m_text.Get()) {
        text->SetText("");
    }
    m_autoHideTimer = 0.0f;
}

Corvane::AnimatorElement& NumberPanel::Show(Corvane::Action callback, float showDelay) {
    m_isHidden = false;
    return Corvane::AbstractWorldPanel::Show(std::move(callback), showDelay);
}

Corvane::AnimatorElement& NumberPanel::Hide(Corvane::Action callback, float hideDelay) {
    // Set as the hide begins, not when it ends, so an increase during the animation shows the
    // panel again and OnUpdate does not repeat the hide each frame.
    m_isHidden = true;
    return Corvane::AbstractWorldPanel::Hide(std::move(callback), hideDelay);
}

void NumberPanel::OnUpdate() {
    Corvane::AbstractWorldPanel::OnUpdate();
    if (!m_autoHide || m_isHidden) {
        return;
    }
    // The frame that brings the timer up to the limit still returns, so the hide comes on the next
    // update.
    if (m_autoHideTimer < m_autoHideTime) {
        m_autoHideTimer += GetScene().GetTime().DeltaTime();
        return;
    }
    Hide({}, 0.0f);
    // Runs right after the hide is started, without waiting for it to finish, so the next landing
    // counts from 0.
    ResetCount();
}

}  // namespace Quellar::Scripts
