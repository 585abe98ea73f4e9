// The layer collision matrix as authored content: a component that applies it to its scene's world.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/data/FieldReader.h"

namespace engine {

/// Lists pairs of layers whose colliders do not touch and applies them to `PhysicsWorld::Of(scene)`
/// each time it is enabled (which also adds the world when the scene has none), so a scene template
/// carries its own collision matrix. Pairs it does not list are left as they are; disabling the
/// component leaves the matrix as it is.
class PhysicsSettings final : public Component {
public:
    /// Pairs of layer numbers (0 to 31) that do not collide, in either order.
    const std::vector<glm::ivec2>& IgnoredLayerPairs() const { return m_ignoredLayerPairs; }

    /// Authored as `"m_ignoredLayerPairs": [[8, 9], [8, 8]]`.
    template <class V>
    void VisitFields(V& v) {
        v("m_ignoredLayerPairs", m_ignoredLayerPairs);
    }
    /// Refuses a layer number outside 0 to 31.
    void OnFieldsRead(ReadContext& context) {
        PointerStep list(context, "m_ignoredLayerPairs");
        for (size_t i = 0; i < m_ignoredLayerPairs.size(); ++i) {
            const glm::ivec2 pair = m_ignoredLayerPairs[i];
            for (int side = 0; side < 2; ++side) {
                if (pair[side] < 0 || pair[side] > 31) {
                    PointerStep index(context, i);
                    PointerStep element(context, static_cast<size_t>(side));
                    context.Fail("expected a layer from 0 to 31, got " + std::to_string(pair[side]));
                }
            }
        }
    }

    void OnEnabled() override;

private:
    std::vector<glm::ivec2> m_ignoredLayerPairs;
};

}  // namespace engine
