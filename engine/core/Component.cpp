/*
 * Passes a component's requests on to the scene of its owning object, which carries out enabling,
 * destruction and routines; disposers are only stored here until the scene tears the component
 * down.
 */
#include "engine/core/Component.h"

#include <stdexcept>

#include "engine/base/Log.h"
#include "engine/base/TypeName.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace engine {

Component::~Component() = default;

Transform& Component::GetTransform() const {
    return m_object->GetTransform();
}

Scene& Component::GetScene() const {
    return m_object->GetScene();
}

void Component::SetEnabled(bool enabled) {
    if (m_enabled == enabled) {
        return;
    }
    m_enabled = enabled;
    // With no object yet, only the flag changes and no hook runs.
    if (m_object) {
        m_object->GetScene().RefreshComponent(*this);
    }
}

void Component::Destroy() {
    if (m_destroyRequested || !m_object) {
        return;
    }
    // The transform has to outlive every other component, since GetTransform on the object and its
    // components relies on it.
    if (static_cast<Component*>(&m_object->GetTransform()) == this) {
        throw std::logic_error("Cannot destroy the transform of '" + m_object->Name() +
                               "'; destroy the object instead");
    }
    m_object->GetScene().RequestDestroy(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!m_object || !m_object->ActiveInHierarchy() || m_destroyRequested) {
        // This branch is also reached with no object, hence the "?" in place of a name.
        WriteLog(LogChannel::Error, "[" + TypeNameOfValue(*this).Full + "] Cannot start a routine: object '" +
                                        (m_object ? m_object->Name() : std::string("?")) + "' is not active");
        return {};
    }
    return GetScene().Routines().Start(std::move(routine), this);
}

void Component::StopAllRoutines() {
    if (m_object) {
        GetScene().Routines().StopOwnedBy(*this);
    }
}

void Component::AddDisposer(std::function<void()> disposer) {
    m_disposers.push_back(std::move(disposer));
}

void Component::InjectDependencies(Container& container) {
    (void)container;
}

}  // namespace engine
