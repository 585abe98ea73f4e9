// The authored record of the saucer model's motion on top of its flight.
#pragma once

#include <glm/glm.hpp>

#include "engine/base/AnimationCurve.h"

namespace Quellar::Scripts {

/// In the saucer's config. The move animations use `MaxRotationAngle` (degrees the heading follows the
/// velocity off straight down) and `AdditionalRotateSpeed`; the camera fields serve the lack-of-energy
/// pull-back; the rest is authored data no motion reads yet.
struct MoveAnimationsContext {
    float RotationSpeed = 0.0f;
    float MaxRotationAngle = 90.0f;
    glm::vec3 AdditionalRotate{0.0f};
    float AdditionalRotateSpeed = 0.0f;
    glm::vec3 AdditionalMove{0.0f};
    glm::vec3 AdditionalMoveSpeed{0.0f};
    engine::AnimationCurve StartMoveCurve;
    float CameraDistanceAdjOnMove = 0.0f;
    float CameraDistanceAdjOnLackOfEnergy = 0.0f;
    /// Seconds.
    float CameraSpeedOnLackOfEnergy = 0.0f;
    float LOERotateSpeed = 0.0f;
    glm::vec3 LOEAdditionalRotate{0.0f};

    template <class V>
    void VisitFields(V& v) {
        v("RotationSpeed", RotationSpeed);
        v("MaxRotationAngle", MaxRotationAngle);
        v("AdditionalRotate", AdditionalRotate);
        v("AdditionalRotateSpeed", AdditionalRotateSpeed);
        v("AdditionalMove", AdditionalMove);
        v("AdditionalMoveSpeed", AdditionalMoveSpeed);
        v("StartMoveCurve", StartMoveCurve);
        v("CameraDistanceAdjOnMove", CameraDistanceAdjOnMove);
        v("CameraDistanceAdjOnLackOfEnergy", CameraDistanceAdjOnLackOfEnergy);
        v("CameraSpeedOnLackOfEnergy", CameraSpeedOnLackOfEnergy);
        v("LOERotateSpeed", LOERotateSpeed);
        v("LOEAdditionalRotate", LOEAdditionalRotate);
    }
};

}  // namespace Quellar::Scripts
