// The big reward icon.
#include "game/UI/Resources/BigResourcePanel.h"

#include <string>
#include <utility>

#include "engine/base/CompositeFormat.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Container.h"
#include "framework/UI/UIController.h"
#include "game/GameResources/GameResourcesConfig.h"
#include "game/GameResources/GameResourcesController.h"

namespace Quellar::Scripts {

// Resolves what the reward flow needs: the UI controller leads `AutoEmit` to the HUD and lets
// `Close` remove the panel, the resources controller is credited in `Emit`, and the config
// supplies the sprite. Each may be missing, and the step that uses it is then skipped or replaced
// by a direct path.
void BigResourcePanel::InjectDependencies(engine::Container& container) {
    Corvane::UIPanel::InjectDependencies(container);
    m_uiController.Reset(container.TryResolve<Corvane::UIController>());
    m_gameResources.Reset(container.TryResolve<GameResourcesController>());
    m_resourcesConfig.Reset(container.TryResolve<GameResourcesConfig>());
}

void BigResourcePanel::OnCreated() {
    Corvane::UIPanel::OnCreated();
    if (engine::UiImage* image = m_image.Get()) {
        // The icon stays off until `SetStartPosition` has given it a place, so it does not appear
        // at its template position.
        image->GetObject().SetActive(false);
    }
}

void BigResourcePanel::OnDestroyed() {
    // A panel destroyed in mid-flight would otherwise leave the HUD's counter in manual scroll.
    Release();
    Corvane::UIPanel::OnDestroyed();
}

void BigResourcePanel::SetStartPosition(const glm::vec3& position) {
    engine::UiImage* image = m_image.Get();
    if (!image) {
        return;
    }
    image->GetTransform().SetPosition(position);
    image->GetObject().SetActive(true);
    if (Corvane::MoveAnimator* move = m_moveAnimator.Get()) {
        // The animator's end position takes the icon's starting point, and `Move` puts the target
        // in its start position. The two belong together and must be changed together.
        move->SetEndPosition(position);
    }
}

// With a HUD counter to fly to, the reward is credited at once while the callback waits until the
// icon arrives. Otherwise `Emit` credits it and runs the callback immediately, and the panel
// closes. The two paths exclude each other, so the reward is added once.
void BigResourcePanel::AutoEmit(CurrencyType type, std::int32_t reward, Callback callback) {
    Corvane::UIController* ui = m_uiController.Get();
    const IHasResources* hud = ui ? ui->GetPanel<IHasResources>() : nullptr;
    UIResourceContext context;
    // `TryGetResource` fills `context`, so it has to be evaluated before the scroller and target
    // are tested.
    if (hud && hud->TryGetResource(type, context) && context.Scroller && context.Target) {
        EmitToScroller(context.Scroller, type, reward);
        Move(context.Target->Position(), std::move(callback));
        return;
    }
    Emit(type, reward, callback);
    Close();
}

void BigResourcePanel::EmitToScroller(const ScrollerHandle& scroller, CurrencyType type,
                                      std::int32_t reward) {
    if (ValueScroller* held = scroller.Get()) {
        // Gives back a scroller still held from an earlier call before its handle is overwritten;
        // afterwards it could no longer be reset.
        Release();
        m_valueScroller = scroller;
        // The manual scroll starts before `Emit` adds the reward, and `Release` ends it when the
        // icon lands.
        held->ManualIncrementScroll();
        m_holding = true;
    }
    // No callback is passed, because the caller's own goes to `Move`. The reward is credited even
    // when the scroller is gone.
    Emit(type, reward, {});
}

// The wallet is credited before the callback runs, so the callback can already read the new
// amount.
void BigResourcePanel::Emit(CurrencyType type, std::int32_t reward, const Callback& callback) {
    SetSprite(type);
    UpdateRewardText(reward);
    if (GameResourcesController* wallet = m_gameResources.GetAlive()) {
        wallet->GetResource(type).Add(reward);
    }
    if (callback) {
        callback();
    }
}

void BigResourcePanel::Move(const glm::vec3& target, Callback callback) {
    Corvane::MoveAnimator* move = m_moveAnimator.GetAlive();
    // Without an animator there is no arrival to wait for, so the steps of the arrival handler run
    // here in the same order.
    if (!move) {
        Release();
        if (callback) {
            callback();
        }
        Close();
        return;
    }
    move->SetStartPosition(target);
    // The handler looks the panel up on arrival. If it is gone, the callback is not run, and
    // `OnDestroyed` has already released the scroller.
    move->Show(
        [self = engine::Ref<BigResourcePanel>(*this), callback = std::move(callback)] {
            BigResourcePanel* panel = self.GetAlive();
            if (!panel) {
                return;
            }
            panel->Release();
            if (callback) {
                callback();
            }
            // Closing comes last, so the release and the callback are done before the panel is
            // taken away.
            panel->Close();
        },
        0.0f);
    if (Corvane::AnimatorElement* additional = m_additionalAnimator.GetAlive()) {
        additional->Show({}, 0.0f);
    }
}

void BigResourcePanel::SetSprite(CurrencyType type) {
    const GameResourcesConfig* config = m_resourcesConfig.Get();
    engine::UiImage* image = m_image.Get();
    // The settings are checked before `GetSprite` is called; a currency without settings leaves
    // the icon unchanged.
    if (!config || !image || !config->FindSettings(type)) {
        return;
    }
    if (const engine::Sprite* sprite = config->GetSprite(type).GetImage()) {
        image->SetSprite(*sprite);
    }
}

void BigResourcePanel::UpdateRewardText(std::int32_t reward) {
    if (engine::Text* text = m_amountText.Get()) {
        text->SetText(engine::Format("+{0}", reward));
    }
}

// Matches each `ManualIncrementScroll` with one `ResetManualScroll`. `m_holding` makes further
// calls harmless, which matters because arrival, destruction and a new hold all call this.
void BigResourcePanel::Release() {
    if (!m_holding) {
        return;
    }
    m_holding = false;
    if (ValueScroller* scroller = m_valueScroller.Get()) {
        scroller->ResetManualScroll();
    }
}

void BigResourcePanel::Close() {
    // The panel is hidden only if the controller lists it, so a panel placed by other means, or
    // already removed, is left alone.
    if (Corvane::UIController* ui = m_uiController.Get(); ui && ui->Contains(*this)) {
        ui->HideInstantiatedPanel(*this, false);
    }
}

}  // namespace Quellar::Scripts
