// A named group of interchangeable clips.
#include "framework/Audio/AudioGroup.h"

#include <chrono>
#include <cstdint>

#include "engine/base/Random.h"

namespace Corvane {

// Picks one clip of a group using a generator made afresh for each call, so no state is kept
// between picks. An empty group returns before an index is drawn.
const GroupAudioObject* AudioGroup::GetGroupAudioObject() const {
    if (m_clipsList.empty()) {
        return nullptr;
    }
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    // A clock value of 1234567 milliseconds gives the seed 567.
    const auto milliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(now).count() % 1000;
    engine::Random generator(static_cast<std::uint64_t>(milliseconds));
    const int index = generator.Range(0, static_cast<int>(m_clipsList.size()));
    return &m_clipsList[static_cast<size_t>(index)];
}

}  // namespace Corvane
