// Authored event lists: calls of named methods on components of a template's own objects.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/base/NamedMethods.h"
#include "engine/base/TypeName.h"
#include "engine/base/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/data/FieldReader.h"

namespace engine {

/// One authored call: the named method `Method` of the first `Component` on the object `Target`, with
/// `Args` as its text arguments (see `NamedMethods`). In content:
/// `{"Target": "Body/Hatch", "Component": "Door", "Method": "Open", "Args": []}`.
struct EventCall {
    Ref<SceneObject> Target;
    std::string Component;
    std::string Method;
    std::vector<std::string> Args;

    template <class V>
    void VisitFields(V& v) {
        v("Target", Target);
        v("Component", Component);
        v("Method", Method);
        v("Args", Args);
    }
    /// Refuses a call with no target, a method that `NamedMethods::Shared()` does not know, or a
    /// target object without the component (checked when the template binds its references).
    void OnFieldsRead(ReadContext& context);

    /// Runs the call. A target that has been destroyed is skipped; one that has lost its component, or a
    /// method that throws, is logged as an error (the call is named) and the caller goes on.
    void Invoke(const NamedMethods& methods = NamedMethods::Shared()) const;
    /// "Hatch: Door.Open(...)", for messages.
    std::string Describe() const;
};

/// An authored list of calls, run in list order by `Invoke`. In content it is an array of calls; it is
/// allowed only inside object templates, since its targets are paths in the template.
class EventList {
public:
    using ListFieldTag = void;

    /// Runs every call that the list holds when it starts, in order; one call's failure does not stop
    /// the others.
    void Invoke(const NamedMethods& methods = NamedMethods::Shared()) const;
    /// Appends a call from code.
    EventList& Add(SceneObject& target, std::string component, std::string method,
                   std::vector<std::string> args = {});
    bool Empty() const { return Items.empty(); }
    std::size_t Size() const { return Items.size(); }

    std::vector<EventCall> Items;
};

namespace detail {
/// The target finder of a component type: the first `T` on the scene object `holder`.
template <class T>
void* FindComponentTarget(void* holder) {
    return static_cast<SceneObject*>(holder)->GetComponent<T>();
}
}  // namespace detail

/// Registers a method of the component type `T` (declared by `T` or one of its bases) for event lists,
/// under `T`'s short type name, with the finder that takes an object's first `T`.
template <class T, class M>
void RegisterComponentMethod(std::string methodName, M method,
                             NamedMethods& methods = NamedMethods::Shared()) {
    const std::string& typeName = TypeNameOf<T>().Short;
    methods.RegisterTargetFinder(typeName, &detail::FindComponentTarget<T>);
    methods.RegisterFor<T>(typeName, std::move(methodName), method);
}

}  // namespace engine
