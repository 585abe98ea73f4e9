// The view controller.
#include "framework/Views/ViewController.h"

#include "framework/Controllers/LogController.h"

namespace Corvane {

void ViewController::OnCreated() {
    for (const engine::Ref<engine::SceneObject>& object : m_gameViews) {
        if (engine::SceneObject* live = object.Get()) {
            if (IGameView* view = live->GetComponent<IGameView>()) {
                view->Hide();
            }
        }
    }
    // Comes after the hiding loop so that a reserve view which is also listed ends up shown.
    if (IGameView* reserve = Reserve()) {
        // `m_currentView` is left alone, so the reserve view is never reported as current.
        reserve->Show();
    } else if (engine::SceneObject* object = m_reserveView.Get()) {
        Log("The reserve view '" + object->Name() + "' is not a view", engine::Color(1.0f, 0.0f, 0.0f, 1.0f),
            LogLevel::Error);
    }
}

// Null covers both an unset reserve and an object without a view; `OnCreated` tells them apart by
// checking `m_reserveView` itself.
IGameView* ViewController::Reserve() const {
    engine::SceneObject* reserve = m_reserveView.Get();
    return reserve ? reserve->GetComponent<IGameView>() : nullptr;
}

void ViewController::NotListed(const std::string& typeName) const {
    Log("View with type " + typeName + " is not listed", engine::Color(1.0f, 0.0f, 0.0f, 1.0f),
        LogLevel::Error);
}

}  // namespace Corvane
