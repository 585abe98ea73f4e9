// Sizes a grid's cells so that a fixed number of columns or rows fills the grid's width or height.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/base/EnumNames.h"
#include "engine/reactive/Subscription.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace Corvane {

/// With n the grid's constraint count (at least 1): filling `X`, the cell width is (rect width − left and
/// right padding − x spacing × (n − 1)) / n and the height is width × `m_cellRatio` when `Fixed`, else
/// the grid's current cell height; filling `Y` the same with heights and widths swapped. The rect is
/// `m_gridRectTransform`'s; padding and spacing are the grid's. Recomputed at start, when a setter
/// changes a value, and when a layout pass changes the rect's size (its `RectSizeChangedEvent`; the
/// grid then lays its cells out at the next update). Does nothing without a grid or a rect.
class AdjustGridLayoutCellSize : public engine::Component {
public:
    enum class Axis { X = 0, Y = 1 };
    enum class RatioMode { Free = 0, Fixed = 1 };

    AdjustGridLayoutCellSize& SetExpand(Axis axis);
    AdjustGridLayoutCellSize& SetRatioMode(RatioMode mode);
    AdjustGridLayoutCellSize& SetCellRatio(float ratio);
    AdjustGridLayoutCellSize& SetGrid(engine::GridLayoutGroup* grid, engine::RectTransform* rect);

    /// Sets the grid's cell size from the rect's current size.
    void UpdateCellSize();

    template <class V>
    void VisitFields(V& v) {
        v("m_expand", m_expand);
        v("m_ratioMode", m_ratioMode);
        v("m_cellRatio", m_cellRatio);
        v("m_gridLayoutGroup", m_gridLayoutGroup);
        v("m_gridRectTransform", m_gridRectTransform);
    }

protected:
    void OnStarted() override;
    void OnDestroyed() override { m_sizeChanged.Dispose(); }

private:
    /// Listens to the size of the current rect (and no other), then recomputes.
    void ListenToRect();

    Axis m_expand = Axis::X;
    RatioMode m_ratioMode = RatioMode::Free;
    float m_cellRatio = 1.0f;
    engine::Ref<engine::GridLayoutGroup> m_gridLayoutGroup;
    engine::Ref<engine::RectTransform> m_gridRectTransform;
    engine::Subscription m_sizeChanged;
};
QUELLAR_ENUM_NAMES(AdjustGridLayoutCellSize::Axis, X, Y)
QUELLAR_ENUM_NAMES(AdjustGridLayoutCellSize::RatioMode, Free, Fixed)

}  // namespace Corvane
