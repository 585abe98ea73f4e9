// The contracts of automatic layout (sizes that elements ask for, controllers that place them) and the
// per-frame layout pass.
#pragma once

#include "engine/base/EnumNames.h"
#include "engine/ui/RectTransform.h"

namespace engine {

/// Where content sits in a box: rows upper, middle, lower; columns left, centre, right.
enum class UiAlignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
QUELLAR_ENUM_NAMES(UiAlignment, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight,
                   LowerLeft, LowerCenter, LowerRight)

/// 0, 0.5 or 1 along `axis`: left to right horizontally, top to bottom vertically.
inline float AlignmentOnAxis(UiAlignment alignment, UiAxis axis) {
    const int a = static_cast<int>(alignment);
    return axis == UiAxis::Horizontal ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
}

/// A component that reports the sizes its element asks for. Negative values mean "no opinion".
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    /// Called children first, before the horizontal sizes are read.
    virtual void CalculateLayoutInputHorizontal() {}
    /// Called children first, after the horizontal layout has been applied.
    virtual void CalculateLayoutInputVertical() {}
    virtual float MinWidth() const { return -1.0f; }
    virtual float PreferredWidth() const { return -1.0f; }
    virtual float FlexibleWidth() const { return -1.0f; }
    virtual float MinHeight() const { return -1.0f; }
    virtual float PreferredHeight() const { return -1.0f; }
    virtual float FlexibleHeight() const { return -1.0f; }
    /// Where several elements on one object answer, the highest priority wins.
    virtual int LayoutPriority() const { return 0; }
};

/// A component that sets rect transforms: its own (self controllers) or its children's (groups).
class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};

/// A controller that sizes its own object; on one object these run before the other controllers.
class ILayoutSelfController : public ILayoutController {};

/// An element that layout groups leave out when it says so.
class ILayoutIgnorer {
public:
    virtual ~ILayoutIgnorer() = default;
    virtual bool IgnoreLayout() const = 0;
};

/// Reads the combined layout sizes of an object's layout elements.
namespace LayoutUtility {
float MinSize(const RectTransform& rect, UiAxis axis);
/// At least the minimum size.
float PreferredSize(const RectTransform& rect, UiAxis axis);
float FlexibleSize(const RectTransform& rect, UiAxis axis);
}  // namespace LayoutUtility

/// Asks the canvases above `component` to run their layout pass again at their next update: for a layout
/// input the canvas cannot see by itself (a group's spacing, a fitter's mode). Sizes, anchors, pivots,
/// scales, the tree's shape, enabled layout components and the sizes that texts, images and layout
/// elements ask for are compared by the canvas itself. Does nothing before the component is created.
void MarkLayoutDirty(const Component& component);

/// Runs the layout of the subtree under `root`: horizontal sizes are gathered children first and applied
/// parents first, then the same for vertical sizes; finally every local position is brought up to date.
/// Inactive objects and disabled components take no part. Afterwards each element whose size differs
/// from the size the previous pass left it hears `RectSizeChangedEvent`.
void RunLayout(RectTransform& root);

}  // namespace engine
