/*
 * Looks up channels by signal type for the header's templates: declaring creates one, and firing
 * or subscribing finds it or throws.
 */
#include "engine/di/SignalBus.h"

#include "engine/base/TypeName.h"

#include <stdexcept>
#include <string>

namespace engine {

void SignalBus::DeclareType(const std::type_info& type) {
    // `try_emplace` leaves an existing channel and its subscribers in place when the type is
    // already declared.
    m_channels.try_emplace(std::type_index(type));
}

SignalBus::Channel& SignalBus::ChannelFor(const std::type_info& type, const char* action) {
    auto it = m_channels.find(std::type_index(type));
    if (it == m_channels.end()) {
        const std::string& name = TypeNameOf(type).Full;
        throw std::logic_error("SignalBus: cannot " + std::string(action) + " undeclared signal '" + name +
                               "'; call Declare<" + name + ">() first");
    }
    return it->second;
}

}  // namespace engine
