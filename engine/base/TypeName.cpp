#include "engine/base/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <mutex>
#include <unordered_map>

namespace engine {
namespace {

struct Registry {
    std::mutex Mutex;
    // Node-based map: references handed out stay valid as the map grows.
    std::unordered_map<std::type_index, TypeName> Names;
};

Registry& GetRegistry() {
    static Registry registry;
    return registry;
}

std::string Demangle(const char* mangled) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> text(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                std::free);
    return status == 0 && text ? std::string(text.get()) : std::string(mangled);
}

}  // namespace

std::string ShortTypeName(const std::string& fullName) {
    // An anonymous namespace is a qualifier like any other, though its name has a space in it.
    std::string full = fullName;
    for (size_t at; (at = full.find("(anonymous namespace)::")) != std::string::npos;) {
        full.erase(at, 23);
    }
    // Drop every qualifier: keep the text after the last "::" at each template depth.
    std::string out;
    std::string segment;
    for (size_t i = 0; i < full.size(); ++i) {
        char c = full[i];
        if (c == ':' && i + 1 < full.size() && full[i + 1] == ':') {
            segment.clear();
            ++i;
        } else if (c == '<' || c == '>' || c == ',' || c == ' ') {
            out += segment;
            out += c;
            segment.clear();
        } else {
            segment += c;
        }
    }
    out += segment;
    return out;
}

const TypeName& TypeNameOf(const std::type_info& type) {
    Registry& registry = GetRegistry();
    std::lock_guard lock(registry.Mutex);
    auto it = registry.Names.find(type);
    if (it != registry.Names.end()) {
        return it->second;
    }
    std::string full = Demangle(type.name());
    TypeName names{full, ShortTypeName(full)};
    return registry.Names.emplace(type, std::move(names)).first->second;
}

void SetTypeName(const std::type_info& type, TypeName names) {
    Registry& registry = GetRegistry();
    std::lock_guard lock(registry.Mutex);
    registry.Names.insert_or_assign(type, std::move(names));
}

}  // namespace engine
