// The drawing's flat lists of a scene.
#include "engine/render/RenderLists.h"

#include <algorithm>
#include <functional>
#include <tuple>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LightBeam.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/ShaderInfo.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

/// A list is compacted once this many entries have left and they are at least half of it.
constexpr std::size_t CompactAfterHoles = 64;

void AdoptTree(const SceneObject& object) {
    // Returning here skips the children too, so nothing below an inactive object is entered.
    if (!object.ActiveInHierarchy()) {
        return;
    }
    for (const auto& component : object.Components()) {
        Component* c = component.get();
        // Components already asked to be destroyed are skipped, so the lists don't take in
        // something that is about to go.
        if (!c->IsActiveAndEnabled() || c->IsDestroyRequested()) {
            continue;
        }
        // Each component goes into at most one list, the first type that matches. Objects are
        // visited parent first, then children in order, and that walk sets the registration order
        // of everything adopted.
        if (auto* camera = dynamic_cast<Camera*>(c)) {
            RenderLists::Enter(*camera);
        } else if (auto* light = dynamic_cast<Light*>(c)) {
            RenderLists::Enter(*light);
        } else if (auto* renderer = dynamic_cast<MeshRenderer*>(c)) {
            RenderLists::Enter(*renderer);
        } else if (auto* sprite = dynamic_cast<SpriteRenderer*>(c)) {
            RenderLists::Enter(*sprite);
        } else if (auto* particles = dynamic_cast<ParticleSystem*>(c)) {
            RenderLists::Enter(*particles);
        } else if (auto* beam = dynamic_cast<LightBeam*>(c)) {
            RenderLists::Enter(*beam);
        }
    }
    for (const auto& child : object.Children()) {
        AdoptTree(*child);
    }
}

}  // namespace

RenderLists* RenderLists::Find(const Scene& scene) {
    return scene.GetSystem<RenderLists>();
}

RenderLists& RenderLists::Of(Scene& scene) {
    if (RenderLists* lists = Find(scene)) {
        return *lists;
    }
    // The system has to be added before adopting, because Enter looks the lists up through the
    // scene and does nothing when it finds none.
    RenderLists& lists = scene.AddSystem<RenderLists>();
    lists.Adopt(scene);
    return lists;
}

void RenderLists::Adopt(Scene& scene) {
    for (const auto& root : scene.Roots()) {
        AdoptTree(*root);
    }
}

template <class T>
void RenderLists::Enter(T& component, List<T> RenderLists::*list) {
    // A component that already has a slot is left alone, so entering twice cannot list it twice.
    if (component.m_renderSlot.index != RenderListSlot::None) {
        return;
    }
    // Without lists in the scene nothing is recorded; the component is picked up by Adopt when Of
    // first creates them.
    if (RenderLists* lists = Find(component.GetScene())) {
        lists->Add(lists->*list, component);
    }
}

template <class T>
void RenderLists::Leave(T& component, List<T> RenderLists::*list) {
    if (component.m_renderSlot.index == RenderListSlot::None) {
        return;
    }
    if (RenderLists* lists = Find(component.GetScene())) {
        Remove(lists->*list, component);
    } else {
        // With no lists to take it out of, the slot is still reset, or a later Enter would take
        // the component for listed and skip it.
        component.m_renderSlot = {};
    }
}

template <class T>
void RenderLists::Add(List<T>& list, T& component) {
    component.m_renderSlot.index = static_cast<std::uint32_t>(list.items.size());
    // Order numbers rise and are not reused within these lists, so a component that leaves and
    // comes back ranks after everything registered in between.
    component.m_renderSlot.order = m_nextOrder++;
    list.items.push_back(&component);
    ++list.count;
}

template <class T>
void RenderLists::Remove(List<T>& list, T& component) {
    // Leaving a hole keeps every other component's stored index right and makes removal cheap.
    // Code that walks a list must therefore skip nulls.
    list.items[component.m_renderSlot.index] = nullptr;
    component.m_renderSlot = {};
    --list.count;
    const std::size_t holes = list.items.size() - list.count;
    // Both conditions must hold. In a list of 100, the 64th hole compacts it to 36 entries; in a
    // list of 200, 64 holes are under half, so it waits until there are 100.
    if (holes >= CompactAfterHoles && holes * 2 >= list.items.size()) {
        std::size_t out = 0;
        for (T* item : list.items) {
            if (item) {
                // Each survivor's stored index moves with it, while its order number stays.
                // Survivors keep their sequence, so the list remains in registration order, which
                // Sort relies on.
                item->m_renderSlot.index = static_cast<std::uint32_t>(out);
                list.items[out++] = item;
            }
        }
        list.items.resize(out);
    }
}

