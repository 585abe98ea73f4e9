// A button that gives the "pop" haptic on each click.
#include "game/UI/Hud/HapticsButton.h"

#include "engine/core/SceneObject.h"
#include "engine/di/Container.h"

namespace Quellar::Scripts {

// Ties a button's click to a haptic. Creation makes the subscription, and the handler looks up the
// controller through the component at each click, so injection may come before or after creation.
void HapticsButton::InjectDependencies(engine::Container& container) {
    Component::InjectDependencies(container);
    m_hapticsController = container.TryResolve<Corvane::HapticsController>();
}

void HapticsButton::OnCreated() {
    // An assigned button wins; the object's own is looked up when the field is empty.
    if (!m_button) {
        m_button = GetObject().GetComponent<engine::Button>();
    }
    if (engine::Button* button = m_button.Get()) {
        engine::Ref<HapticsButton> self(this);
        button->ClickEvent()
            .Subscribe([self] {
                HapticsButton* haptics = self.Get();
                if (Corvane::HapticsController* controller =
                        haptics ? haptics->m_hapticsController.Get() : nullptr) {
                    controller->VibratePop();
                }
            })
            .AddTo(*this);
    }
}

}  // namespace Quellar::Scripts
