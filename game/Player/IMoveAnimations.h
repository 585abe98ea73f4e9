// What the saucer asks of its model animations: the model, its tilt and the jumps to fixed points.
#pragma once

#include <glm/glm.hpp>
#include <optional>

#include "engine/routine/Task.h"

namespace engine {
class ObjectTemplate;
class SceneObject;
class Transform;
}  // namespace engine

namespace Quellar::Scripts {

/// Implemented by the saucer's move animations; the saucer resolves it from its own container and does
/// without it (no model swap, no tilt, jumps that finish at once) when none is bound.
class IMoveAnimations {
public:
    virtual ~IMoveAnimations() = default;
    /// Replaces the visible model with an instance of `model`.
    virtual void InstantiateModel(const engine::ObjectTemplate& model) = 0;
    /// Tilts the model along the saucer's velocity (world units per second).
    virtual void SetRotate(const glm::vec3& velocity) = 0;
    /// The model's transform, where hints and effects aim; null when there is no model.
    virtual engine::Transform* Target() = 0;
    /// Moves `player` to `point`, ending at `finalScale` when given.
    virtual engine::Task<void> JumpToPoint(engine::SceneObject& player, engine::Transform& point,
                                           std::optional<glm::vec3> finalScale) = 0;
    /// Brings `player` back from the point it jumped to.
    virtual engine::Task<void> ReturnFromPoint(engine::SceneObject& player) = 0;
};

}  // namespace Quellar::Scripts
