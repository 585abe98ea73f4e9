// The panel controller: panel templates by class, the live panels in sort order, show and hide.
#pragma once

#include <map>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/assets/ObjectTemplate.h"
#include "engine/base/TypeName.h"
#include "engine/base/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiEventSystem.h"
#include "framework/Animators/AnimatorElement.h"
#include "framework/Animators/AnimatorsExtension.h"
#include "framework/AssetLoading/INeedAssets.h"
#include "framework/Controllers/BaseController.h"
#include "framework/UI/IUIPanel.h"
#include "framework/UI/UIException.h"
#include "framework/Utils/SortedList.h"

namespace engine {
class Container;
}

namespace Corvane {

/// Owns the screen panels of the UI canvas. Panel templates come from the address label
/// `m_assetGroupName` ("UIPanels"), keyed by the short name of their panel class. `ShowPanel<T>` builds
/// a new instance through the container each time (injected before its hooks run), files it among the
/// live panels (ordered by `ParentOrder`, which is also their order among the canvas's children) and
/// shows it; hiding plays the hide and then destroys the instance.
///
/// Look-ups by class (`GetPanel`, `TryGetPanel`, `GetPanels`, `HidePanel`, `HidePanels<T>`, `SetActive`)
/// see only panels that are not being removed: a panel whose hide is running no longer counts as open,
/// and a second hide of it is ignored without a message. A panel's hide completes once at the controller
/// however often its element reports it: it is then removed, destroyed and its `onHide` called.
class UIController : public BaseController, public INeedAssets {
public:
    using ContainerInterfaces = engine::AddInterfaces<BaseController, INeedAssets>;

    engine::Canvas* Canvas() const { return m_canvas.Get(); }
    engine::UiEventSystem* EventSystem() const { return m_eventSystem.Get(); }
    void SetCanvas(engine::Canvas& canvas) { m_canvas.Reset(&canvas); }
    void SetEventSystem(engine::UiEventSystem& eventSystem) { m_eventSystem.Reset(&eventSystem); }
    std::vector<engine::Ref<AnimatorElement>>& InstantiatedPanels() { return m_instantiatedPanels; }
    const std::string& AssetGroupName() const { return m_assetGroupName; }

    /// Every panel filed now, removing ones included, in sort order (valid within the call).
    std::vector<IUIPanel*> Panels() const;

    /// Takes the panel templates of the label. Refuses (throws `UIException`, keeping the templates it
    /// had) two templates of one panel class and two panel classes that share a short name.
    void LoadAssets(IAssetDatabase& assetDatabase) override;
    /// Whether a template is registered for the class `T`.
    template <class T>
    bool HasPrefab() const {
        const auto found = m_panelPrefabs.find(engine::TypeNameOf<T>().Short);
        return found != m_panelPrefabs.end() && found->second.Type == std::type_index(typeid(T));
    }

    /// The first open panel of class `T` in sort order, or null.
    template <class T>
    T* GetPanel() const {
        for (IUIPanel* panel : Panels()) {
            if (T* typed = dynamic_cast<T*>(panel); typed && !panel->IsRemoving()) {
                return typed;
            }
        }
        return nullptr;
    }
    /// Every open panel of class `T`, in sort order.
    template <class T>
    std::vector<T*> GetPanels() const {
        std::vector<T*> found;
        for (IUIPanel* panel : Panels()) {
            if (T* typed = dynamic_cast<T*>(panel); typed && !panel->IsRemoving()) {
                found.push_back(typed);
            }
        }
        return found;
    }
    template <class T>
    bool TryGetPanel(T*& panel) const {
        panel = GetPanel<T>();
        return panel != nullptr;
    }

    /// Shows a new instance of the template registered for `T` under `parent` (the canvas when null),
    /// injected by `diContainer` (the controller's own when null). `siblingIndex` is not used: the order
    /// follows `ParentOrder`. Throws `UIException` when no template is registered for `T`.
    template <class T>
    T& ShowPanel(bool animate = true, engine::SceneObject* parent = nullptr, int siblingIndex = 0,
                 engine::Container* diContainer = nullptr, Action onShow = {}) {
        (void)siblingIndex;
        const std::string& name = engine::TypeNameOf<T>().Short;
        const auto found = m_panelPrefabs.find(name);
        const engine::ObjectTemplate* prefab =
            found != m_panelPrefabs.end() && found->second.Type == std::type_index(typeid(T))
                ? found->second.Template.Get()
                : nullptr;
        if (!prefab) {
            throw UIException(*this,
                              "Couldn't find prefab of panel with type " + name + ". Recheck addressable.");
        }
        return ShowPanel<T>(*prefab, animate, parent, diContainer, std::move(onShow));
    }
    /// Shows a new instance of `prefab`, whose root must carry a `T`.
    template <class T>
    T& ShowPanel(const engine::ObjectTemplate& prefab, bool animate = true,
                 engine::SceneObject* parent = nullptr, engine::Container* diContainer = nullptr,
                 Action onShow = {}) {
        engine::SceneObject& object = Build(prefab, parent, diContainer);
        T* panel = object.GetComponent<T>();
        if (!panel) {
            object.Destroy();
            throw UIException(*this, "The panel template '" + prefab.Address() + "' has no " +
                                         engine::TypeNameOf<T>().Short + " on its root");
        }
        Place(*panel);
        AnimatorsExtension::SetElementState(panel->Element(), true, animate, std::move(onShow));
        return *panel;
    }