void RenderLists::Enter(Camera& component) {
    Enter(component, &RenderLists::m_cameras);
}

void RenderLists::Leave(Camera& component) {
    Leave(component, &RenderLists::m_cameras);
}

void RenderLists::Enter(Light& component) {
    Enter(component, &RenderLists::m_lights);
}

void RenderLists::Leave(Light& component) {
    Leave(component, &RenderLists::m_lights);
}

void RenderLists::Enter(SpriteRenderer& component) {
    Enter(component, &RenderLists::m_sprites);
}

void RenderLists::Leave(SpriteRenderer& component) {
    Leave(component, &RenderLists::m_sprites);
}

void RenderLists::Enter(ParticleSystem& component) {
    Enter(component, &RenderLists::m_particles);
}

void RenderLists::Leave(ParticleSystem& component) {
    Leave(component, &RenderLists::m_particles);
}

void RenderLists::Enter(LightBeam& component) {
    Enter(component, &RenderLists::m_beams);
}

void RenderLists::Leave(LightBeam& component) {
    Leave(component, &RenderLists::m_beams);
}

void RenderLists::Enter(MeshRenderer& renderer) {
    Enter(renderer, &RenderLists::m_meshes);
    if (RenderLists* lists = Find(renderer.GetScene());
        lists && renderer.m_renderSlot.index != RenderListSlot::None) {
        // The draws are not built here; Update does that when a draw list is next asked for.
        lists->m_pending.emplace_back(renderer);
    }
}

void RenderLists::Leave(MeshRenderer& renderer) {
    // Read before the call below, which resets the slot and the order with it. Only the number is
    // kept, so Update can drop the old draws without touching the renderer.
    const std::uint64_t order = renderer.m_renderSlot.order;
    const bool listed = renderer.m_renderSlot.index != RenderListSlot::None;
    Leave(renderer, &RenderLists::m_meshes);
    if (RenderLists* lists = Find(renderer.GetScene()); lists && listed) {
        lists->m_stale.push_back(order);
    }
}

void RenderLists::Changed(MeshRenderer& renderer) {
    if (renderer.m_renderSlot.index == RenderListSlot::None) {
        return;
    }
    if (RenderLists* lists = Find(renderer.GetScene())) {
        // A change is a removal and an addition under the same order number: Update drops the old
        // draws, then builds new ones that keep their place among ties.
        lists->m_stale.push_back(renderer.m_renderSlot.order);
        lists->m_pending.emplace_back(renderer);
    }
}

const std::vector<MeshDraw>& RenderLists::OpaqueMeshes() {
    // When both lists are asked for in one frame, the second call finds nothing left to do unless
    // something changed in between. The returned reference is to the member itself, so its
    // contents can change on a later call.
    Update();
    return m_opaque;
}

const std::vector<MeshDraw>& RenderLists::TransparentMeshes() {
    Update();
    return m_transparent;
}

namespace {

/// Opaque drawing order. Shaders are entries of one table, so their addresses order them the same way
/// every run.
bool DrawsBefore(const MeshDraw& a, const MeshDraw& b) {
    if (a.shader != b.shader) {
        return std::less<const ShaderInfo*>()(a.shader, b.shader);
    }
    // Texture ranks above mesh and mesh above material, so draws that can be instanced together
    // end up side by side even when their materials differ.
    return std::tie(a.textureId, a.meshId, a.materialId, a.order) <
           std::tie(b.textureId, b.meshId, b.materialId, b.order);
}

bool RegisteredBefore(const MeshDraw& a, const MeshDraw& b) {
    return a.order < b.order;
}

/// Inserts `added` (sorted by `before`) into the sorted `list`.
template <class Before>
void MergeInto(std::vector<MeshDraw>& list, std::vector<MeshDraw>& added, Before before) {
    if (added.empty()) {
        return;
    }
    std::sort(added.begin(), added.end(), before);
    // Kept as an offset, not an iterator, because the insert below may move the list's storage.
    const auto middle = static_cast<std::ptrdiff_t>(list.size());
    list.insert(list.end(), added.begin(), added.end());
    // Merging avoids sorting the whole list again for a few new draws. A list with orders 1, 4, 9
    // and additions 7, 3 becomes 1, 3, 4, 7, 9.
    std::inplace_merge(list.begin(), list.begin() + middle, list.end(), before);
}

}  // namespace

