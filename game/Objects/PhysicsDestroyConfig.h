// How a knocked-away object flies: its impulse, an added force and its spin.
#pragma once

#include <glm/glm.hpp>

#include "engine/data/Asset.h"
#include "game/Utils/MinMax.h"

namespace Quellar::Scripts {

/// The knock-away of one kind of object (used by cars).
struct PhysicsDestroyContext {
    MinMax ImpulseSpeed;
    /// Draw the speed from `ImpulseSpeed`'s range instead of taking its value.
    bool RandomImpulseSpeed = false;
    glm::vec3 AdditiveForce{0.0f};
    /// Per axis, the share of `AdditiveForce` a random draw starts from.
    glm::vec3 AdditiveForceRandomMask{0.0f};
    bool RandomAdditiveForce = false;
    glm::vec3 TorqueModifier{0.0f};

    /// `impulse` × the speed, plus the additive force (each axis drawn between a × mask and a when random).
    /// Draws come from the shared generator.
    glm::vec3 GetForce(const glm::vec3& impulse) const;
    /// `impulse` × `TorqueModifier`, axis by axis.
    glm::vec3 GetTorque(const glm::vec3& impulse) const { return impulse * TorqueModifier; }

    template <class V>
    void VisitFields(V& v) {
        v("ImpulseSpeed", ImpulseSpeed);
        v("RandomImpulseSpeed", RandomImpulseSpeed);
        v("AdditiveForce", AdditiveForce);
        v("AdditiveForceRandomMask", AdditiveForceRandomMask);
        v("RandomAdditiveForce", RandomAdditiveForce);
        v("TorqueModifier", TorqueModifier);
    }
};

/// The authored knock-away settings.
class PhysicsDestroyConfig : public engine::ConfigAsset {
public:
    const PhysicsDestroyContext& PhysicsDestroyCtx() const { return m_context; }
    PhysicsDestroyContext& PhysicsDestroyCtx() { return m_context; }

    template <class V>
    void VisitFields(V& v) {
        v("m_context", m_context);
    }

private:
    PhysicsDestroyContext m_context;
};

}  // namespace Quellar::Scripts
