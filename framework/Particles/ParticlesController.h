// The particles service: makes named effects from the authored list and keeps the live ones.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/data/AssetRef.h"
#include "engine/base/Object.h"
#include "framework/Controllers/BaseController.h"
#include "framework/Particles/BaseParticles.h"
#include "framework/Particles/ParticlesDatabase.h"

namespace engine {
class SceneObject;
class TypeRegistry;
}  // namespace engine

namespace Corvane {

/// Effects are made through the scene container (so they are injected) and listed in creation order
/// until they are destroyed.
class ParticlesController : public BaseController {
public:
    using ContainerInterfaces = engine::AddInterfaces<BaseController>;

    /// Makes the first database entry named `particlesName` at the world `position` and `rotation` under
    /// `parent` (null: the scene's roots), names it, lists it and returns it. A name the database lacks
    /// makes nothing, logs "Particles <name> not found at config!" in red at Error level and returns null.
    BaseParticles* InstantiateParticles(std::string_view particlesName, const glm::vec3& position,
                                        const glm::quat& rotation, engine::SceneObject* parent);
    /// The same with the template's own rotation.
    BaseParticles* InstantiateParticles(std::string_view particlesName, const glm::vec3& position,
                                        engine::SceneObject* parent);

    /// The oldest live effect named `particlesName`; throws `std::out_of_range` when none is.
    BaseParticles& Get(std::string_view particlesName) const;
    /// Drops `particles` from the live list (nothing when it is not there).
    void RemoveFromList(const BaseParticles& particles);
    /// Destroys the object of every live effect; each leaves the list as it is destroyed (at the end of
    /// the frame).
    void ClearParticles();

    /// The live effects, oldest first.
    const std::vector<engine::Ref<BaseParticles>>& ParticlesList() const { return m_particlesList; }

    template <class V>
    void VisitFields(V& v) {
        BaseController::VisitFields(v);
        v("m_particlesDatabase", m_particlesDatabase);
    }

private:
    BaseParticles* Create(std::string_view particlesName, const glm::vec3& position,
                          const glm::quat* rotation, engine::SceneObject* parent);

    std::vector<engine::Ref<BaseParticles>> m_particlesList;
    engine::AssetRef<ParticlesDatabase> m_particlesDatabase;
};

/// Registers the particle types that content names: `ParticlesController`, `BaseParticles` (components)
/// and `ParticlesDatabase` (a config).
void RegisterParticlesTypes(engine::TypeRegistry& types);

}  // namespace Corvane
