/*
 * Edits the scene tree: it moves nodes between owning lists, finds them by name and takes in
 * components. A node under a parent is owned by that parent's list, a root by the scene's list,
 * and a move hands over the unique_ptr without rebuilding the object. Changes to activity, parent
 * or components are stored here first and then passed to the scene's refresh, which runs the
 * hooks. The first component attached must be the transform, because reparenting and pose code use
 * it without a null check.
 */
#include "engine/core/SceneObject.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

namespace engine {

SceneObject::SceneObject(Scene& scene, std::string name) : m_scene(&scene), m_name(std::move(name)) {}

SceneObject::~SceneObject() {
    // Children go before components so that no child outlives the transform it hangs from.
    m_children.clear();
    m_components.clear();
}

void SceneObject::SetActive(bool active) {
    if (m_activeSelf == active) {
        return;
    }
    m_activeSelf = active;
    m_scene->RefreshSubtree(*this);
}

void SceneObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) {
        throw std::out_of_range("Layer " + std::to_string(layer) + " of '" + m_name + "' is not in 0..31");
    }
    m_layer = layer;
}

// Scans by address. It also returns 0 when the object is not in the list searched, so 0 alone does
// not prove that it comes first.
int SceneObject::GetSiblingIndex() const {
    const auto& siblings = m_parent ? m_parent->m_children : m_scene->m_roots;
    for (size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == this) {
            return static_cast<int>(i);
        }
    }
    return 0;
}

void SceneObject::SetSiblingIndex(int index) {
    auto& siblings = m_parent ? m_parent->m_children : m_scene->m_roots;
    const int current = GetSiblingIndex();
    const int last = static_cast<int>(siblings.size()) - 1;
    // With four siblings the valid range is 0 to 3, so the 1 << 30 from SetAsLastSibling becomes
    // 3. The inner max keeps the upper bound from falling below the lower one, which std::clamp
    // does not allow.
    const int target = std::clamp(index, 0, std::max(last, 0));
    if (target == current) {
        return;
    }
    auto self = std::move(siblings[static_cast<size_t>(current)]);
    siblings.erase(siblings.begin() + current);
    // The target counts places after the removal: moving A to 2 in A B C D leaves B C D, then
    // gives B C A D.
    siblings.insert(siblings.begin() + target, std::move(self));
}

// The walk starts at the object itself, so an object counts as its own child here. SetParent
// relies on that to refuse a move under itself.
bool SceneObject::IsChildOf(const SceneObject& ancestor) const {
    for (const SceneObject* o = this; o; o = o->m_parent) {
        if (o == &ancestor) {
            return true;
        }
    }
    return false;
}

void SceneObject::SetParent(SceneObject* parent, bool worldPositionStays) {
    if (parent == m_parent) {
        return;
    }
    if (parent && parent->IsChildOf(*this)) {
        throw std::logic_error("Cannot move '" + m_name + "' under its own descendant '" + parent->m_name +
                               "'");
    }
    if (parent && parent->m_scene != m_scene) {
        throw std::logic_error("Cannot move '" + m_name + "' into another scene");
    }
    // The tear-down walks a list of the tree taken when it began: an object moved in would be deleted
    // with its new parent without its hooks, one moved out would stay behind torn down.
    if (m_dying || (parent && parent->m_dying)) {
        throw std::logic_error("Cannot move '" + m_name + "' under '" +
                               (parent ? parent->m_name : "the roots") + "': '" +
                               (m_dying ? m_name : parent->m_name) + "' is being destroyed");
    }
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 scale{1.0f};
    // The world pose must be read before the move, since it is worked out through the current
    // parent.
    if (worldPositionStays) {
        position = m_transform->Position();
        rotation = m_transform->Rotation();
        scale = m_transform->LossyScale();
    }

    auto& from = m_parent ? m_parent->m_children : m_scene->m_roots;
    // From the back: objects moved out again soon after they came (pooled instances) are found at once.
    auto it = std::find_if(from.rbegin(), from.rend(), [this](const auto& p) { return p.get() == this; });
    std::unique_ptr<SceneObject> self = std::move(*it);
    // A reverse iterator's base is one place past its element, so it is advanced once to erase the
    // slot just emptied. Ownership rests in the local pointer meanwhile.
    from.erase(std::next(it).base());
    auto& to = parent ? parent->m_children : m_scene->m_roots;
    to.push_back(std::move(self));
    m_parent = parent;
    // Needed even when the local values stay the same, because the cached world pose was built
    // from the former parent.
    m_transform->MarkWorldDirty();

    if (worldPositionStays) {
        m_transform->SetPosition(position);
        m_transform->SetRotation(rotation);
        const glm::vec3 parentScale = parent ? parent->GetTransform().LossyScale() : glm::vec3(1.0f);
        // Divides out the new parent's scale per axis: a world scale of 6 under a parent scale of
        // 2 gives a local 3. An axis where the parent's scale is 0 takes the world value
        // undivided.
        m_transform->SetLocalScale(glm::vec3(parentScale.x != 0 ? scale.x / parentScale.x : scale.x,
                                             parentScale.y != 0 ? scale.y / parentScale.y : scale.y,
                                             parentScale.z != 0 ? scale.z / parentScale.z : scale.z));
    }
    // Comes last so that hooks run by the refresh see the new parent and the final pose.
    m_scene->RefreshSubtree(*this);
}