    /// Hides and removes the first open panel of class `T`; logs an error when there is none. `parent`
    /// is not used.
    template <class T>
    void HidePanel(bool animate = true, engine::SceneObject* parent = nullptr, Action onHide = {}) {
        (void)parent;
        if (T* panel = GetPanel<T>()) {
            HideOne(*panel, animate, std::move(onHide));
        } else {
            NotFound(engine::TypeNameOf<T>().Full, "Panel with type {0} not found!");
        }
    }
    /// Hides and removes `panel` if it is filed (a removing one is left alone); logs an error and drops
    /// `onHide` when it is not.
    template <class T>
    void HideInstantiatedPanel(T& panel, bool animate = true, Action onHide = {}) {
        if (Contains(panel)) {
            HideOne(panel, animate, std::move(onHide));
        } else {
            NotFound(engine::TypeNameOf<T>().Full, "Panel with type {0} not found in instantiated panels!");
        }
    }
    /// Hides and removes every filed panel; `onPanelHide` runs once per panel, as each hide completes.
    void HidePanels(bool animate = true, Action onPanelHide = {});
    /// The same for the open panels of class `T`.
    template <class T>
    void HidePanels(bool animate = true, Action onPanelHide = {}) {
        for (T* panel : GetPanels<T>()) {
            HideOne(*panel, animate, onPanelHide);
        }
    }
    /// Sets the active flag of the first open panel of class `T`; logs an error when there is none.
    template <class T>
    void SetActive(bool active) {
        if (T* panel = GetPanel<T>()) {
            panel->Element().GetObject().SetActive(active);
        } else {
            NotFound(engine::TypeNameOf<T>().Full, "Panel with type {0} not found!");
        }
    }
    /// Whether `panel` is filed (removing ones included).
    bool Contains(const IUIPanel& panel) const;
    /// Makes `object` the event system's selected object.
    void SetFocusTo(engine::SceneObject* object);
    /// Gives the canvas's children that are panels sibling indices in sort order (the filed panels are
    /// left as they are).
    void UpdateSortOrderOfAllChildren();

    template <class V>
    void VisitFields(V& v) {
        BaseController::VisitFields(v);
        v("m_canvas", m_canvas);
        v("m_eventSystem", m_eventSystem);
        v("m_instantiatedPanels", m_instantiatedPanels);
        v("m_assetGroupName", m_assetGroupName);
    }

protected:
    /// Files the scene's own panels and orders them.
    void Initialize() override;

private:
    struct PanelPrefab {
        engine::Ref<engine::ObjectTemplate> Template;
        std::type_index Type = typeid(void);
        std::string FullName;
    };
    /// A filed panel; panels order by `ParentOrder`, ascending (the panel comparer).
    struct FiledPanel {
        engine::Ref<IUIPanel> Panel;
        IUIPanel* Get() const { return Panel.Get(); }
        IUIPanel* operator->() const { return Panel.Get(); }
        friend bool operator==(const FiledPanel& a, const FiledPanel& b) { return a.Panel == b.Panel; }
        friend bool operator<(const FiledPanel& a, const FiledPanel& b) { return Order(a) < Order(b); }
        static int32_t Order(const FiledPanel& filed) {
            const IUIPanel* panel = filed.Panel.Get();
            return panel ? panel->ParentOrder() : 0;
        }
    };
    using PanelList = SortedList<FiledPanel>;

    engine::SceneObject& Build(const engine::ObjectTemplate& prefab, engine::SceneObject* parent,
                               engine::Container* diContainer);
    /// Files a new panel, wires its exit buttons and applies the sort order.
    void Place(IUIPanel& panel);
    void WireExitButtons(IUIPanel& panel);
    /// The private step behind every hide.
    void HideOne(IUIPanel& panel, bool animate, Action onHide);
    void ApplySortOrder();
    /// Drops panels destroyed by someone else.
    void Prune() const;
    void NotFound(const std::string& typeName, const char* format) const;

    engine::Ref<engine::Canvas> m_canvas;
    engine::Ref<engine::UiEventSystem> m_eventSystem;
    std::vector<engine::Ref<AnimatorElement>> m_instantiatedPanels;
    std::string m_assetGroupName = "UIPanels";
    mutable PanelList m_panels;
    std::map<std::string, PanelPrefab> m_panelPrefabs;
};

}  // namespace Corvane
