// A component that appends every hook it receives to a shared list, for order tests.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

namespace engine::testing {

// Turns each hook call into a "tag:hook" string in a log owned by the test, so the order of calls
// across several components can be compared as one list. The log is held by reference and must
// outlive the components, including their OnDestroyed.
class RecordingComponent : public Component {
public:
    explicit RecordingComponent(std::vector<std::string>& log, std::string tag = {})
        : m_log(log), m_tag(std::move(tag)) {}

    void OnCreated() override { Record("created"); }
    void OnEnabled() override { Record("enabled"); }
    void OnStarted() override { Record("started"); }
    void OnFixedUpdate() override { Record("fixed"); }
    void OnUpdate() override { Record("update"); }
    void OnLateUpdate() override { Record("late"); }
    void OnDisabled() override { Record("disabled"); }
    void OnDestroyed() override { Record("destroyed"); }
    void OnApplicationPause(bool paused) override { Record(paused ? "paused" : "resumed"); }

    // Without a tag the object's current name is used, so the component must then be attached to
    // an object before a hook is recorded.
    std::string Tag() const { return m_tag.empty() ? GetObject().Name() : m_tag; }

private:
    void Record(const char* hook) { m_log.push_back(Tag() + ":" + hook); }

    std::vector<std::string>& m_log;
    std::string m_tag;
};

}  // namespace engine::testing
