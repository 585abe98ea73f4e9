// A button that gives the "pop" haptic on each click.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "framework/Haptic/HapticsController.h"

namespace Quellar::Scripts {

/// Binds its own button when created; each click plays `VibratePop` on the injected haptics controller
/// (nothing without one).
class HapticsButton : public engine::Component {
public:
    void InjectDependencies(engine::Container& container) override;
    void OnCreated() override;

    template <class V>
    void VisitFields(V& v) {
        v("button", m_button);
    }

private:
    engine::Ref<Corvane::HapticsController> m_hapticsController;
    engine::Ref<engine::Button> m_button;
};

}  // namespace Quellar::Scripts
