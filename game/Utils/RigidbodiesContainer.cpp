// Bulk operations on rigidbodies.
#include "game/Utils/RigidbodiesContainer.h"

namespace Quellar::Scripts {

namespace {

// Applies one setting or force to every live body of an authored list. Each public method passes a
// lambda to ForEachBody, which resolves the stored references and skips null ones, so the lambdas
// can take a plain body reference without checking it.
template <class F>
void ForEachBody(Corvane::ComponentsContainer<engine::Rigidbody>& container, F&& action) {
    container.Iterate([&action](engine::Ref<engine::Rigidbody>& body) {
        if (engine::Rigidbody* alive = body.Get()) {
            action(*alive);
        }
    });
}

}  // namespace

void RigidbodiesContainer::UseGravity(bool useGravity) {
    ForEachBody(m_container, [useGravity](engine::Rigidbody& body) { body.SetUseGravity(useGravity); });
}

void RigidbodiesContainer::SetKinematic(bool kinematic) {
    ForEachBody(m_container, [kinematic](engine::Rigidbody& body) { body.SetKinematic(kinematic); });
}

void RigidbodiesContainer::AddForce(const glm::vec3& force) {
    ForEachBody(m_container, [&force](engine::Rigidbody& body) { body.AddForce(force); });
}

}  // namespace Quellar::Scripts
