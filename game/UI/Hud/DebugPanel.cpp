// The debug panel.
#include "game/UI/Hud/DebugPanel.h"

#include <cctype>

#include "engine/assets/Instantiate.h"
#include "engine/base/EnumNames.h"
#include "engine/base/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/Controllers/SignalController.h"

namespace Quellar::Scripts {

namespace {

// Builds debug buttons from the entries of the `Command` enum and routes their clicks to the
// signal bus. `InjectDependencies` stores the container and the signal controller, `OnInjected`
// hands both to `Initialize`, and a click ends in `Fire`, which asks the controller for its bus
// each time. The stored controller is therefore shared state that can change after the buttons are
// built.
bool IsLower(char c) {
    // The cast matters because `std::islower` is undefined for negative values other than EOF, and
    // a plain `char` may be negative.
    return std::islower(static_cast<unsigned char>(c)) != 0;
}
bool IsUpper(char c) {
    return std::isupper(static_cast<unsigned char>(c)) != 0;
}

}  // namespace

std::string DebugPanel::Label(std::string_view name) {
    std::string label;
    label.reserve(name.size() + 4);
    for (size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        const bool afterSmall = i > 0 && IsLower(name[i - 1]);
        const bool startsWord = i > 0 && i + 1 < name.size() && IsLower(name[i + 1]);
        // In "AddXPBoost", 'X' follows the small 'd' and gets a space; 'P' stands between two
        // capitals and gets none; 'B' comes before the small 'o' and gets one. Both tests need `i
        // > 0`, so a label never starts with an added space.
        if (IsUpper(c) && (afterSmall || startsWord)) {
            label.push_back(' ');
        }
        label.push_back(c);
    }
    return label;
}

std::vector<Corvane::UIButton*> DebugPanel::ExitButtons() const {
    std::vector<Corvane::UIButton*> buttons;
    for (const engine::Ref<Corvane::UIButton>& button : m_exitButton) {
        if (Corvane::UIButton* live = button.Get()) {
            buttons.push_back(live);
        }
    }
    return buttons;
}

void DebugPanel::InjectDependencies(engine::Container& container) {
    UIPanel::InjectDependencies(container);
    m_container = engine::Ref<engine::Container>(container);
    m_signals = container.TryResolve<SignalController>();
}

void DebugPanel::OnInjected() {
    UIPanel::OnInjected();
    if (engine::Container* container = m_container.Get()) {
        Initialize(*container, m_signals.Get());
    }
}

void DebugPanel::Initialize(engine::Container& container, SignalController* signals) {
    m_signals = signals;
    const engine::ObjectTemplate* prefab = m_buttonPrefab.Get();
    // A repeated call still replaces the controller above but adds no second set of buttons.
    // Without a prefab the list stays empty, so a later call can still build them.
    if (!m_buttons.empty() || !prefab) {
        return;
    }
    engine::SceneObject* parent = m_buttonsParent ? &m_buttonsParent->GetObject() : &GetObject();
    for (const engine::EnumNames::Entry& entry : DescribeEnum(Command{}).Entries()) {
        const auto command = static_cast<Command>(entry.Value);
        engine::SceneObject& button = engine::Instantiate(*prefab, container, GetScene(), parent);
        button.SetName(entry.Name);
        if (engine::Text* text = button.GetComponentInChildren<engine::Text>(true)) {
            text->SetText(Label(entry.Name));
        }
        if (engine::Button* clickable = button.GetComponentInChildren<engine::Button>(true)) {
            engine::Ref<DebugPanel> self(this);
            clickable->ClickEvent()
                .Subscribe([self, command] {
                    // The panel is reached through a reference looked up at the click, so a click
                    // after it is gone does nothing.
                    if (const DebugPanel* panel = self.Get()) {
                        panel->Fire(command);
                    }
                })
                .AddTo(*this);
        }
        m_buttons.emplace_back(button);
    }
}

void DebugPanel::Fire(Command command) const {
    const SignalController* signals = m_signals.Get();
    engine::SignalBus* bus = signals ? signals->SignalBus() : nullptr;
    if (!bus || !bus->IsDeclared<DebugSignal>()) {
        // A value without an enum name gives null here and is logged as "?".
        const std::string* name = DescribeEnum(command).NameOf(static_cast<int64_t>(command));
        engine::WriteLog(engine::LogChannel::Warning,
                         "DebugPanel: no signal bus declares DebugSignal; the command '" +
                             (name ? *name : std::string("?")) + "' goes nowhere");
        return;
    }
    bus->Fire(DebugSignal{command});
}

}  // namespace Quellar::Scripts