void RenderLists::AppendDraws(MeshRenderer& renderer, std::vector<MeshDraw>& opaque,
                              std::vector<MeshDraw>& transparent) {
    // Setting a mesh (directly or through the authored field) brings the renderer back.
    if (!renderer.GetMesh()) {
        return;
    }
    const auto& materials = renderer.SharedMaterials();
    // A renderer without materials still gets one draw, in slot 0 with the default material.
    const std::size_t count = std::max<std::size_t>(materials.size(), 1);
    for (std::size_t i = 0; i < count; ++i) {
        // An empty slot also falls back to the default: materials {A, null} give A for slot 0 and
        // the default for slot 1.
        const Material* material =
            i < materials.size() && materials[i] ? materials[i].get() : &DefaultMaterial(DrawKind::Mesh);
        const MaterialDrawState& state = material->DrawState();
        MeshDraw draw;
        draw.renderer = &renderer;
        draw.object = &renderer.GetObject();
        draw.transform = &renderer.GetTransform();
        draw.mesh = renderer.GetMesh().get();
        draw.slot = static_cast<std::uint32_t>(i);
        draw.material = material;
        draw.shader = state.shader;
        draw.order = renderer.m_renderSlot.order;
        // Untextured draws share the key 0, so they group together within their shader.
        draw.textureId = state.texture ? state.texture->Id() : 0;
        draw.meshId = draw.mesh->Id();
        draw.materialId = material->Id();
        (state.shader->Transparent() ? transparent : opaque).push_back(draw);
    }
}

void RenderLists::Update() {
    // The first use, or a sort epoch other than the one stored by the last Sort, means the
    // existing order can't be relied on, so everything is rebuilt instead of patched.
    if (!m_sorted || m_sortEpoch != Material::SortEpoch()) {
        Sort();
        return;
    }
    if (m_stale.empty() && m_pending.empty()) {
        return;
    }
    // Only what entered, left or changed moves: drop its old draws, then merge its new ones in.
    if (!m_stale.empty()) {
        // Sorted for the binary search below; repeated numbers do no harm.
        std::sort(m_stale.begin(), m_stale.end());
        const auto stale = [this](const MeshDraw& d) {
            return std::binary_search(m_stale.begin(), m_stale.end(), d.order);
        };
        // This has to come before the merge, since a changed renderer's new draws carry the same
        // order number and would be erased too. Erasing keeps the remaining draws in sequence,
        // which the merge needs.
        std::erase_if(m_opaque, stale);
        std::erase_if(m_transparent, stale);
        m_stale.clear();
    }
    std::vector<MeshRenderer*> renderers;
    for (const Ref<MeshRenderer>& ref : m_pending) {
        MeshRenderer* renderer = ref.Get();
        // A queued renderer may have been destroyed or may have left its list since, so both are
        // checked before any draws are built.
        if (renderer && renderer->m_renderSlot.index != RenderListSlot::None) {
            renderers.push_back(renderer);
        }
    }
    m_pending.clear();
    // Sorting by address serves to bring duplicates together, so a renderer that changed twice
    // gets its draws once. The address order has no effect on drawing, as MergeInto sorts the new
    // draws by its own rule.
    std::sort(renderers.begin(), renderers.end());
    renderers.erase(std::unique(renderers.begin(), renderers.end()), renderers.end());
    std::vector<MeshDraw> opaque;
    std::vector<MeshDraw> transparent;
    for (MeshRenderer* renderer : renderers) {
        AppendDraws(*renderer, opaque, transparent);
    }
    MergeInto(m_opaque, opaque, DrawsBefore);
    MergeInto(m_transparent, transparent, RegisteredBefore);
    ++m_updates;
}

void RenderLists::Sort() {
    m_opaque.clear();
    m_transparent.clear();
    // The rebuild reads every listed renderer afresh, so queued changes are already covered; kept,
    // they would be applied a second time by the next Update.
    m_stale.clear();
    m_pending.clear();
    for (MeshRenderer* renderer : m_meshes.items) {
        if (renderer) {
            AppendDraws(*renderer, m_opaque, m_transparent);
        }
    }
    // The transparent list needs no sort: the renderers were walked in registration order, which
    // is the order RegisteredBefore expects when later draws are merged in.
    std::sort(m_opaque.begin(), m_opaque.end(), DrawsBefore);
    m_sorted = true;
    m_sortEpoch = Material::SortEpoch();
    ++m_sorts;
}

}  // namespace engine