SceneObject& SceneObject::CreateChild(std::string name) {
    return m_scene->CreateObject(std::move(name), this);
}

// Empty segments are skipped, so "Body//Hatch" equals "Body/Hatch" and an empty path yields this
// object. Among children of the same name only the first is followed: if a second "Body" holds the
// "Hatch", the result is null.
SceneObject* SceneObject::Find(std::string_view path) const {
    const SceneObject* current = this;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view head = path.substr(0, slash);
        // The last segment needs its own case: npos + 1 wraps to 0, which would leave the path
        // unchanged and the loop endless.
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        if (head.empty()) {
            continue;
        }
        const SceneObject* next = nullptr;
        for (const auto& child : current->m_children) {
            if (child->m_name == head) {
                next = child.get();
                break;
            }
        }
        if (!next) {
            return nullptr;
        }
        current = next;
    }
    return const_cast<SceneObject*>(current);
}

std::string SceneObject::Path() const {
    std::string path = m_name;
    for (const SceneObject* o = m_parent; o; o = o->m_parent) {
        path = o->m_name + "/" + path;
    }
    return path;
}

void SceneObject::Destroy() {
    if (!m_destroyRequested) {
        m_scene->RequestDestroy(*this);
    }
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
    if (!component) {
        throw std::invalid_argument("Cannot add a null component to '" + m_name + "'");
    }
    if (component->m_object) {
        throw std::logic_error("A component can belong to one object only ('" + m_name + "')");
    }
    if (m_dying) {
        throw std::logic_error("Cannot add a component to '" + m_name + "': it is being destroyed");
    }
    Component& ref = *component;
    ref.m_object = this;
    if (!m_transform) {
        auto* transform = dynamic_cast<Transform*>(&ref);
        if (!transform) {
            throw std::logic_error("The first component of '" + m_name + "' must be its transform");
        }
        m_transform = transform;
    }
    // The component joins the list before its hooks run, so a hook can already find it on the
    // object. The reference stays valid if a hook adds more components, as only the owning
    // pointers move.
    m_components.push_back(std::move(component));
    m_scene->RefreshComponent(ref);
    return ref;
}

void SceneObject::SwapTransform(std::unique_ptr<Transform> replacement) {
    if (m_components.size() != 1) {
        throw std::logic_error("The transform of '" + m_name +
                               "' can only be replaced before other components");
    }
    // The replacement has no object yet, so these setters change its own state without walking the
    // children.
    replacement->SetLocalPosition(m_transform->LocalPosition());
    replacement->SetLocalRotation(m_transform->LocalRotation());
    replacement->SetLocalScale(m_transform->LocalScale());
    Transform& old = *m_transform;
    // The old transform leaves the scene's live lists, which hold plain pointers, before it is
    // deleted below.
    if (old.m_live) {
        m_scene->MakeDormant(old);
    }
    replacement->m_object = this;
    replacement->m_created = old.m_created;
    m_transform = replacement.get();
    // Deletes the old transform, so its flags had to be read and m_transform redirected before
    // this line.
    m_components[0] = std::move(replacement);
    // The children's cached poses hang from the old transform.
    for (const auto& child : m_children) {
        child->m_transform->MarkWorldDirty();
    }
    m_scene->RefreshComponent(*m_transform);
}

}  // namespace engine
