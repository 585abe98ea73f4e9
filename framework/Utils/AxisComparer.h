// Orders components by the world position of their objects along one axis.
#pragma once

#include <stdexcept>
#include <string>
#include <type_traits>

#include "engine/core/Component.h"
#include "engine/base/Object.h"
#include "engine/core/Transform.h"
#include "engine/base/EnumNames.h"
#include "framework/Utils/FloatOrder.h"

namespace Corvane {

/// Axis flags of animations and sorting.
enum class AxisFlags { None = 0, X = 1, Y = 2, Z = 4 };
QUELLAR_ENUM_NAMES(AxisFlags, None, X, Y, Z)

/// Compares two components by the world position coordinate of `m_sortAxis` (smaller first, see
/// `CompareFloats`); with `None` all are equal, so a stable sort keeps their order. Any other axis value
/// (a combination of flags, say) is refused with `std::out_of_range`. An empty handle sorts before
/// every live component.
template <class T>
class AxisComparer {
    static_assert(std::is_base_of_v<engine::Component, T>, "AxisComparer orders components");

public:
    AxisComparer() = default;
    explicit AxisComparer(AxisFlags sortAxis) : m_sortAxis(sortAxis) {}

    AxisFlags SortAxis() const { return m_sortAxis; }

    int Compare(const T& x, const T& y) const {
        const int axis = AxisIndex();
        if (axis < 0) {
            return 0;
        }
        return CompareFloats(x.GetTransform().Position()[axis], y.GetTransform().Position()[axis]);
    }
    int Compare(const engine::Ref<T>& x, const engine::Ref<T>& y) const {
        if (AxisIndex() < 0) {
            return 0;
        }
        const T* a = x.Get();
        const T* b = y.Get();
        if (!a || !b) {
            return (a != nullptr) - (b != nullptr);
        }
        return Compare(*a, *b);
    }
    int operator()(const T& x, const T& y) const { return Compare(x, y); }
    int operator()(const engine::Ref<T>& x, const engine::Ref<T>& y) const { return Compare(x, y); }

    template <class V>
    void VisitFields(V& v) {
        v("m_sortAxis", m_sortAxis);
    }

private:
    /// The coordinate index of the axis, -1 for `None`.
    int AxisIndex() const {
        switch (m_sortAxis) {
            case AxisFlags::None:
                return -1;
            case AxisFlags::X:
                return 0;
            case AxisFlags::Y:
                return 1;
            case AxisFlags::Z:
                return 2;
        }
        throw std::out_of_range("AxisComparer: m_sortAxis " + std::to_string(static_cast<int>(m_sortAxis)) +
                                " is not None, X, Y or Z");
    }

    AxisFlags m_sortAxis = AxisFlags::None;
};

}  // namespace Corvane
