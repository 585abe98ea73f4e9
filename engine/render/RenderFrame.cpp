// Gathering a frame from a scene.
#include "engine/render/RenderFrame.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LightBeam.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderLists.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/ShaderInfo.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/UiDrawList.h"

namespace engine {
namespace {

/// Mesh items that can share one instanced draw, facing aside.
bool SameRun(const DrawItem& a, const DrawItem& b) {
    // Materials may differ as long as their main textures match, so two materials that differ in
    // colour can still share a draw. Facing is left out here because CloseRun separates mirrored
    // items afterwards.
    return a.mesh == b.mesh && a.range.firstIndex == b.range.firstIndex &&
           a.range.indexCount == b.range.indexCount && a.shader == b.shader &&
           (a.material == b.material || a.material->DrawState().texture == b.material->DrawState().texture);
}

/// Closes the run of opaque items from `first` to the end as one batch, or two when some of its
/// items mirror (they wind the other way, so they draw after the rest, in their own call).
void CloseRun(CameraView& view, std::size_t first, bool anyMirrored) {
    // The run is whatever lies from `first` to the end of the list, so it has to be closed before
    // the next item is pushed. An empty run, as when the view has no opaque meshes, adds no batch.
    const std::size_t end = view.opaque.size();
    if (first == end) {
        return;
    }
    // With the split at the end, the second range below is empty and the run becomes a single
    // batch.
    std::size_t split = end;
    if (anyMirrored) {
        const auto begin = view.opaque.begin() + static_cast<std::ptrdiff_t>(first);
        // The stable partition keeps the sorted order inside both halves. For a run of items 4 to
        // 8 where 5 and 7 mirror, the order becomes 4, 6, 8, 5, 7, the split is 7, and the batches
        // are {4, 3} and {7, 2}.
        split = static_cast<std::size_t>(
            std::stable_partition(begin, view.opaque.end(), [](const DrawItem& i) { return !i.mirrored; }) -
            view.opaque.begin());
    }
    for (const auto& [from, to] : {std::pair{first, split}, std::pair{split, end}}) {
        if (to > from) {
            view.batches.push_back({static_cast<std::uint32_t>(from), static_cast<std::uint32_t>(to - from)});
        }
    }
}

void SetModel(DrawItem& item, const glm::mat4& model) {
    item.model = model;
    // The sign tells an odd number of flipped axes from an even one: scale (-1, 1, 1) gives -1 and
    // mirrors, while (-1, -1, 1) gives +1 and is just a half turn.
    item.mirrored = glm::determinant(glm::mat3(model)) < 0.0f;
}

/// Fills what every kind shares.
void Finish(DrawItem& item, const SceneObject& object, const Material* material, std::uint64_t order) {
    item.object = &object;
    // The fallback is chosen by `item.kind`, so callers set the kind before calling this. The
    // shader is then read from the chosen material, so the two stay in step.
    item.material = material ? material : &DefaultMaterial(item.kind);
    item.shader = item.material->DrawState().shader;
    item.order = order;
}

/// The view's items other than mesh renderers' (sprites, particles, beams), in registration order.
void GatherEffects(RenderLists& lists, const Camera& camera, const Frustum& frustum,
                   std::vector<DrawItem>& out) {
    for (SpriteRenderer* sprite : lists.Sprites()) {
        // Null entries are holes left by components that have gone from the list. Sprites get no
        // frustum test here, so one outside the view still becomes an item.
        if (!sprite || !sprite->GetSprite().texture || !camera.SeesLayer(sprite->GetObject().Layer())) {
            continue;
        }
        DrawItem item;
        item.kind = DrawKind::Sprite;
        item.sprite = sprite;
        SetModel(item, sprite->GetTransform().LocalToWorldMatrix());
        Finish(item, sprite->GetObject(), sprite->SharedMaterial().get(), RenderLists::OrderOf(*sprite));
        out.push_back(item);
    }
    for (ParticleSystem* particles : lists.ParticleSystems()) {
        if (!particles || particles->ParticleCount() == 0 ||
            !camera.SeesLayer(particles->GetObject().Layer())) {
            continue;
        }
        DrawItem item;
        item.kind = DrawKind::Particles;
        item.particles = particles;
        // The model matrix is deliberately not set: it keeps its identity default, which
        // CollectView allows for when it measures distance.
        Finish(item, particles->GetObject(), particles->SharedMaterial().get(),
               RenderLists::OrderOf(*particles));
        out.push_back(item);
    }
    for (LightBeam* beam : lists.Beams()) {
        if (!beam || !camera.SeesLayer(beam->GetObject().Layer())) {
            continue;
        }
        const Mesh& mesh = beam->GetMesh();
        const glm::mat4 model = beam->GetTransform().LocalToWorldMatrix();
        // The index check comes first, so an empty mesh is dropped before its bounds are used.
        if (mesh.Indices().empty() || !frustum.Intersects(mesh.LocalBounds(), model)) {
            continue;
        }
        DrawItem item;
        item.kind = DrawKind::Beam;
        item.mesh = &mesh;
        item.range = {0, static_cast<std::uint32_t>(mesh.Indices().size())};
        SetModel(item, model);
        Finish(item, beam->GetObject(), beam->SharedMaterial().get(), RenderLists::OrderOf(*beam));
        out.push_back(item);
    }
}

/// The mesh draw's item, or false when it is not drawn (no mesh, an empty sub-mesh, out of view).
bool MeshItem(const MeshDraw& draw, std::uint32_t cullingMask, const Frustum& frustum, DrawItem& item) {
    const int layer = draw.object->Layer();
    // The range check must come before the shift, since shifting a 32-bit value by a negative
    // amount or by 32 or more is undefined. Layer 5, for example, tests bit 0x20 of the mask.
    if (layer < 0 || layer >= 32 || (cullingMask & (1u << static_cast<unsigned>(layer))) == 0) {
        return false;
    }
    const Mesh* mesh = draw.mesh;
    if (!mesh || mesh->Indices().empty()) {
        return false;
    }
    // The slot is the draw's position in its renderer's material list. A slot that yields no
    // indices is dropped here instead of becoming an empty draw call.
    const SubMesh range = mesh->SubMeshFor(draw.slot);
    if (range.indexCount == 0) {
        return false;
    }
    const glm::mat4 model = draw.transform->LocalToWorldMatrix();
    if (!frustum.Intersects(mesh->LocalBounds(), model)) {
        return false;
    }
    // Nothing is written to `item` before this point, so after a false return it still holds the
    // previous draw's values and must not be used. The caller reuses one item for many draws, so
    // each field a mesh draw relies on has to be written below.
    item.kind = DrawKind::Mesh;
    item.object = draw.object;
    item.mesh = mesh;
    item.range = range;
    item.material = draw.material;
    item.shader = draw.shader;
    SetModel(item, model);
    item.distance = 0.0f;
    item.order = draw.order;
    return true;
}

/// Asks for the cache lines of `*p` (the first four at most).
template <class T>
void PrefetchWhole(const T* p) {
    const char* bytes = reinterpret_cast<const char*>(p);
    // The step is one 64-byte cache line. A 100-byte type asks at offsets 0 and 64; a 1000-byte
    // type stops after offset 192.
    for (std::size_t offset = 0; offset < sizeof(T) && offset < 256; offset += 64) {
        __builtin_prefetch(bytes + offset);
    }
}

/// Asks for the object of a draw some entries ahead (its layer is the first thing `MeshItem` reads),
/// so that the scattered objects of a large field arrive while the ones before them are worked on. The
/// transform is left to the hardware: asking for it too measured slower.
void Prefetch(const std::vector<MeshDraw>& draws, std::size_t index) {
    constexpr std::size_t Ahead = 16;
    // The last 16 entries have nothing far enough ahead to ask for. With 20 draws, indices 0 to 3
    // ask for entries 16 to 19 and the rest do nothing.
    if (index + Ahead < draws.size()) {
        PrefetchWhole(draws[index + Ahead].object);
    }
}

void CollectView(RenderLists& lists, Camera& camera, CameraView& view, std::vector<DrawItem>& effects) {
    view.camera = &camera;
    view.view = camera.ViewMatrix();
    view.projection = camera.ProjectionMatrix();
    const Transform& t = camera.GetTransform();
    view.position = t.Position();
    view.right = t.Right();
    view.up = t.Up();
    // Clearing keeps the vectors' capacity, so a view that is reused from frame to frame seldom
    // needs to allocate.
    view.opaque.clear();
    view.batches.clear();
    view.transparent.clear();
    // Because the view matrix is included, the planes come out in world space, which is where
    // Intersects places the bounds.
    const Frustum frustum = Frustum::FromMatrix(view.projection * view.view);

    DrawItem item;
    std::size_t runStart = 0;
    bool runMirrored = false;
    const std::uint32_t mask = camera.CullingMask();
    const std::vector<MeshDraw>& opaque = lists.OpaqueMeshes();
    for (std::size_t i = 0; i < opaque.size(); ++i) {
        Prefetch(opaque, i);
        if (!MeshItem(opaque[i], mask, frustum, item)) {
            continue;
        }
        // Each item is compared with the first of the open run. When `runStart` equals the list's
        // size no run is open, and the item simply starts one. This finds long runs because the
        // list arrives sorted, with like draws next to each other.
        if (runStart < view.opaque.size() && !SameRun(view.opaque[runStart], item)) {
            CloseRun(view, runStart, runMirrored);
            runStart = view.opaque.size();
            runMirrored = false;
        }
        // Remembered for the whole run so that CloseRun can skip the partition when nothing
        // mirrors.
        runMirrored = runMirrored || item.mirrored;
        view.opaque.push_back(item);
    }
    // The last run has no differing item after it to close it. This must also happen before
    // effects are appended below, or they would be counted into the mesh run.
    CloseRun(view, runStart, runMirrored);
    for (const MeshDraw& draw : lists.TransparentMeshes()) {
        if (MeshItem(draw, mask, frustum, item)) {
            view.transparent.push_back(item);
        }
    }
    effects.clear();
    GatherEffects(lists, camera, frustum, effects);
    for (const DrawItem& effect : effects) {
        if (effect.shader->Transparent()) {
            view.transparent.push_back(effect);
        } else {
            // The size before the push is the index the effect is about to get, so the batch
            // covers exactly that one item.
            view.batches.push_back({static_cast<std::uint32_t>(view.opaque.size()), 1});
            view.opaque.push_back(effect);
        }
    }
    for (DrawItem& transparent : view.transparent) {
        // Particle items carry an identity matrix, whose translation would place them all at the
        // world origin, so the object's own position is used instead.
        const glm::vec3 position = transparent.kind == DrawKind::Particles
                                       ? transparent.object->GetTransform().Position()
                                       : glm::vec3(transparent.model[3]);
        transparent.distance = glm::distance(view.position, position);
    }
    std::sort(view.transparent.begin(), view.transparent.end(), [](const DrawItem& a, const DrawItem& b) {
        // std::sort is not stable, so equal distances need the registration order as a tie-break;
        // without it, overlapping items could swap places between frames.
        if (a.distance != b.distance) {
            return a.distance > b.distance;
        }
        return a.order < b.order;
    });
}

}  // namespace

const Material& DefaultMaterial(DrawKind kind) {
    // All four are built on the first call, whichever kind is asked for, and live until the
    // program ends, so items and mesh draws can hold plain pointers to them.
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
    // Reached only by a value outside the enumerators; it keeps the function returning a valid
    // reference.
    return mesh;
}

Frustum Frustum::FromMatrix(const glm::mat4& m) {
    // Rows of the matrix (glm stores columns): a point is inside when -w <= x, y, z <= w in clip space.
    const glm::vec4 r0(m[0][0], m[1][0], m[2][0], m[3][0]);
    const glm::vec4 r1(m[0][1], m[1][1], m[2][1], m[3][1]);
    const glm::vec4 r2(m[0][2], m[1][2], m[2][2], m[3][2]);
    const glm::vec4 r3(m[0][3], m[1][3], m[2][3], m[3][3]);
    // The condition -w <= x is the same as x + w >= 0, which is the dot product of the point with
    // r3 + r0; the other five follow likewise. For an identity matrix the first plane is (1, 0, 0,
    // 1): x = -1 gives 0, on the plane, and x = -2 gives -1, outside. The normals are not scaled
    // to unit length, so results are good for their sign, not as distances.
    return {{r3 + r0, r3 - r0, r3 + r1, r3 - r1, r3 + r2, r3 - r2}};
}

bool Frustum::Intersects(const Bounds& local, const glm::mat4& model) const {
    const glm::vec3 center = glm::vec3(model * glm::vec4(local.Center(), 1.0f));
    const glm::vec3 half = local.Size() * 0.5f;
    const glm::mat3 axes(model);
    // Adding the absolute axes, each weighted by its half size, gives the half size of the
    // world-space box around the turned one. A 2 x 2 x 2 box turned 45 degrees about Y gets about
    // (1.41, 1, 1.41).
    const glm::vec3 extent =
        glm::abs(axes[0]) * half.x + glm::abs(axes[1]) * half.y + glm::abs(axes[2]) * half.z;
    for (const glm::vec4& p : planes) {
        const glm::vec3 n(p);
        // This evaluates the box corner that lies furthest along the inward normal; if even that
        // is negative, the whole box is outside. For plane (1, 0, 0, 1) and extent 1, a centre at
        // x = -1.5 gives 0.5 and passes, while x = -2.5 gives -0.5 and is rejected.
        if (glm::dot(n, center) + p.w + glm::dot(glm::abs(n), extent) < 0.0f) {
            return false;
        }
    }
    // Passing every plane does not prove visibility: a box near a corner of the frustum can be
    // outside it without being wholly behind any one plane.
    return true;
}

void CollectFrame(Scene& scene, const glm::ivec2& frameSize, FrameData& frame) {
    RenderLists& lists = RenderLists::Of(scene);
    frame.size = frameSize;
    const RenderSettings* settings = scene.GetSystem<RenderSettings>();
    // The frame may be reused, so last frame's sun is wiped first; if no light is found below, the
    // sun colour stays black.
    frame.lighting = {};
    frame.lighting.ambient = settings ? settings->AmbientColor() : RenderSettings().AmbientColor();
    for (const Light* sun : lists.Lights()) {
        if (sun) {
            frame.lighting.sunDirection = sun->Direction();
            frame.lighting.sunColor = sun->Color() * sun->Intensity();
            break;
        }
    }

    std::vector<Camera*> cameras;
    cameras.reserve(lists.CameraCount());
    for (Camera* camera : lists.Cameras()) {
        if (camera) {
            cameras.push_back(camera);
        }
    }
    // Stability keeps cameras of equal depth in list order.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->Depth() < b->Depth(); });
    // Resizing keeps the views that already exist, along with the storage of their lists, and
    // drops any beyond the new camera count.
    frame.views.resize(cameras.size());
    std::vector<DrawItem> effects;
    for (std::size_t i = 0; i < cameras.size(); ++i) {
        // Set before CollectView reads the camera's matrices, so that they are taken with this
        // frame's size in place.
        cameras[i]->SetPixelSize(glm::vec2(frameSize));
        CollectView(lists, *cameras[i], frame.views[i], effects);
    }
}

FrameData CollectFrame(Scene& scene, const glm::ivec2& frameSize) {
    // Starts from empty storage each time; a caller that draws continuously reuses its vectors
    // through the other overload.
    FrameData frame;
    CollectFrame(scene, frameSize, frame);
    return frame;
}

std::string UiDrawListProblem(const UiDrawList& list) {
    // Checks run in order and the first problem found is the one reported.
    for (std::size_t i = 0; i < list.indices.size(); ++i) {
        if (list.indices[i] >= list.vertices.size()) {
            return fmt::format("UI index {} is {} but there are {} vertices", i, list.indices[i],
                               list.vertices.size());
        }
    }
    for (std::size_t b = 0; b < list.batches.size(); ++b) {
        const UiDrawBatch& batch = list.batches[b];
        // Widened before adding so that the sum is not cut to a narrower type. First index 6 with
        // 6 indices ends at 12, which is too far for a list of 9; an end equal to the list's size
        // is allowed.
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
