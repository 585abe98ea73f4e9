// A node of the scene tree: name, active flag, layer, transform, components and children.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {

class Scene;
class Transform;

/// One object of a scene. Its parent owns it; the scene owns the roots.
class SceneObject final : public Object {
public:
    ~SceneObject() override;

    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    Scene& GetScene() const { return *m_scene; }
    Transform& GetTransform() const { return *m_transform; }

    /// The object's own active flag.
    bool ActiveSelf() const { return m_activeSelf; }
    /// True when this object and every ancestor are active.
    bool ActiveInHierarchy() const { return m_activeInHierarchy; }
    /// Activates or deactivates; components of the subtree get their enable or disable hooks.
    void SetActive(bool active);

    /// Physics and render layer, 0 to 31.
    int Layer() const { return m_layer; }
    void SetLayer(int layer);

    SceneObject* Parent() const { return m_parent; }
    size_t ChildCount() const { return m_children.size(); }
    SceneObject& Child(size_t index) const { return *m_children.at(index); }
    const std::vector<std::unique_ptr<SceneObject>>& Children() const { return m_children; }
    /// Place among the siblings (roots count as siblings of each other).
    int GetSiblingIndex() const;
    /// Moves among the siblings; the index is clamped to the valid range.
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    /// Moves under `parent` (null: to the roots). With `worldPositionStays` the world pose is kept.
    /// Refuses (throws) to move an object under itself or its own descendant, and to move an object
    /// into or out of a tree whose destruction is under way (from its disable or destroy hooks).
    void SetParent(SceneObject* parent, bool worldPositionStays = true);
    bool IsChildOf(const SceneObject& ancestor) const;

    /// Creates a child object at the end of the children.
    SceneObject& CreateChild(std::string name);
    /// Finds a descendant by a path of names separated by '/' ("Body/Hatch").
    SceneObject* Find(std::string_view path) const;
    /// "Root/Body/Hatch" from the scene root down to this object.
    std::string Path() const;

    /// Asks for the object and its subtree to be destroyed at the end of the frame; harmless to repeat.
    void Destroy();

    /// Adds a component built from `args`; its hooks run at once when the object is active. Refused
    /// (throws) once the object's destruction is under way.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        component->DeclareHooks(Component::OverriddenHooks<T>());
        T& ref = *component;
        Attach(std::move(component));
        return ref;
    }
    /// Adds an already built component (as the data layer does for authored components).
    Component& AddComponent(std::unique_ptr<Component> component) { return Attach(std::move(component)); }

    const std::vector<std::unique_ptr<Component>>& Components() const { return m_components; }

    /// The first component of type (or interface) T on this object, or null.
    template <class T>
    T* GetComponent() const {
        for (const auto& c : m_components) {
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyRequested()) {
                return t;
            }
        }
        return nullptr;
    }
    template <class T>
    bool TryGetComponent(T*& out) const {
        out = GetComponent<T>();
        return out != nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        CollectComponents(out);
        return out;
    }
    /// This object, then its descendants in depth-first pre-order; inactive objects are skipped unless
    /// `includeInactive`.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !m_activeInHierarchy) {
            return nullptr;
        }
        if (T* own = GetComponent<T>()) {
            return own;
        }
        for (const auto& child : m_children) {
            if (T* found = child->GetComponentInChildren<T>(includeInactive)) {
                return found;
            }
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren(out, includeInactive);
        return out;
    }
    /// This object, then its ancestors from the nearest up.
    template <class T>
    T* GetComponentInParent() const {
        for (const SceneObject* o = this; o; o = o->m_parent) {
            if (T* found = o->GetComponent<T>()) {
                return found;
            }
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInParent() const {
        std::vector<T*> out;
        for (const SceneObject* o = this; o; o = o->m_parent) {
            o->CollectComponents(out);
        }
        return out;
    }

    /// Runs `disposer` when this object is destroyed (after its components' `OnDestroyed`).
    void AddDisposer(std::function<void()> disposer) { m_disposers.push_back(std::move(disposer)); }

    /// Replaces the transform with another kind (for example a rect transform), keeping the local pose.
    /// Only before any other component is added.
    template <class T>
    T& ReplaceTransform() {
        auto replacement = std::make_unique<T>();
        T& ref = *replacement;
        SwapTransform(std::move(replacement));
        return ref;
    }

private:
    friend class Scene;
    friend class Transform;

    SceneObject(Scene& scene, std::string name);

    Component& Attach(std::unique_ptr<Component> component);
    void SwapTransform(std::unique_ptr<Transform> replacement);
    void RefreshActive();
    void ResetLiveIndices();

    template <class T>
    void CollectComponents(std::vector<T*>& out) const {
        for (const auto& c : m_components) {
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyRequested()) {
                out.push_back(t);
            }
        }
    }
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !m_activeInHierarchy) {
            return;
        }
        CollectComponents(out);
        for (const auto& child : m_children) {
            child->CollectInChildren(out, includeInactive);
        }
    }

    Scene* m_scene;
    std::string m_name;
    SceneObject* m_parent = nullptr;
    Transform* m_transform = nullptr;
    std::vector<std::unique_ptr<SceneObject>> m_children;
    std::vector<std::unique_ptr<Component>> m_components;
    std::vector<std::function<void()>> m_disposers;
    int m_layer = 0;
    bool m_activeSelf = true;
    bool m_activeInHierarchy = false;
    bool m_torn = false;
    bool m_dying = false;  // its tear-down has begun: it takes no new children or components
};

}  // namespace engine
