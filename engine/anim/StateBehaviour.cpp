/*
 * Maps type names to factories that build state behaviours. Names are registered first, and each
 * Create call then runs the stored factory.
 */
#include "engine/anim/StateBehaviour.h"

#include <stdexcept>

namespace engine {

StateBehaviourRegistry& StateBehaviourRegistry::Shared() {
    // Constructed on the first call, so registration during static initialisation also finds it
    // ready.
    static StateBehaviourRegistry registry;
    return registry;
}

void StateBehaviourRegistry::Register(std::string typeName, Factory factory) {
    // Rejected here, where the type name is known, rather than failing when Create calls it.
    if (!factory) {
        throw std::invalid_argument("StateBehaviourRegistry: empty factory for '" + typeName + "'");
    }
    // Without this check, emplace would silently keep the earlier factory.
    if (m_factories.count(typeName) != 0) {
        throw std::logic_error("StateBehaviourRegistry: '" + typeName + "' is already registered");
    }
    m_factories.emplace(std::move(typeName), std::move(factory));
}

bool StateBehaviourRegistry::Contains(std::string_view typeName) const {
    return m_factories.find(typeName) != m_factories.end();
}

std::unique_ptr<StateBehaviour> StateBehaviourRegistry::Create(std::string_view typeName) const {
    const auto it = m_factories.find(typeName);
    if (it == m_factories.end()) {
        throw std::invalid_argument("StateBehaviourRegistry: no behaviour type named '" +
                                    std::string(typeName) + "'");
    }
    return it->second();
}

}  // namespace engine
