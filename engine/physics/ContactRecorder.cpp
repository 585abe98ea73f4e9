// The recording contact listener.
#include "engine/physics/ContactRecorder.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"

namespace engine {

// The trailing colon in the prefix makes the event name match whole, so asking for "Trigger" does
// not count "TriggerEnter" lines. The tag is worked out at the time of the call: without an
// explicit tag, lines recorded before the object was renamed no longer match.
int ContactRecorder::Count(const std::string& event) const {
    const std::string prefix = Tag() + ":" + event + ":";
    int count = 0;
    for (const std::string& line : m_lines) {
        if (line.rfind(prefix, 0) == 0) {
            ++count;
        }
    }
    return count;
}

void ContactRecorder::OnTriggerEnter(Collider& other) {
    Record("TriggerEnter", other);
}

void ContactRecorder::OnTriggerStay(Collider& other) {
    Record("TriggerStay", other);
}

void ContactRecorder::OnTriggerExit(Collider& other) {
    Record("TriggerExit", other);
}

void ContactRecorder::OnCollisionEnter(const Collision& collision) {
    Record("CollisionEnter", *collision.OtherCollider);
}

void ContactRecorder::OnCollisionStay(const Collision& collision) {
    Record("CollisionStay", *collision.OtherCollider);
}

void ContactRecorder::OnCollisionExit(const Collision& collision) {
    Record("CollisionExit", *collision.OtherCollider);
}

void ContactRecorder::Record(const char* event, const Collider& other) {
    std::string line = Tag() + ":" + event + ":" + other.GetObject().Name();
    // The shared log gets a copy first, because the line is moved into the component's own list
    // afterwards. Recorders given the same log interleave their lines there in the order the hooks
    // ran.
    if (m_sharedLog) {
        m_sharedLog->push_back(line);
    }
    m_lines.push_back(std::move(line));
}

std::string ContactRecorder::Tag() const {
    return m_tag.empty() ? GetObject().Name() : m_tag;
}

}  // namespace engine
