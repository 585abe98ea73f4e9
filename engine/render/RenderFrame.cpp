// Gathering a frame from a scene.
#include "engine/render/RenderFrame.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LightBeam.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/ShaderInfo.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/UiDrawList.h"

namespace engine {
namespace {

const Material& DefaultMaterial(DrawKind kind) {
    static const Material mesh("Lit", "Default");
    static const Material sprite("Sprite", "Default Sprite");
    static const Material particles("Particles", "Default Particles");
    static const Material beam("Beam", "Default Beam");
    switch (kind) {
        case DrawKind::Mesh:
            return mesh;
        case DrawKind::Sprite:
            return sprite;
        case DrawKind::Particles:
            return particles;
        case DrawKind::Beam:
            return beam;
    }
    return mesh;
}

/// A drawable found in the scene, before it is sorted into a camera's passes.
struct Candidate {
    DrawItem item;
    int layer = 0;
};

struct Gathered {
    std::vector<Camera*> cameras;
    const Light* sun = nullptr;
    std::vector<Candidate> drawables;
};

void Add(Gathered& out, const SceneObject& object, DrawItem item, const Material* material) {
    item.object = &object;
    item.material = material ? material : &DefaultMaterial(item.kind);
    item.shader = &ResolveShader(item.material->Shader());
    out.drawables.push_back({item, object.Layer()});
}

void Gather(const SceneObject& object, Gathered& out) {
    if (!object.ActiveInHierarchy()) {
        return;
    }
    for (const auto& component : object.Components()) {
        Component* c = component.get();
        if (!c->IsActiveAndEnabled() || c->IsDestroyRequested()) {
            continue;
        }
        if (auto* camera = dynamic_cast<Camera*>(c)) {
            out.cameras.push_back(camera);
        } else if (auto* light = dynamic_cast<Light*>(c)) {
            if (!out.sun) {
                out.sun = light;
            }
        } else if (auto* renderer = dynamic_cast<MeshRenderer*>(c)) {
            const Mesh* mesh = renderer->GetMesh().get();
            if (!mesh || mesh->Indices().empty()) {
                continue;
            }
            const glm::mat4 model = object.GetTransform().LocalToWorldMatrix();
            const auto& materials = renderer->SharedMaterials();
            const std::size_t count = std::max<std::size_t>(materials.size(), 1);
            for (std::size_t i = 0; i < count; ++i) {
                DrawItem item;
                item.kind = DrawKind::Mesh;
                item.mesh = mesh;
                item.range = mesh->SubMeshFor(i);
                item.model = model;
                if (item.range.indexCount > 0) {
                    Add(out, object, item, i < materials.size() ? materials[i].get() : nullptr);
                }
            }
        } else if (auto* sprite = dynamic_cast<SpriteRenderer*>(c)) {
            if (!sprite->GetSprite().texture) {
                continue;
            }
            DrawItem item;
            item.kind = DrawKind::Sprite;
            item.sprite = sprite;
            item.model = object.GetTransform().LocalToWorldMatrix();
            Add(out, object, item, sprite->SharedMaterial().get());
        } else if (auto* particles = dynamic_cast<ParticleSystem*>(c)) {
            if (particles->ParticleCount() == 0) {
                continue;
            }
            DrawItem item;
            item.kind = DrawKind::Particles;
            item.particles = particles;
            Add(out, object, item, particles->SharedMaterial().get());
        } else if (auto* beam = dynamic_cast<LightBeam*>(c)) {
            const Mesh& mesh = beam->GetMesh();
            DrawItem item;
            item.kind = DrawKind::Beam;
            item.mesh = &mesh;
            item.range = {0, static_cast<std::uint32_t>(mesh.Indices().size())};
            item.model = object.GetTransform().LocalToWorldMatrix();
            Add(out, object, item, beam->SharedMaterial().get());
        }
    }
    for (const auto& child : object.Children()) {
        Gather(*child, out);
    }
}

}  // namespace

FrameData CollectFrame(Scene& scene, const glm::ivec2& frameSize) {
    Gathered gathered;
    for (const auto& root : scene.Roots()) {
        Gather(*root, gathered);
    }

    FrameData frame;
    frame.size = frameSize;
    const RenderSettings* settings = scene.GetSystem<RenderSettings>();
    frame.lighting.ambient = settings ? settings->AmbientColor() : RenderSettings().AmbientColor();
    if (gathered.sun) {
        frame.lighting.sunDirection = gathered.sun->Direction();
        frame.lighting.sunColor = gathered.sun->Color() * gathered.sun->Intensity();
    }

    std::stable_sort(gathered.cameras.begin(), gathered.cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->Depth() < b->Depth(); });
    for (Camera* camera : gathered.cameras) {
        camera->SetPixelSize(glm::vec2(frameSize));
        CameraView view;
        view.camera = camera;
        view.view = camera->ViewMatrix();
        view.projection = camera->ProjectionMatrix();
        const Transform& t = camera->GetTransform();
        view.position = t.Position();
        view.right = t.Right();
        view.up = t.Up();
        for (const Candidate& candidate : gathered.drawables) {
            if (!camera->SeesLayer(candidate.layer)) {
                continue;
            }
            DrawItem item = candidate.item;
            item.distance = glm::distance(view.position, item.object->GetTransform().Position());
            (item.shader->Transparent() ? view.transparent : view.opaque).push_back(item);
        }
        std::stable_sort(view.transparent.begin(), view.transparent.end(),
                         [](const DrawItem& a, const DrawItem& b) { return a.distance > b.distance; });
        frame.views.push_back(std::move(view));
    }
    return frame;
}

std::string UiDrawListProblem(const UiDrawList& list) {
    for (std::size_t i = 0; i < list.indices.size(); ++i) {
        if (list.indices[i] >= list.vertices.size()) {
            return fmt::format("UI index {} is {} but there are {} vertices", i, list.indices[i],
                               list.vertices.size());
        }
    }
    for (std::size_t b = 0; b < list.batches.size(); ++b) {
        const UiDrawBatch& batch = list.batches[b];
        if (static_cast<std::size_t>(batch.firstIndex) + batch.indexCount > list.indices.size()) {
            return fmt::format("UI batch {} runs to index {} but there are {} indices", b,
                               static_cast<std::size_t>(batch.firstIndex) + batch.indexCount,
                               list.indices.size());
        }
        if (batch.indexCount % 3 != 0) {
            return fmt::format("UI batch {} has {} indices, not a multiple of three", b, batch.indexCount);
        }
    }
    if (list.canvasSize.x <= 0.0f || list.canvasSize.y <= 0.0f) {
        return fmt::format("UI canvas size {}x{} is not positive", list.canvasSize.x, list.canvasSize.y);
    }
    return {};
}

}  // namespace engine
