// The particles service.
#include "framework/Particles/ParticlesController.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/assets/Instantiate.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/data/TypeRegistry.h"
#include "framework/Controllers/LogController.h"

namespace Corvane {
namespace {
// Creates particle effects by name and tracks them while they live. Both public overloads lead to
// Create, which looks up the template, instantiates it, names the component and appends it to the
// list that Get searches. Entries leave when an effect's OnDestroyed calls RemoveFromList, so
// ClearParticles only destroys objects and does not touch the list itself. This colour marks the
// error logs.
const engine::Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
}  // namespace

BaseParticles* ParticlesController::InstantiateParticles(std::string_view particlesName,
                                                         const glm::vec3& position, const glm::quat& rotation,
                                                         engine::SceneObject* parent) {
    return Create(particlesName, position, &rotation, parent);
}

BaseParticles* ParticlesController::InstantiateParticles(std::string_view particlesName,
                                                         const glm::vec3& position,
                                                         engine::SceneObject* parent) {
    // The null rotation tells Create to use the rotation of the template's root.
    return Create(particlesName, position, nullptr, parent);
}

BaseParticles* ParticlesController::Create(std::string_view particlesName, const glm::vec3& position,
                                           const glm::quat* rotation, engine::SceneObject* parent) {
    const ParticlesDatabase* database = m_particlesDatabase.Get();
    const ParticlesDatabase::ParticlesObject* entry = database ? database->Find(particlesName) : nullptr;
    const engine::ObjectTemplate* prefab = entry ? entry->Particles.Get() : nullptr;
    // One check covers three cases: no database, no entry with this name, or an entry whose
    // template reference is empty. All log the same message.
    if (!prefab) {
        Log("Particles " + std::string(particlesName) + " not found at config!", kRed, LogLevel::Error);
        return nullptr;
    }
    engine::SceneObject& object = engine::Instantiate(*prefab, *DiContainer, GetScene(), parent, position,
                                                      rotation ? *rotation : prefab->Root().Rotation);
    BaseParticles* particles = object.GetComponent<BaseParticles>();
    // The template is already instantiated at this point, so the object must be destroyed, or it
    // would stay in the scene without being tracked. Callers must handle null here as well as for
    // an unknown name.
    if (!particles) {
        object.Destroy();
        Log("Particles " + std::string(particlesName) + " template '" + prefab->Address() +
                "' has no BaseParticles on its root",
            kRed, LogLevel::Error);
        return nullptr;
    }
    // The name is set only after instantiation, so code that runs during injection does not see it
    // yet.
    particles->SetName(std::string(particlesName));
    // Appending keeps the list in creation order, which Get relies on to return the oldest match:
    // of two live effects with the same name, it finds the one made first.
    m_particlesList.emplace_back(*particles);
    return particles;
}

BaseParticles& ParticlesController::Get(std::string_view particlesName) const {
    for (const engine::Ref<BaseParticles>& live : m_particlesList) {
        // References whose effect is gone are skipped, so they cannot match.
        if (BaseParticles* particles = live.Get(); particles && particles->ParticlesName() == particlesName) {
            return *particles;
        }
    }
    throw std::out_of_range("no live particles named '" + std::string(particlesName) + "'");
}

void ParticlesController::RemoveFromList(const BaseParticles& particles) {
    const auto found =
        std::find_if(m_particlesList.begin(), m_particlesList.end(),
                     [&](const engine::Ref<BaseParticles>& live) { return live.Get() == &particles; });
    // An effect that Create did not list, such as a component placed elsewhere that gets the
    // service injected, also arrives here when destroyed; it is not found and nothing changes.
    if (found != m_particlesList.end()) {
        m_particlesList.erase(found);
    }
}

void ParticlesController::ClearParticles() {
    // Destroyed effects erase themselves from the member list, so the loop walks a copy that those
    // removals cannot disturb.
    const std::vector<engine::Ref<BaseParticles>> live = m_particlesList;
    for (const engine::Ref<BaseParticles>& particles : live) {
        if (BaseParticles* effect = particles.Get()) {
            effect->GetObject().Destroy();
        }
    }
}

void RegisterParticlesTypes(engine::TypeRegistry& types) {
    types.Register<ParticlesController>();
    types.Register<BaseParticles>();
    types.Register<ParticlesDatabase>();
}

}  // namespace Corvane
