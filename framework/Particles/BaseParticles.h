// The component on every particle-effect object the particles service makes.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/base/Object.h"

namespace Corvane {

class ParticlesController;

/// Knows the name it was made under and leaves the service's live list when it is destroyed. Subclasses
/// that override `OnDestroyed` call the base.
class BaseParticles : public engine::Component {
public:
    void InjectDependencies(engine::Container& container) override;
    void OnDestroyed() override;

    void SetName(std::string name) { m_name = std::move(name); }
    const std::string& ParticlesName() const { return m_name; }

    /// The service (injected); empty once it is gone.
    engine::Ref<Corvane::ParticlesController> ParticlesController;

private:
    std::string m_name;
};

}  // namespace Corvane
