/*
 * Recycles instances of one template between a list of waiting ones, parked under an inactive
 * holder, and a map of those handed out, keyed by address. Taking pops or builds an instance,
 * moves it under its new parent and activates it last. Returning undoes this: the instance is
 * deactivated, its tweens are killed, and it is moved back and reset before it can be taken again.
 * Objects are held through handles, so one destroyed elsewhere is noticed at the next lookup.
 */
#include "engine/assets/ObjectPool.h"

#include <algorithm>
#include <stdexcept>

#include "engine/assets/Instantiate.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/di/Container.h"
#include "engine/tween/TweenManager.h"

namespace engine {
namespace {

// Puts the local pose and the own active flag of every object back to the template's, as far as the
// tree still has the template's shape (children matched by place and name). The root's flag is left
// to the caller.
void ResetToTemplate(SceneObject& object, const TemplateNode& node, bool isRoot) {
    Transform& transform = object.GetTransform();
    transform.SetLocalPosition(node.Position);
    transform.SetLocalRotation(node.Rotation);
    transform.SetLocalScale(node.Scale);
    if (!isRoot && object.ActiveSelf() != node.Active) {
        object.SetActive(node.Active);
    }
    // Pairs children by index up to the shorter list: with 3 live children and 2 in the template,
    // the third is left as it is. A child whose name differs is skipped with its whole subtree.
    const size_t count = std::min(object.ChildCount(), node.Children.size());
    for (size_t i = 0; i < count; ++i) {
        SceneObject& child = object.Child(i);
        if (child.Name() == node.Children[i].Name) {
            ResetToTemplate(child, node.Children[i], false);
        }
    }
}

void KillTweens(TweenManager& tweens, SceneObject& object) {
    tweens.Kill(object);
    for (const auto& component : object.Components()) {
        tweens.Kill(*component);
    }
    for (const auto& child : object.Children()) {
        KillTweens(tweens, *child);
    }
}

}  // namespace

ObjectPool::ObjectPool(const ObjectTemplate& tpl, Container& container, Scene& scene)
    : m_template(tpl), m_container(&container) {
    // Under the staging root, which is never active: the holder stays out of the scene's roots.
    SceneObject& holder = scene.StagingRoot().CreateChild("<pool " + tpl.Address() + ">");
    holder.SetActive(false);
    m_holder = &holder;
}

ObjectPool::~ObjectPool() {
    if (SceneObject* holder = m_holder.Get()) {
        holder->Destroy();
    }
}

SceneObject& ObjectPool::Build() {
    const ObjectTemplate* tpl = m_template.Get();
    SceneObject* holder = m_holder.Get();
    Container* container = m_container.Get();
    if (!tpl || !holder || !container) {
        throw std::logic_error(std::string("Object pool: its ") +
                               (!tpl      ? "template"
                                : !holder ? "scene"
                                          : "container") +
                               " is gone");
    }
    SceneObject& root = BuildInactive(*tpl, holder->GetScene(), holder);
    container->InjectObject(root);
    return root;
}

void ObjectPool::Prewarm(size_t count) {
    // Dead handles would count towards the size, so they go first. With 5 entries, 2 of them dead,
    // and a count of 4, 3 remain and one is built.
    std::erase_if(m_waiting, [](const Ref<SceneObject>& ref) { return !ref.GetAlive(); });
    while (m_waiting.size() < count) {
        m_waiting.emplace_back(Build());
    }
}

SceneObject& ObjectPool::TakeWaiting(SceneObject* parent) {
    SceneObject* holder = m_holder.Get();
    // Checked before anything is popped or built, so a refused take leaves the pool unchanged.
    if (holder && parent && &parent->GetScene() != &holder->GetScene()) {
        throw std::invalid_argument("Object pool: cannot take an instance under '" + parent->Name() +
                                    "' of another scene");
    }
    SceneObject* instance = nullptr;
    // Works from the back, so the latest returned instance is reused first; dead handles met on
    // the way are discarded.
    while (!instance && !m_waiting.empty()) {
        instance = m_waiting.back().GetAlive();
        m_waiting.pop_back();
    }
    if (!instance) {
        instance = &Build();
    }
    instance->SetParent(parent, false);
    DropDeadOut();
    if (m_spareNodes.empty()) {
        m_out.emplace(instance, instance);
    } else {
        OutMap::node_type node = std::move(m_spareNodes.back());
        m_spareNodes.pop_back();
        // The key can be rewritten only because an extracted node belongs to no map.
        node.key() = instance;
        node.mapped() = instance;
        m_out.insert(std::move(node));
    }
    return *instance;
}

SceneObject& ObjectPool::Take(SceneObject* parent) {
    SceneObject& instance = TakeWaiting(parent);
    instance.SetActive(true);
    return instance;
}

SceneObject& ObjectPool::Take(SceneObject* parent, const glm::vec3& position, const glm::quat& rotation) {
    SceneObject& instance = TakeWaiting(parent);
    // The world pose is set after parenting, so the parent's transform is accounted for, and
    // before activation, so enable hooks already see it.
    instance.GetTransform().SetPosition(position);
    instance.GetTransform().SetRotation(rotation);
    instance.SetActive(true);
    return instance;
}

void ObjectPool::Return(SceneObject& instance) {
    const auto out = m_out.find(&instance);
    if (out == m_out.end() || out->second.Get() != &instance) {
        // With the holder gone, a root object's null parent would equal the null holder; the
        // second test keeps it from passing as waiting.
        if (instance.Parent() == m_holder.Get() && m_holder.Get()) {
            return;  // waiting already
        }
        throw std::invalid_argument("Object pool: '" + instance.Name() + "' was not taken from this pool");
    }
    // The entry leaves the map before any disable hook runs, because a hook may use the pool and
    // invalidate the iterator.
    m_spareNodes.push_back(m_out.extract(out));
    if (instance.IsDestroyRequested()) {
        return;  // on its way out: dropped
    }
    instance.SetActive(false);
    if (instance.IsDestroyRequested()) {
        return;  // a disable hook destroyed it
    }
    // Follows deactivation, so tweens started by disable hooks are killed too.
    if (auto* tweens = instance.GetScene().GetSystem<TweenManager>()) {
        KillTweens(*tweens, instance);
    }
    SceneObject* holder = m_holder.Get();
    const ObjectTemplate* tpl = m_template.Get();
    if (!holder || !tpl) {
        instance.Destroy();
        return;
    }
    try {
        instance.SetParent(holder, false);
    } catch (const std::logic_error&) {
        // Its tree's destruction is under way (returned from a disable or destroy hook): it goes with
        // the tree.
        return;
    }
    // With the tweens gone, none can overwrite the restored pose. The root's flag stays off until
    // the next take.
    ResetToTemplate(instance, tpl->Root(), true);
    m_waiting.emplace_back(instance);
}

size_t ObjectPool::WaitingCount() const {
    return static_cast<size_t>(std::count_if(m_waiting.begin(), m_waiting.end(),
                                             [](const Ref<SceneObject>& ref) { return ref.GetAlive(); }));
}

size_t ObjectPool::OutCount() const {
    return static_cast<size_t>(std::count_if(m_out.begin(), m_out.end(), [](const auto& entry) {
        // The handle is compared first, so the raw key is dereferenced only while its object still
        // exists.
        return entry.second.Get() == entry.first && !entry.first->IsDestroyRequested();
    }));
}

void ObjectPool::DropDeadOut() {
    // Instances destroyed while out leave their entries behind; sweeping when the map has doubled
    // since the last sweep keeps that amortised O(1) per take.
    if (m_out.size() < 64 || m_out.size() < 2 * m_outAtLastSweep) {
        return;
    }
    std::erase_if(m_out, [](const auto& entry) { return entry.second.Get() != entry.first; });
    // Stores the size after sweeping: if 50 entries survive, the next sweep waits for 100; if 20
    // survive, the floor of 64 applies.
    m_outAtLastSweep = m_out.size();
}

}  // namespace engine
