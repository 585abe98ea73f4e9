// The dependency-injection container.
#include "engine/di/Container.h"

#include <algorithm>
#include <exception>

#include "engine/base/Log.h"
#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Context.h"

namespace engine {

namespace {

// One table for all containers, from run-time type to the function that binds it. As a
// function-local static it is built on first use, so registration cannot come before it exists.
std::unordered_map<std::type_index, void (*)(Container&, void*, bool)>& Binders() {
    static std::unordered_map<std::type_index, void (*)(Container&, void*, bool)> binders;
    return binders;
}

}  // namespace

Container::Container(Container* parent, std::string name) : m_parent(parent), m_name(std::move(name)) {}

Container::~Container() {
    if (!m_disposed) {
        Dispose();
    }
}

void Container::RegisterBinder(const std::type_info& type, Binder binder) {
    Binders().try_emplace(std::type_index(type), binder);
}

void Container::BindByRuntimeType(const std::type_info& type, void* mostDerived, bool withInterfaces) {
    auto it = Binders().find(std::type_index(type));
    if (it == Binders().end()) {
        throw ResolveError("Cannot bind an instance of '" + TypeNameOf(type).Full + "' in container '" +
                           m_name + "': the type is not registered as bindable");
    }
    // The binder casts mostDerived straight to its T, which is valid only because the table is
    // keyed by the exact run-time type and the pointer addresses the complete object.
    it->second(*this, mostDerived, withInterfaces);
}

void Container::Add(Binding binding) {
    if (m_disposed) {
        throw std::logic_error("Container '" + m_name + "' was disposed; it takes no more bindings");
    }
    const size_t index = m_bindings.size();
    // Positions are appended in rising order, so every key's list is in binding order. They stay
    // valid until Dispose because bindings of destroyed components are skipped, not erased.
    for (const auto& [key, pointer] : binding.Keys) {
        (void)pointer;
        m_byKey[key].push_back(index);
    }
    m_bindings.push_back(std::move(binding));
    // Bound after the start: created at once all the same.
    EnsureInjected(index);
}

std::vector<size_t> Container::LiveIndices(const std::type_info& type) const {
    std::vector<size_t> live;
    auto it = m_byKey.find(std::type_index(type));
    if (it != m_byKey.end()) {
        for (size_t index : it->second) {
            if (!IsGone(m_bindings[index])) {
                live.push_back(index);
            }
        }
    }
    return live;
}

namespace {
// Each key keeps its own pointer because an interface subobject may lie at a different address
// from the whole object. Callers cast the result straight back to the key's type, so the address
// must match that type.
void* PointerUnder(const std::vector<std::pair<std::type_index, void*>>& keys, const std::type_info& type) {
    for (const auto& [key, pointer] : keys) {
        if (key == std::type_index(type)) {
            return pointer;
        }
    }
    return nullptr;
}
}  // namespace

void Container::EnsureInjected(size_t index) {
    // Before Start nothing is injected here, so a resolve made while installing returns the
    // component as it is.
    if (Component* component = m_bindings[index].AsComponent;
        m_started && component != nullptr && !component->m_injected) {
        InjectComponent(*component);
    }
}

// The nearest container with a live binding decides: none in the child and one in the parent gives
// the parent's, but two in the child throw even if the parent has exactly one.
void* Container::TryResolveKey(const std::type_info& type) {
    for (Container* c = this; c != nullptr; c = c->m_parent) {
        const std::vector<size_t> live = c->LiveIndices(type);
        if (live.empty()) {
            continue;
        }
        if (live.size() > 1) {
            throw ResolveError("Found " + std::to_string(live.size()) + " bindings of '" +
                               TypeNameOf(type).Full + "' in container '" + c->m_name +
                               "' where one was expected");
        }
        const size_t index = live.front();
        // Injected through the container that holds the binding, not the one asked, so its own
        // dependencies are looked up from there upwards.
        c->EnsureInjected(index);
        // By index again: the injection may have bound more and moved the bindings.
        return PointerUnder(c->m_bindings[index].Keys, type);
    }
    return nullptr;
}

std::vector<void*> Container::ResolveAllKey(const std::type_info& type) {
    std::vector<void*> result;
    for (Container* c = this; c != nullptr; c = c->m_parent) {
        // A copy, and bindings read by index after each injection: injecting one may bind more.
        for (size_t index : c->LiveIndices(type)) {
            c->EnsureInjected(index);
            // Checked again, as an earlier injection in this loop may have destroyed the
            // component.
            if (!IsGone(c->m_bindings[index])) {
                result.push_back(PointerUnder(c->m_bindings[index].Keys, type));
            }
        }
    }
    return result;
}

bool Container::HasKey(const std::type_info& type) const {
    for (const Container* c = this; c != nullptr; c = c->m_parent) {
        if (!c->LiveIndices(type).empty()) {
            return true;
        }
    }
    return false;
}

void Container::Start() {
    if (m_started) {
        return;
    }
    // Set before the loop so that a resolve made during an injection already injects the
    // collaborator it returns, even one bound later.
    m_started = true;
    // By index: injection may bind more, which are injected as they are added.
    for (size_t i = 0; i < m_bindings.size(); ++i) {
        if (Component* component = m_bindings[i].AsComponent;
            component != nullptr && !IsGone(m_bindings[i])) {
            InjectComponent(*component);
        }
    }
}

void Container::Dispose() {
    if (m_disposed) {
        return;
    }
    // Set first, so a nested Dispose returns at once and a handler that tries to bind gets the
    // exception from Add.
    m_disposed = true;
    // An instance bound twice has two bindings with the same IDisposable pointer; this list keeps
    // its Dispose to one call.
    std::vector<IDisposable*> done;
    for (size_t i = m_bindings.size(); i-- > 0;) {
        IDisposable* disposable = m_bindings[i].AsDisposable;
        if (disposable == nullptr || IsGone(m_bindings[i]) ||
            std::find(done.begin(), done.end(), disposable) != done.end()) {
            continue;
        }
        done.push_back(disposable);
        try {
            disposable->Dispose();
        } catch (const std::exception& e) {
            WriteLog(LogChannel::Error, "[engine::Container] Dispose of '" +
                                            TypeNameOf(typeid(*disposable)).Full + "' failed: " + e.what());
        } catch (...) {
            // Dispose also runs from the destructor, where anything escaping would end the program.
            WriteLog(LogChannel::Error, "[engine::Container] Dispose of '" +
                                            TypeNameOf(typeid(*disposable)).Full +
                                            "' failed: unknown exception");
        }
    }
    // Released only after the whole disposal pass, so a Dispose call can still use other owned
    // instances. Reset one by one because clear() promises no reverse order.
    for (size_t i = m_bindings.size(); i-- > 0;) {
        m_bindings[i].Owned.reset();
    }
    m_bindings.clear();
    m_byKey.clear();
}

void Container::InjectComponent(Component& component) {
    if (component.m_injected) {
        return;
    }
    // Marked first: a cycle that comes back here gets the component as it is.
    component.m_injected = true;
    // The mark stays on failure, so a component whose injection threw is reported once and not
    // tried again.
    try {
        component.InjectDependencies(*this);
        component.OnInjected();
    } catch (...) {
        Scene::ReportHookError(component, "injection", std::current_exception());
    }
}

void Container::InjectObject(SceneObject& root) {
    InjectTree(root);
}

void Container::InjectTree(SceneObject& object) {
    // An ObjectContext's own container starts its walk at the object carrying that context, and
    // the comparison lets it pass. Handing over there would inject nothing, because the context
    // has already run.
    if (auto* context = object.GetComponent<ObjectContext>();
        context != nullptr && context->GetContainer() != this) {
        context->OnParentInjects(*this);
        return;
    }
    // Indexed with the size read afresh, since an injection may add components and so invalidate
    // iterators.
    for (size_t i = 0; i < object.Components().size(); ++i) {
        Component& component = *object.Components()[i];
        if (!component.IsDestroyRequested()) {
            InjectComponent(component);
        }
    }
    for (size_t i = 0; i < object.ChildCount(); ++i) {
        InjectTree(object.Child(i));
    }
}

}  // namespace engine
