// Components that act on many rigidbodies or colliders of a model at once.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "framework/Utils/ComponentsContainer.h"

namespace Quellar::Scripts {

/// An authored list of rigidbodies, switched together (bodies already destroyed are skipped).
class RigidbodiesContainer : public engine::Component {
public:
    Corvane::ComponentsContainer<engine::Rigidbody>& Container() { return m_container; }

    void UseGravity(bool useGravity);
    void SetKinematic(bool kinematic);
    void AddForce(const glm::vec3& force);

    template <class V>
    void VisitFields(V& v) {
        v("m_container", m_container);
    }

private:
    Corvane::ComponentsContainer<engine::Rigidbody> m_container;
};

/// An authored list of colliders.
class ColliderContainer : public engine::Component {
public:
    Corvane::ComponentsContainer<engine::Collider>& Container() { return m_container; }

    template <class V>
    void VisitFields(V& v) {
        v("m_container", m_container);
    }

private:
    Corvane::ComponentsContainer<engine::Collider> m_container;
};

}  // namespace Quellar::Scripts
