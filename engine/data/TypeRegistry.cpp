/*
 * Stores registered type entries in one deque and finds them through two maps that hold positions
 * in it, by C++ type and by name. Registration ends in Add, which files an entry under both its
 * names, and the lookups turn positions back into pointers to the stored entries. The free
 * functions serve reading and writing code: they pick the given registry or the default one and
 * turn a failed lookup into an error.
 */
#include "engine/data/TypeRegistry.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

TypeRegistry& TypeRegistry::Default() {
    static TypeRegistry registry;
    return registry;
}

const TypeEntry& TypeRegistry::Add(TypeEntry entry) {
    const size_t index = m_entries.size();
    m_entries.push_back(std::move(entry));
    const TypeEntry& added = m_entries.back();
    m_byType.emplace(added.Type, index);
    for (const std::string* name : {&added.FullName, &added.ShortName}) {
        std::vector<size_t>& list = m_byName[*name];
        // A type whose full and short names are equal reaches the same list twice. Entry 3 named
        // Foo both ways must give [3], not [3, 3], or Find by name would count two and return
        // null.
        if (std::find(list.begin(), list.end(), index) == list.end()) {
            list.push_back(index);
        }
    }
    return added;
}

const TypeEntry* TypeRegistry::Find(std::type_index type) const {
    const auto found = m_byType.find(type);
    return found == m_byType.end() ? nullptr : &m_entries[found->second];
}

std::vector<const TypeEntry*> TypeRegistry::FindByName(std::string_view name) const {
    std::vector<const TypeEntry*> out;
    const auto found = m_byName.find(std::string(name));
    if (found != m_byName.end()) {
        for (size_t index : found->second) {
            out.push_back(&m_entries[index]);
        }
    }
    return out;
}

const TypeEntry* TypeRegistry::Find(std::string_view name) const {
    const auto found = FindByName(name);
    return found.size() == 1 ? found.front() : nullptr;
}

std::string TypeRegistry::ContentName(const TypeEntry& entry) const {
    // With A::Config alone the answer is Config; once B::Config is registered too, the short name
    // finds two entries and both get their full names. The answer can thus change while types are
    // still being added.
    return FindByName(entry.ShortName).size() == 1 ? entry.ShortName : entry.FullName;
}

void TypeRegistry::ReadNoFields(const Json& json, ReadContext& context, const std::string& typeName) {
    if (!json.is_object()) {
        context.Expected("an object (" + typeName + ")", json);
    }
    if (!context.Strict) {
        return;
    }
    for (auto it = json.begin(); it != json.end(); ++it) {
        // Keys starting with '$' are let through even in strict reading, as is an empty key.
        if (!it.key().empty() && it.key()[0] != '$') {
            PointerStep step(context, it.key());
            context.Fail("unknown field '" + it.key() + "' of " + typeName + " (it has no fields)");
        }
    }
}

const TypeEntry& ResolveTypeName(const ReadContext& context, const std::string& name) {
    const TypeRegistry& types = context.Types ? *context.Types : TypeRegistry::Default();
    const auto found = types.FindByName(name);
    if (found.empty()) {
        // Fail must not return here, since front() below needs at least one entry.
        context.Fail("unknown type '" + name + "' (no type of that name is registered)");
    }
    if (found.size() > 1) {
        std::string list;
        for (const TypeEntry* entry : found) {
            list += list.empty() ? "" : ", ";
            list += entry->FullName;
        }
        context.Fail("type name '" + name + "' is ambiguous (" + list + "); use the full name");
    }
    return *found.front();
}

const TypeEntry& EntryOfDynamicType(const TypeRegistry* types, const std::type_info& type) {
    const TypeRegistry& registry = types ? *types : TypeRegistry::Default();
    if (const TypeEntry* entry = registry.Find(std::type_index(type))) {
        return *entry;
    }
    throw std::logic_error("Type '" + TypeNameOf(type).Full + "' is not registered for reading and writing");
}

std::string ContentTypeName(const TypeRegistry* types, const TypeEntry& entry) {
    const TypeRegistry& registry = types ? *types : TypeRegistry::Default();
    return registry.ContentName(entry);
}

}  // namespace engine
