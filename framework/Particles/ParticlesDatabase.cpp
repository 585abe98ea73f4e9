// The authored list of particle effects.
#include "framework/Particles/ParticlesDatabase.h"

namespace Corvane {

const ParticlesDatabase::ParticlesObject* ParticlesDatabase::Find(std::string_view name) const {
    for (const ParticlesObject& entry : m_particlesPrefabs) {
        if (entry.Name == name) {
            return &entry;
        }
    }
    return nullptr;
}

}  // namespace Corvane
