/*
 * Sizes a canvas from the screen, lays out its objects, and walks them to build draw batches or to
 * find what lies under a point. BuildDrawList and RaycastAll both run UpdateLayout before Walk,
 * because Walk reads the node tree that UpdateLayout builds. Walk passes matrix, alpha, raycast
 * blocking and clip from parent to child, so drawing and hit tests work from the same state.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <optional>
#include <stdexcept>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/UiTree.h"

namespace engine {

namespace {

// The box is axis-aligned, so a 100 x 100 rect turned by 45 degrees gives about 141 x 141.
UiRect CanvasBounds(const RectTransform& rect, const glm::mat4& toCanvas) {
    glm::vec2 min(1e30f);
    glm::vec2 max(-1e30f);
    for (const glm::vec3& corner : rect.LocalCorners()) {
        const glm::vec2 p(toCanvas * glm::vec4(corner, 1.0f));
        min = glm::min(min, p);
        max = glm::max(max, p);
    }
    return UiRect{min, max - min};
}

}  // namespace

// The transform is replaced before the canvas is added, since sizing the root in OnCreated throws
// without a RectTransform.
Canvas& Canvas::Create(Scene& scene, std::string name) {
    SceneObject& object = scene.CreateObject(std::move(name));
    object.ReplaceTransform<RectTransform>();
    return object.AddComponent<Canvas>();
}

std::vector<Canvas*> Canvas::CanvasesOf(const Scene& scene) {
    std::vector<Canvas*> canvases;
    for (const auto& root : scene.Roots()) {
        for (Canvas* canvas : root->GetComponentsInChildren<Canvas>()) {
            // A canvas inside another is drawn as part of the outer one.
            const SceneObject* parent = canvas->GetObject().Parent();
            if (canvas->IsActiveAndEnabled() && !(parent && parent->GetComponentInParent<Canvas>())) {
                canvases.push_back(canvas);
            }
        }
    }
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->m_sortOrder < b->m_sortOrder; });
    return canvases;
}

Canvas& Canvas::SetReferenceResolution(const glm::vec2& resolution) {
    // ScaleFactor divides by both sides and takes logarithms, which need ratios above zero.
    if (resolution.x <= 0 || resolution.y <= 0) {
        throw std::invalid_argument("Canvas reference resolution must be positive");
    }
    m_referenceResolution = resolution;
    ApplyRootSize();
    return *this;
}

Canvas& Canvas::SetMatchWidthOrHeight(float match) {
    m_match = std::clamp(match, 0.0f, 1.0f);
    ApplyRootSize();
    return *this;
}

Canvas& Canvas::SetScreenSize(const glm::vec2& pixels) {
    // A minimised window reports zero; keep a usable canvas rather than dividing by it.
    m_screenSize = glm::max(pixels, glm::vec2(1.0f));
    ApplyRootSize();
    return *this;
}

// The blend runs on logarithms so that doubling and halving cancel out. A screen twice as wide and
// half as high as the reference at match 0.5 gives logs 1 and -1, blend 0 and factor 1, where a
// plain average would give 1.25.
float Canvas::ScaleFactor() const {
    const float logWidth = std::log2(m_screenSize.x / m_referenceResolution.x);
    const float logHeight = std::log2(m_screenSize.y / m_referenceResolution.y);
    return std::exp2(logWidth + (logHeight - logWidth) * m_match);
}

glm::vec2 Canvas::CanvasSize() const {
    return m_screenSize / ScaleFactor();
}

RectTransform& Canvas::GetRectTransform() const {
    auto* rect = dynamic_cast<RectTransform*>(&GetTransform());
    if (!rect) {
        throw std::logic_error("The canvas on '" + GetObject().Name() +
                               "' needs a RectTransform (ReplaceTransform<RectTransform>() first)");
    }
    return *rect;
}

void Canvas::OnCreated() {
    ApplyRootSizeNow();
}

void Canvas::ApplyRootSize() {
    // Before creation the component may not be on an object yet; creation applies the size.
    if (IsCreated()) {
        ApplyRootSizeNow();
    }
}

// With both anchors at one point the size delta is the full size. The centred pivot goes at half
// of it, (960, 270) for a 1920 x 540 canvas, which puts the minimum corner on the anchor.
void Canvas::ApplyRootSizeNow() {
    RectTransform& rect = GetRectTransform();
    const glm::vec2 size = CanvasSize();
    rect.SetAnchors(glm::vec2(0.0f), glm::vec2(0.0f));
    rect.SetPivot(glm::vec2(0.5f));
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(size * 0.5f);
}

glm::vec2 Canvas::ScreenToCanvas(const glm::vec2& screenPixels) const {
    return screenPixels / m_screenSize * CanvasSize();
}

// Moves the origin from the root's pivot to its minimum corner: with a minimum of (-960, -270),
// the local point (0, 0) becomes (960, 270).
glm::mat4 Canvas::WorldToCanvasMatrix() const {
    const RectTransform& rect = GetRectTransform();
    const glm::vec2 min = rect.Rect().Min();
    return glm::translate(glm::mat4(1.0f), glm::vec3(-min, 0.0f)) * rect.WorldToLocalMatrix();
}

glm::vec2 Canvas::WorldToCanvasPoint(const glm::vec3& world) const {
    return glm::vec2(WorldToCanvasMatrix() * glm::vec4(world, 1.0f));
}

void Canvas::UpdateLayout() {
    ApplyRootSizeNow();
    m_tree.Build(GetObject());
    m_tree.ReadLayoutInputs(m_inputs);
    // The tree is rebuilt even when the pass is skipped, so Walk works on the current nodes.
    if (!m_layoutDirty && m_inputs == m_laidOutInputs) {
        return;
    }
    // Cleared before the pass and the listeners, so that a request made while they run is kept for
    // the next update.
    m_layoutDirty = false;
    ++m_layoutPasses;
    detail::RunLayoutPass(m_tree);
    // The pass itself writes sizes; what it left is what the next frame compares against. Size listeners
    // run after that, so what they change is laid out at the next update.
    m_tree.ReadLayoutInputs(m_laidOutInputs);
    detail::NotifySizeChanges(m_tree);
}

// Needs each parent at a lower index than its children, since a node reads its parent's finished
// matrix and state.
template <class Visit>
void Canvas::Walk(Visit& visit) {
    const size_t n = m_tree.Size();
    if (n == 0) {
        return;
    }
    m_walkStates.resize(n);
    m_walkMatrices.resize(n);
    SceneObject& root = GetObject();
    // The loop applies the root's local matrix like any other node's, so it is divided out here to
    // avoid counting it twice.
    const glm::mat4 rootParent = WorldToCanvasMatrix() * root.GetTransform().LocalToWorldMatrix() *
                                 glm::inverse(root.GetTransform().LocalMatrix());
    for (size_t i = 0; i < n; ++i) {
        const detail::UiNode& node = m_tree.Node(i);
        const bool hasParent = node.Parent >= 0;
        const auto parent = static_cast<size_t>(node.Parent);
        m_walkMatrices[i] =
            (hasParent ? m_walkMatrices[parent] : rootParent) * node.Object->GetTransform().LocalMatrix();
        WalkState state = hasParent ? m_walkStates[parent] : WalkState{};
        for (const CanvasGroup* group : node.Groups) {
            // Such a group drops what ancestors and earlier groups on this node gave, but not the
            // clip. Under a parent at 0.5, a group at 0.5 ends at 0.5 if it ignores parents,
            // otherwise at 0.25.
            if (group->IgnoreParentGroups()) {
                state.Alpha = group->Alpha();
                state.BlocksRaycasts = group->BlocksRaycasts();
            } else {
                state.Alpha *= group->Alpha();
                state.BlocksRaycasts = state.BlocksRaycasts && group->BlocksRaycasts();
            }
        }
        // Runs before the visits below, so a mask also clips graphics on its own node.
        if (node.Mask && node.Rect) {
            const UiRect bounds = CanvasBounds(*node.Rect, m_walkMatrices[i]);
            state.Clip = state.Clip ? UiRect::Intersect(*state.Clip, bounds) : bounds;
        }
        m_walkStates[i] = state;
        if (node.Rect) {
            for (Graphic* graphic : node.Graphics) {
                visit(*graphic, node, m_walkMatrices[i], state);
            }
        }
    }
}

const UiDrawList& Canvas::BuildDrawList() {
    UpdateLayout();
    m_drawList.canvasSize = CanvasSize();
    m_drawList.vertices.clear();
    m_drawList.indices.clear();
    m_drawList.batches.clear();
    auto visit = [this](Graphic& graphic, const detail::UiNode& node, const glm::mat4& toCanvas,
                        const WalkState& state) {
        if (state.Alpha <= 0.0f || (state.Clip && (state.Clip->Size.x <= 0 || state.Clip->Size.y <= 0))) {
            return;
        }
        try {
            // The mesh goes to a scratch buffer first, so a throw midway leaves no partial
            // geometry in the draw list.
            graphic.BuildMesh(m_scratch, node.Modifiers);
        } catch (...) {
            // A broken graphic or effect is logged and left out; the rest of the canvas still draws.
            Scene::ReportHookError(graphic, "BuildMesh", std::current_exception());
            return;
        }
        const auto base = static_cast<std::uint32_t>(m_drawList.vertices.size());
        for (const UiVertex& v : m_scratch.Vertices) {
            UiVertex out = v;
            // Positions are baked into canvas space, which lets graphics with different transforms
            // share a batch.
            out.position = glm::vec2(toCanvas * glm::vec4(v.position, 0.0f, 1.0f));
            out.color.w *= state.Alpha;
            m_drawList.vertices.push_back(out);
        }
        std::optional<glm::vec4> clip;
        if (state.Clip) {
            clip = glm::vec4(state.Clip->Position, state.Clip->Size);
        }
        for (const UiMeshSegment& segment : m_scratch.Segments) {
            const auto first = static_cast<std::uint32_t>(m_drawList.indices.size());
            for (std::uint32_t i = 0; i < segment.IndexCount; ++i) {
                m_drawList.indices.push_back(base + m_scratch.Indices[segment.FirstIndex + i]);
            }
            if (!m_drawList.batches.empty()) {
                UiDrawBatch& last = m_drawList.batches.back();
                // Merging looks at the last batch only, which keeps the draw order: textures A, A,
                // B, A give three batches, not two.
                if (last.texture == segment.TextureUsed && last.material == segment.MaterialUsed &&
                    last.clip == clip && last.firstIndex + last.indexCount == first) {
                    last.indexCount += segment.IndexCount;
                    continue;
                }
            }
            m_drawList.batches.push_back(
                UiDrawBatch{segment.TextureUsed, segment.MaterialUsed, first, segment.IndexCount, clip});
        }
    };
    Walk(visit);
    return m_drawList;
}

std::vector<UiRaycastHit> Canvas::RaycastAll(const glm::vec2& canvasPoint) {
    UpdateLayout();
    std::vector<UiRaycastHit> hits;
    auto visit = [&](Graphic& graphic, const detail::UiNode& node, const glm::mat4& toCanvas,
                     const WalkState& state) {
        const RectTransform& rect = *node.Rect;
        // Alpha is not tested, so a graphic faded to zero can still take hits unless a group stops
        // them.
        if (!graphic.RaycastTarget() || !state.BlocksRaycasts) {
            return;
        }
        if (state.Clip && !state.Clip->Contains(canvasPoint)) {
            return;
        }
        const float det = glm::determinant(toCanvas);
        // A transform flattened by a zero scale has no inverse to bring the point back with.
        if (std::abs(det) < 1e-12f) {
            return;
        }
        const glm::vec2 local(glm::inverse(toCanvas) * glm::vec4(canvasPoint, 0.0f, 1.0f));
        if (rect.Rect().Contains(local) && graphic.IsRaycastLocationValid(local)) {
            hits.push_back(UiRaycastHit{&graphic, canvasPoint});
        }
    };
    Walk(visit);
    // Walk visits in draw order, so reversing puts the graphic drawn last in front.
    std::reverse(hits.begin(), hits.end());
    return hits;
}

Graphic* Canvas::Raycast(const glm::vec2& canvasPoint) {
    const std::vector<UiRaycastHit> hits = RaycastAll(canvasPoint);
    return hits.empty() ? nullptr : hits.front().HitGraphic;
}

}  // namespace engine
