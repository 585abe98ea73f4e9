// Injection of a whole object from a component on it.
#pragma once

#include "engine/core/SceneObject.h"
#include "engine/di/Container.h"

namespace Corvane {

class DiExtensions {
public:
    /// Injects the object carrying `component` (all its components and its children) through
    /// `container`, and returns the first component of type `T` on that object.
    template <class T, class C>
    static T* Inject(C& component, engine::Container& container) {
        engine::SceneObject& object = component.GetObject();
        container.InjectObject(object);
        return object.template GetComponent<T>();
    }
};

}  // namespace Corvane
