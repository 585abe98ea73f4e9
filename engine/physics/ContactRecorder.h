// A component that records the trigger and collision events it receives, for tests.
#pragma once

#include "engine/core/Component.h"

#include <string>
#include <vector>

namespace engine {

/// Appends one line per physics event to its own list and, when given, to a shared log:
/// "<tag>:<Event>:<other object's name>", with <Event> one of TriggerEnter, TriggerStay, TriggerExit,
/// CollisionEnter, CollisionStay, CollisionExit. The tag defaults to its object's name.
class ContactRecorder final : public Component {
public:
    ContactRecorder() = default;
    /// `sharedLog` must outlive the recorder (tests declare it before the scene).
    explicit ContactRecorder(std::vector<std::string>* sharedLog, std::string tag = {})
        : m_sharedLog(sharedLog), m_tag(std::move(tag)) {}

    /// Every line recorded by this component.
    const std::vector<std::string>& Lines() const { return m_lines; }
    void Clear() { m_lines.clear(); }
    /// How many recorded lines start with "<tag>:<event>:".
    int Count(const std::string& event) const;

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnCollisionStay(const Collision& collision) override;
    void OnCollisionExit(const Collision& collision) override;

private:
    void Record(const char* event, const Collider& other);
    std::string Tag() const;

    std::vector<std::string>* m_sharedLog = nullptr;
    std::string m_tag;
    std::vector<std::string> m_lines;
};

}  // namespace engine
