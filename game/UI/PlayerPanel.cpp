// The panel that floats over the saucer.
#include "game/UI/PlayerPanel.h"

#include "engine/base/CompositeFormat.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Container.h"
#include "engine/tween/Tweens.h"
#include "game/Player/PlayerController.h"
#include "game/Player/ResourcesStashController.h"

namespace Quellar::Scripts {

// Binds the saucer's state to the panel over it. Injection resolves the saucer and its stash, then
// hands them to the initializer, which sets the first values and subscribes to later changes.
// Weight changes go through the value scroller, whose observer writes the counter and bar, while
// capacity changes write them directly. State changes drive the marks, and the status line runs on
// its own timer.
void PlayerPanel::InjectDependencies(engine::Container& container) {
    Corvane::UIPanel::InjectDependencies(container);
    m_playerController.Reset(container.TryResolve<PlayerController>());
    m_stash.Reset(container.TryResolve<ResourcesStashController>());
    m_container.Reset(&container);
}

void PlayerPanel::OnInjected() {
    Corvane::UIPanel::OnInjected();
    Initialize(m_playerController.Get(), m_stash.Get());
}

void PlayerPanel::Initialize(PlayerController* player, ResourcesStashController* stash) {
    m_playerController.Reset(player);
    m_stash.Reset(stash);
    // Tracking starts only when the anchor, the saucer and its UI point all exist; otherwise the
    // anchor is left as it was.
    if (Corvane::AbstractWorldPanel* anchor = m_trackingPanel.Get(); anchor && player && player->UiPoint()) {
        anchor->TrackTransform(&player->UiPoint()->GetTransform(), Corvane::UpdateMode::FixedUpdate);
    }
    for (Corvane::AnimatorElement* mark : {m_fullAnimator.Get(), m_lackOfEnergy.Get()}) {
        if (mark) {
            mark->HideImmediately({});
        }
    }
    engine::Ref<PlayerPanel> self(this);
    if (player) {
        // Gives the scroller the saucer's present share before the observer is attached below, so
        // it does not start from an unrelated value.
        m_valueScroller.ManualSetCurrent(player->Progress());
        player->OnWeightChanged
            .Subscribe([self](PlayerController& saucer) {
                if (PlayerPanel* panel = self.Get()) {
                    panel->m_valueScroller.ManualSetCurrent(saucer.Progress());
                }
            })
            .AddTo(*this);
        player->OnStateChanged
            .Subscribe([self](PlayerController&, State previous) {
                // The event's controller argument is ignored here: the handler passes on the
                // previous state, and the current one is read from the stored saucer.
                if (PlayerPanel* panel = self.Get()) {
                    panel->OnStateChanged(previous);
                }
            })
            .AddTo(*this);
    }
    // A currency's counter shows over the saucer while at least 1 of it is pending in the stash.
    if (PrioritizeResources* row = m_prioritizeResources.Get(); row && stash) {
        // The row sits below this panel, so its injection comes after ours: inject it now (once in its life).
        engine::Container* container = m_container.Get();
        // The container is known only after injection, so a panel initialized directly with its
        // parts skips this step.
        if (ResourcesPanel* counters = row->Panel(); counters && container) {
            container->InjectComponent(*counters);
        }
        std::vector<ResourcesPanel::ReactivePair> pending;
        for (CurrencyType currency : m_resourcesToShow) {
            // The pairs keep the order of the currency list, and a currency listed twice gives two
            // pairs. Each pair holds a read-only view of the stash's total, so the row can follow
            // it but not change it.
            pending.emplace_back(currency, stash->GetTotalCostFor(currency).second.AsReadOnly());
        }
        row->InstantiateResources(pending);
    }
    if (engine::UiImage* bar = m_capacityBar.Get()) {
        bar->SetFillAmount(0.0f);
    }
    m_valueScroller.ObserveAndSubscribe(*this, [self](float value) {
        if (PlayerPanel* panel = self.Get()) {
            panel->ScrollText(value);
        }
    });
    if (player) {
        // A new capacity changes both the second number and the occupied share without any change
        // of weight, so the share is taken afresh from the saucer instead of from the scroller.
        player->Capacity()
            .Subscribe([self](const std::int32_t&) {
                PlayerPanel* panel = self.Get();
                PlayerController* saucer = panel ? panel->m_playerController.Get() : nullptr;
                if (saucer) {
                    panel->ScrollText(saucer->Progress());
                }
            })
            .AddTo(*this);
    }
}

// Turns a share back into an amount: with capacity 40 and a value of 0.25 the mask receives 10 and
// 40, and the bar is filled to 0.25. The amount stays a float, so capacity 30 gives 7.5 and any
// rounding is up to the mask.
void PlayerPanel::ScrollText(float value) {
    const PlayerController* player = m_playerController.Get();
    // Without a saucer the counter gets 0 for both numbers, but the bar still takes the value.
    const std::int32_t capacity = player ? player->Capacity().Value() : 0;
    if (engine::Text* counter = m_counterText.Get()) {
        try {
            counter->SetText(engine::Format(m_counterMask, static_cast<float>(capacity) * value, capacity));
        } catch (const engine::FormatError&) {
            // A broken authored mask keeps the last text rather than stopping the panel.
        }
    }
    if (engine::UiImage* bar = m_capacityBar.Get()) {
        bar->SetFillAmount(value);
    }
}

// Compares the saucer's present state with the previous one, separately for each of the three
// flags, so one change can affect several marks.
void PlayerPanel::OnStateChanged(State previous) {
    const PlayerController* player = m_playerController.Get();
    if (!player) {
        return;
    }
    const State current = player->CurrentState();
    // The callbacks capture copies of these references instead of the panel, and look the element
    // up again when they run.
    const engine::Ref<Corvane::AnimatorElement> full = m_fullAnimator;
    const engine::Ref<Corvane::AnimatorElement> sink = m_sinkAnimator;
    const engine::Ref<Corvane::AnimatorElement> lack = m_lackOfEnergy;
    const auto show = [](const engine::Ref<Corvane::AnimatorElement>& mark) {
        return [mark] {
            if (Corvane::AnimatorElement* element = mark.Get()) {
                element->Show({}, 0.0f);
            }
        };
    };
    const auto hide = [](const engine::Ref<Corvane::AnimatorElement>& mark) {
        return [mark] {
            if (Corvane::AnimatorElement* element = mark.Get()) {
                element->Hide({}, 0.0f);
            }
        };
    };
    StateChangedCallback(State::Full, current, previous, show(full), hide(full));
    StateChangedCallback(State::Sink, current, previous, show(sink), hide(sink));
    // Unlike the other two marks, this one does not play a hide: its animation is killed first,
    // then it is hidden at once.
    StateChangedCallback(State::LackOfEnergy, current, previous, show(lack), [lack] {
        if (Corvane::AnimatorElement* element = lack.Get()) {
            element->Kill();
            element->HideImmediately({});
        }
    });
}

const std::string& PlayerPanel::StatusText() const {
    // The function returns a reference, so the fallback must outlive the call; a local string
    // would leave the caller with a dangling one.
    static const std::string empty;
    const engine::Text* text = m_statusText.Get();
    return text ? text->GetText() : empty;
}

const std::string& PlayerPanel::CounterText() const {
    static const std::string empty;
    const engine::Text* text = m_counterText.Get();
    return text ? text->GetText() : empty;
}

void PlayerPanel::SetStatusText(const std::string& text) {
    if (engine::Text* field = m_statusText.Get()) {
        field->SetText(text);
    }
}

void PlayerPanel::SetStatusTextOnTime(const std::string& text, float seconds) {
    // The previous timer completes first: completing it empties the line, which must not wipe the new text.
    m_statusTextSequence.Kill(true);
    SetStatusText(text);
    engine::Ref<PlayerPanel> self(this);
    // The timer is kept in the member so that the next timed text or the panel's destruction can
    // end it. It clears the line even if a plain status text was set in the meantime.
    m_statusTextSequence = engine::Tweens::DelayedCall(
        GetScene(), seconds,
        [self] {
            if (PlayerPanel* panel = self.Get()) {
                panel->SetStatusText("");
            }
        },
        this);
}

void PlayerPanel::OnDestroyed() {
    // Ends the timer without completing it, since completing would write to the status line while
    // the panel is being torn down.
    m_statusTextSequence.Kill(false);
    Corvane::UIPanel::OnDestroyed();
}

}  // namespace Quellar::Scripts
