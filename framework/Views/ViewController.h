// Switches between the views listed in the scene; a reserve view stands in while no other is shown.
#pragma once

#include <vector>

#include "engine/base/Object.h"
#include "engine/core/SceneObject.h"
#include "framework/Controllers/BaseController.h"
#include "framework/Views/IGameView.h"

namespace Corvane {

/// On creation it hides every listed object that is a view, in list order, then shows the reserve view;
/// the current view stays none until the first `ShowView`. A class that is not listed, or a reserve
/// object that is not a view, is logged as an error and otherwise left alone; a scene without views
/// leaves the reserve unset.
class ViewController : public BaseController {
public:
    /// The view shown now, or null.
    IGameView* CurrentView() const { return m_currentView.Get(); }

    /// The first listed view of class `T`, or null.
    template <class T>
    T* GetView() const {
        for (const engine::Ref<engine::SceneObject>& object : m_gameViews) {
            if (engine::SceneObject* live = object.Get()) {
                if (T* view = live->GetComponent<T>()) {
                    return view;
                }
            }
        }
        return nullptr;
    }
    template <class T>
    bool TryGetView(T*& view) const {
        view = GetView<T>();
        return view != nullptr;
    }
    /// Hides the reserve view, makes the view of class `T` current and shows it.
    template <class T>
    T* ShowView() {
        T* view = GetView<T>();
        if (!view) {
            NotListed(engine::TypeNameOf<T>().Full);
            return nullptr;
        }
        if (IGameView* reserve = Reserve()) {
            reserve->Hide();
        }
        m_currentView.Reset(view);
        view->Show();
        return view;
    }
    /// Shows the reserve view, hides the view of class `T` and clears the current view, whether or not
    /// that view was the current one.
    template <class T>
    T* HideView() {
        T* view = GetView<T>();
        if (!view) {
            NotListed(engine::TypeNameOf<T>().Full);
            return nullptr;
        }
        if (IGameView* reserve = Reserve()) {
            reserve->Show();
        }
        view->Hide();
        m_currentView.Reset();
        return view;
    }

    std::vector<engine::Ref<engine::SceneObject>>& GameViews() { return m_gameViews; }
    void SetReserveView(engine::SceneObject& reserve) { m_reserveView.Reset(&reserve); }

    void OnCreated() override;

    template <class V>
    void VisitFields(V& v) {
        BaseController::VisitFields(v);
        v("m_gameViews", m_gameViews);
        v("m_reserveView", m_reserveView);
    }

private:
    IGameView* Reserve() const;
    void NotListed(const std::string& typeName) const;

    std::vector<engine::Ref<engine::SceneObject>> m_gameViews;
    engine::Ref<engine::SceneObject> m_reserveView;
    engine::Ref<IGameView> m_currentView;
};

}  // namespace Corvane
