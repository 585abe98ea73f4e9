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

void AdoptTree(RenderLists& lists, const SceneObject& object) {
    if (!object.ActiveInHierarchy()) {
        return;
    }
    (void)lists;
    for (const auto& component : object.Components()) {
        Component* c = component.get();
        if (!c->IsActiveAndEnabled() || c->IsDestroyRequested()) {
            continue;
        }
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
        AdoptTree(lists, *child);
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
    RenderLists& lists = scene.AddSystem<RenderLists>();
    lists.Adopt(scene);
    return lists;
}

void RenderLists::Adopt(Scene& scene) {
    for (const auto& root : scene.Roots()) {
        AdoptTree(*this, *root);
    }
}

template <class T>
void RenderLists::Enter(T& component, List<T> RenderLists::*list) {
    if (component.m_renderSlot.index != RenderListSlot::None) {
        return;
    }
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
        component.m_renderSlot = {};
    }
}

template <class T>
void RenderLists::Add(List<T>& list, T& component) {
    component.m_renderSlot.index = static_cast<std::uint32_t>(list.items.size());
    component.m_renderSlot.order = m_nextOrder++;
    list.items.push_back(&component);
    ++list.count;
}

template <class T>
void RenderLists::Remove(List<T>& list, T& component) {
    list.items[component.m_renderSlot.index] = nullptr;
    component.m_renderSlot = {};
    --list.count;
    const std::size_t holes = list.items.size() - list.count;
    if (holes >= CompactAfterHoles && holes * 2 >= list.items.size()) {
        std::size_t out = 0;
        for (T* item : list.items) {
            if (item) {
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
    if (RenderLists* lists = Find(renderer.GetScene())) {
        lists->m_sorted = false;
    }
}

void RenderLists::Leave(MeshRenderer& renderer) {
    const bool registered = renderer.m_renderSlot.index != RenderListSlot::None;
    Leave(renderer, &RenderLists::m_meshes);
    if (RenderLists* lists = Find(renderer.GetScene()); lists && registered) {
        lists->m_sorted = false;
    }
}

void RenderLists::Changed(MeshRenderer& renderer) {
    if (renderer.m_renderSlot.index == RenderListSlot::None) {
        return;
    }
    if (RenderLists* lists = Find(renderer.GetScene())) {
        lists->m_sorted = false;
    }
}

const std::vector<MeshDraw>& RenderLists::OpaqueMeshes() {
    if (!m_sorted || m_sortEpoch != Material::SortEpoch()) {
        Sort();
    }
    return m_opaque;
}

const std::vector<MeshDraw>& RenderLists::TransparentMeshes() {
    if (!m_sorted || m_sortEpoch != Material::SortEpoch()) {
        Sort();
    }
    return m_transparent;
}

void RenderLists::Sort() {
    struct Keyed {
        const ShaderInfo* shader;
        std::uint64_t texture;
        std::uint64_t mesh;
        std::uint64_t material;
        std::uint64_t order;
        MeshDraw draw;
    };
    std::vector<Keyed> opaque;
    opaque.reserve(m_meshes.count);
    m_transparent.clear();
    for (MeshRenderer* renderer : m_meshes.items) {
        // Setting a mesh (directly or through the authored field) sorts again.
        if (!renderer || !renderer->GetMesh()) {
            continue;
        }
        const auto& materials = renderer->SharedMaterials();
        const std::size_t count = std::max<std::size_t>(materials.size(), 1);
        for (std::size_t i = 0; i < count; ++i) {
            const Material* material =
                i < materials.size() && materials[i] ? materials[i].get() : &DefaultMaterial(DrawKind::Mesh);
            const MaterialDrawState& state = material->DrawState();
            MeshDraw draw;
            draw.renderer = renderer;
            draw.object = &renderer->GetObject();
            draw.transform = &renderer->GetTransform();
            draw.mesh = renderer->GetMesh().get();
            draw.slot = static_cast<std::uint32_t>(i);
            draw.material = material;
            draw.shader = state.shader;
            draw.order = renderer->m_renderSlot.order;
            if (state.shader->Transparent()) {
                m_transparent.push_back(draw);
            } else {
                opaque.push_back({state.shader, state.texture ? state.texture->Id() : 0, draw.mesh->Id(),
                                  material->Id(), renderer->m_renderSlot.order, draw});
            }
        }
    }
    // Shaders are entries of one table, so their addresses order them the same way every run.
    std::sort(opaque.begin(), opaque.end(), [](const Keyed& a, const Keyed& b) {
        if (a.shader != b.shader) {
            return std::less<const ShaderInfo*>()(a.shader, b.shader);
        }
        return std::tie(a.texture, a.mesh, a.material, a.order) <
               std::tie(b.texture, b.mesh, b.material, b.order);
    });
    m_opaque.clear();
    m_opaque.reserve(opaque.size());
    for (const Keyed& k : opaque) {
        m_opaque.push_back(k.draw);
    }
    m_sorted = true;
    m_sortEpoch = Material::SortEpoch();
    ++m_sorts;
}

}  // namespace engine
