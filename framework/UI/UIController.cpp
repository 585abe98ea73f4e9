// The panel controller.
#include "framework/UI/UIController.h"

#include <memory>
#include <set>

#include "engine/assets/Instantiate.h"
#include "engine/core/Scene.h"
#include "engine/data/TypeEntry.h"
#include "engine/di/Container.h"
#include "framework/AssetLoading/IAssetDatabase.h"
#include "framework/Controllers/LogController.h"
#include "framework/UI/UIButton.h"

namespace Corvane {

namespace {

// Loads panel templates, builds panels from them and keeps the live ones in m_panels, sorted by
// ParentOrder. LoadAssets fills the template map that ShowPanel reads; showing then runs Build,
// Place and the show animation. Every hide goes through HideOne, whose completion takes the panel
// out of the list and destroys its object. The list holds handles, so Prune drops the entries of
// panels destroyed elsewhere before look-ups and reordering.
const engine::Color kErrorColor{1.0f, 0.0f, 0.0f, 1.0f};

/// The panel class of a template: the dynamic type of the first root component that is a panel. Each
/// component type is probed on a bare instance, which runs only its constructor.
struct PanelClass {
    std::type_index Type = typeid(void);
    bool Found = false;
};

// The first match in component order wins, so a root with two panel classes is keyed by the
// earlier one.
PanelClass PanelClassOf(const engine::ObjectTemplate& tpl) {
    for (const engine::TemplateComponent& component : tpl.Root().Components) {
        const engine::TypeEntry* entry = component.Type;
        const engine::TypeEntry::BaseCast* asComponent =
            entry ? entry->FindBase(typeid(engine::Component)) : nullptr;
        if (!asComponent) {
            continue;
        }
        void* created = entry->Create();
        // Up turns the untyped pointer into a Component, which dynamic_cast needs to look across
        // to IUIPanel; the answer is taken before Delete ends the probe.
        auto* probe = static_cast<engine::Component*>(asComponent->Up(created));
        const bool isPanel = dynamic_cast<IUIPanel*>(probe) != nullptr;
        entry->Delete(created);
        if (isPanel) {
            return PanelClass{entry->Type, true};
        }
    }
    return {};
}

}  // namespace

void UIController::Initialize() {
    BaseController::Initialize();
    for (const engine::Ref<AnimatorElement>& element : m_instantiatedPanels) {
        // An empty handle or an element that is no panel gives null and is skipped.
        if (auto* panel = dynamic_cast<IUIPanel*>(element.Get())) {
            m_panels.Add(FiledPanel{engine::Ref<IUIPanel>(panel)});
            WireExitButtons(*panel);
        }
    }
    ApplySortOrder();
}

std::vector<IUIPanel*> UIController::Panels() const {
    // Pruned first, so the result holds no null pointers. The vector is a copy, which lets a hide
    // change m_panels while a caller loops over it.
    Prune();
    std::vector<IUIPanel*> panels;
    panels.reserve(m_panels.Count());
    for (const FiledPanel& panel : m_panels) {
        panels.push_back(panel.Get());
    }
    return panels;
}

void UIController::LoadAssets(IAssetDatabase& assetDatabase) {
    // Filled aside and moved into m_panelPrefabs at the end, so a throw midway leaves the old map
    // untouched.
    std::map<std::string, PanelPrefab> prefabs;
    std::map<std::string, std::string> addresses;  // short name → the address that brought it
    for (engine::ObjectTemplate* tpl : assetDatabase.GetAssets<engine::ObjectTemplate>(m_assetGroupName)) {
        const PanelClass panelClass = PanelClassOf(*tpl);
        if (!panelClass.Found) {
            Log("Template '" + tpl->Address() + "' under '" + m_assetGroupName + "' has no panel on its root",
                kErrorColor, LogLevel::Error);
            continue;
        }
        Log("Loaded " + tpl->Root().Name + " panel prefab", m_logColor);
        PanelPrefab prefab;
        prefab.Template.Reset(tpl);
        prefab.Type = panelClass.Type;
        const engine::TypeEntry* entry = nullptr;
        for (const engine::TemplateComponent& component : tpl->Root().Components) {
            if (component.Type && component.Type->Type == panelClass.Type) {
                entry = component.Type;
                break;
            }
        }
        const std::string shortName = entry ? entry->ShortName : std::string();
        prefab.FullName = entry ? entry->FullName : std::string();
        // try_emplace keeps the first entry, so existing still describes the earlier template. Two
        // templates of one class fail the first check below; two different classes that both have
        // the short name Menu fail the second.
        const auto [existing, inserted] = prefabs.try_emplace(shortName, prefab);
        if (!inserted) {
            const std::string& first = addresses[shortName];
            if (existing->second.Type == prefab.Type) {
                throw UIException(*this, "The panel templates '" + first + "' and '" + tpl->Address() +
                                             "' both carry the panel class " + prefab.FullName +
                                             "; each panel class has at most one template under '" +
                                             m_assetGroupName + "'");
            }
            throw UIException(*this, "The panel classes " + existing->second.FullName + " ('" + first +
                                         "') and " + prefab.FullName + " ('" + tpl->Address() +
                                         "') share the short name " + shortName +
                                         ", by which panel templates are keyed; rename one");
        }
        addresses[shortName] = tpl->Address();
    }
    m_panelPrefabs = std::move(prefabs);
}

bool UIController::Contains(const IUIPanel& panel) const {
    Prune();
    for (const FiledPanel& filed : m_panels) {
        // Compares identity: another panel of the same class does not count.
        if (filed.Get() == &panel) {
            return true;
        }
    }
    return false;
}

void UIController::HidePanels(bool animate, Action onPanelHide) {
    for (IUIPanel* panel : Panels()) {
        HideOne(*panel, animate, onPanelHide);
    }
}

void UIController::SetFocusTo(engine::SceneObject* object) {
    if (engine::UiEventSystem* eventSystem = m_eventSystem.Get()) {
        eventSystem->SetSelected(object);
    }
}

void UIController::UpdateSortOrderOfAllChildren() {
    engine::Canvas* canvas = m_canvas.Get();
    if (!canvas) {
        return;
    }
    PanelList sorted;
    // Sorted into a separate list first, so no index changes while the children are being walked.
    // Panels with ParentOrder 5 and 2 get indices 1 and 0; other children are given none.
    for (const auto& child : canvas->GetObject().Children()) {
        if (IUIPanel* panel = child->GetComponent<IUIPanel>()) {
            sorted.Add(FiledPanel{engine::Ref<IUIPanel>(panel)});
        }
    }
    int index = 0;
    for (const FiledPanel& panel : sorted) {
        panel->Element().GetObject().SetSiblingIndex(index++);
    }
}

// The container and parent are settled before Instantiate, so a throw from these checks leaves no
// object behind. The canvas is needed only when no parent is given.
engine::SceneObject& UIController::Build(const engine::ObjectTemplate& prefab, engine::SceneObject* parent,
                                         engine::Container* diContainer) {
    engine::Container* container = diContainer ? diContainer : DiContainer.Get();
    if (!container) {
        throw UIException(*this, "The panel controller has no container to build panels with");
    }
    if (!parent) {
        engine::Canvas* canvas = m_canvas.Get();
        if (!canvas) {
            throw UIException(*this,
                              "The panel controller has no canvas to show '" + prefab.Address() + "' on");
        }
        parent = &canvas->GetObject();
    }
    return engine::Instantiate(prefab, *container, GetScene(), parent);
}

void UIController::Place(IUIPanel& panel) {
    // The sort key of a destroyed panel reads as 0 whatever it was when filed, so such entries go
    // before the new one is sorted in.
    Prune();
    m_panels.Add(FiledPanel{engine::Ref<IUIPanel>(&panel)});
    WireExitButtons(panel);
    ApplySortOrder();
}

void UIController::WireExitButtons(IUIPanel& panel) {
    auto* exits = dynamic_cast<IHasExitButtons*>(&panel);
    if (!exits) {
        return;
    }
    AnimatorElement& element = panel.Element();
    for (UIButton* exitButton : exits->ExitButtons()) {
        engine::Button* button = exitButton ? exitButton->Button() : nullptr;
        if (!button) {
            continue;
        }
        // Handles all round: the listener lives as long as the panel and checks everything it reaches.
        button->ClickEvent()
            .Subscribe([self = engine::Ref<UIController>(this), target = engine::Ref<IUIPanel>(&panel),
                        clicked = engine::Ref<UIButton>(exitButton)] {
                IUIPanel* live = target.Get();
                auto* exiting = dynamic_cast<IHasExitButtons*>(live);
                UIButton* pressed = clicked.Get();
                // A destroyed panel makes live null, and casting null gives null, so testing
                // exiting covers both. IsExiting makes a second press do nothing.
                if (!exiting || exiting->IsExiting() || !pressed) {
                    return;
                }
                exiting->PreExit(*pressed);
                if (UIController* controller = self.Get()) {
                    controller->HideInstantiatedPanel(*live, exiting->AnimatedExit());
                }
                exiting->SetIsExiting(true);
            })
            .AddTo(element);
    }
}

void UIController::HideOne(IUIPanel& panel, bool animate, Action onHide) {
    if (panel.IsRemoving()) {
        return;
    }
    // Marked before the hide starts, because an immediate hide may complete within the call below.
    // It also turns away a second hide while this one runs.
    panel.SetIsRemoving(true);
    // A set may report its hide more than once; the first report removes, destroys and calls back.
    auto completed = std::make_shared<bool>(false);
    AnimatorsExtension::SetElementState(
        panel.Element(), false, animate,
        [self = engine::Ref<UIController>(this), target = engine::Ref<IUIPanel>(&panel), completed,
         onHide = std::move(onHide)] {
            // Copies of this callback share the flag, and it is set before the removal, so a
            // further report raised during Destroy or onHide is ignored too.
            if (*completed) {
                return;
            }
            *completed = true;
            IUIPanel* live = target.Get();
            if (UIController* controller = self.Get(); controller && live) {
                controller->m_panels.Remove(FiledPanel{target});
            }
            if (live) {
                live->Element().GetObject().Destroy();
            }
            // Runs even when the panel or the controller is already gone.
            Invoke(onHide);
        });
}

void UIController::ApplySortOrder() {
    Prune();
    // Indices are positions, not keys: panels with ParentOrder 1, 1 and 4 get 0, 1 and 2.
    int index = 0;
    for (const FiledPanel& panel : m_panels) {
        panel->Element().GetObject().SetSiblingIndex(index++);
    }
}

void UIController::Prune() const {
    // Each pass removes one entry equal to an empty handle, and the loop ends when Remove finds
    // none.
    while (m_panels.Remove(FiledPanel{})) {
    }
}

void UIController::NotFound(const std::string& typeName, const char* format) const {
    std::string message = format;
    // The format must contain {0}: without it find returns npos and replace throws
    // std::out_of_range. The 3 is the placeholder's length.
    message.replace(message.find("{0}"), 3, typeName);
    Log(message, kErrorColor, LogLevel::Error);
}

}  // namespace Corvane
