// The root of a UI tree: scaling from a reference resolution, the layout pass, the draw list and hits.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/data/FieldReader.h"
#include "engine/render/UiDrawList.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiMesh.h"
#include "engine/ui/UiTree.h"

namespace engine {

class Graphic;
class Scene;

/// A graphic under a point, with the point in canvas units.
struct UiRaycastHit {
    Graphic* HitGraphic = nullptr;
    glm::vec2 CanvasPosition{0.0f};
};

/// A screen canvas. Its object's transform must be a `RectTransform` (use `Create`). The canvas sizes its
/// root rect to `CanvasSize()`, scaled from the screen by the reference resolution, and places it so that
/// canvas units run from (0, 0) at the lower-left corner of the screen to `CanvasSize()` at the upper-right.
///
/// Draw order is tree order: an object's graphics (in component order) before its children, children in
/// sibling order. Hits go to the last-drawn (topmost) graphic under the point that is a raycast target,
/// inside every mask above it and not under a canvas group that lets raycasts through.
///
/// A canvas should not contain another canvas; one that does draws it as part of itself.
class Canvas : public Component {
public:
    /// Creates a root object with a rect transform and a canvas.
    static Canvas& Create(Scene& scene, std::string name);
    /// The active canvases of a scene, back to front: by `SortOrder`, then in tree order. Canvases inside
    /// another canvas are left out (the outer one draws them).
    static std::vector<Canvas*> CanvasesOf(const Scene& scene);

    /// Reference resolution in canvas units (1080 x 1920 unless set).
    glm::vec2 ReferenceResolution() const { return m_referenceResolution; }
    Canvas& SetReferenceResolution(const glm::vec2& resolution);
    /// 0 scales by the width ratio, 1 by the height ratio, between them a logarithmic blend.
    float MatchWidthOrHeight() const { return m_match; }
    Canvas& SetMatchWidthOrHeight(float match);
    /// The window's drawable size in pixels (the reference resolution until set).
    glm::vec2 ScreenSize() const { return m_screenSize; }
    Canvas& SetScreenSize(const glm::vec2& pixels);
    /// Pixels per canvas unit.
    float ScaleFactor() const;
    /// The canvas's size in canvas units: the screen size divided by the scale factor.
    glm::vec2 CanvasSize() const;
    /// Canvases with a higher order draw over (and are hit before) lower ones.
    int SortOrder() const { return m_sortOrder; }
    Canvas& SetSortOrder(int order) {
        m_sortOrder = order;
        return *this;
    }

    RectTransform& GetRectTransform() const;

    /// Screen pixels (origin at the lower-left corner) to canvas units.
    glm::vec2 ScreenToCanvas(const glm::vec2& screenPixels) const;
    /// World space to canvas units.
    glm::mat4 WorldToCanvasMatrix() const;
    glm::vec2 WorldToCanvasPoint(const glm::vec3& world) const;

    /// Sizes the root and runs the layout pass over the tree when something it reads has changed since
    /// the last pass (or `SetLayoutDirty` asked for one); otherwise it only takes the tree's snapshot.
    void UpdateLayout();
    /// Makes the next `UpdateLayout` run the pass (see `MarkLayoutDirty`).
    void SetLayoutDirty() { m_layoutDirty = true; }
    /// Layout passes run so far (for tests and the frame statistics).
    std::size_t LayoutPassCount() const { return m_layoutPasses; }
    /// Lays out and rebuilds the frame's draw list; the list stays valid until the next call.
    const UiDrawList& BuildDrawList();
    const UiDrawList& DrawList() const { return m_drawList; }

    /// Every graphic under a canvas point that hit-testing considers, topmost first. Lays out first.
    std::vector<UiRaycastHit> RaycastAll(const glm::vec2& canvasPoint);
    /// The topmost graphic under a canvas point, or null.
    Graphic* Raycast(const glm::vec2& canvasPoint);

    void OnCreated() override;

    /// Authored fields; the screen size comes from the window.
    template <class V>
    void VisitFields(V& v) {
        v("m_referenceResolution", m_referenceResolution);
        v("m_matchWidthOrHeight", m_match);
        v("m_sortOrder", m_sortOrder);
    }
    /// Refuses a reference resolution that is not positive (as `SetReferenceResolution` does) and clamps
    /// the match as `SetMatchWidthOrHeight` does.
    void OnFieldsRead(ReadContext& context) {
        if (!(m_referenceResolution.x > 0 && m_referenceResolution.y > 0)) {
            PointerStep step(context, "m_referenceResolution");
            context.Fail("expected a positive width and height, got " +
                         Json::array({m_referenceResolution.x, m_referenceResolution.y}).dump());
        }
        m_match = m_match < 0.0f ? 0.0f : (m_match > 1.0f ? 1.0f : m_match);
    }

private:
    struct WalkState {
        float Alpha = 1.0f;
        bool BlocksRaycasts = true;
        std::optional<UiRect> Clip;
    };
    /// Visits the graphics of the laid-out tree in draw order with their canvas matrix and state.
    template <class Visit>
    void Walk(Visit& visit);
    void ApplyRootSize();
    void ApplyRootSizeNow();

    glm::vec2 m_referenceResolution{1080.0f, 1920.0f};
    glm::vec2 m_screenSize{1080.0f, 1920.0f};
    float m_match = 0.0f;
    int m_sortOrder = 0;
    UiDrawList m_drawList;
    UiMesh m_scratch;
    detail::UiTree m_tree;
    // What the layout read, as the last pass left it; a pass runs when the tree's inputs differ.
    std::vector<std::uint64_t> m_laidOutInputs;
    std::vector<std::uint64_t> m_inputs;
    std::size_t m_layoutPasses = 0;
    bool m_layoutDirty = true;
    std::vector<WalkState> m_walkStates;
    std::vector<glm::mat4> m_walkMatrices;
};

}  // namespace engine
