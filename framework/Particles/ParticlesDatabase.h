// The authored list of particle effects by name.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/data/Asset.h"
#include "engine/data/AssetRef.h"
#include "engine/assets/ObjectTemplate.h"

namespace Corvane {

class ParticlesDatabase : public engine::ConfigAsset {
public:
    /// One named effect: a template whose root carries a `BaseParticles`.
    struct ParticlesObject {
        std::string Name;
        engine::AssetRef<engine::ObjectTemplate> Particles;

        template <class V>
        void VisitFields(V& v) {
            v("Name", Name);
            v("Particles", Particles);
        }
    };

    /// The first entry named `name` (exact), or null.
    const ParticlesObject* Find(std::string_view name) const;

    const std::vector<ParticlesObject>& Prefabs() const { return m_particlesPrefabs; }

    template <class V>
    void VisitFields(V& v) {
        v("m_particlesPrefabs", m_particlesPrefabs);
    }

private:
    std::vector<ParticlesObject> m_particlesPrefabs;
};

}  // namespace Corvane
