// The shared timing and sounds of the show/hide families.
#include "framework/Animators/AnimatorTiming.h"

#include "engine/di/Container.h"
#include "framework/Audio/AudioController.h"

namespace Corvane {

// Gives the show/hide families their UI sounds: the audio service is looked up at injection, and
// both play methods walk a list of names against it in order.
void AnimatorTiming::ResolveAudio(engine::Container& container) {
    m_audioController = engine::Ref<AudioController>(container.TryResolve<AudioController>());
}

void AnimatorTiming::PlayUiSounds(const std::vector<std::string>& names) const {
    for (const std::string& name : names) {
        // Without a service the name is skipped, so an animator whose container has none still
        // animates, silently.
        if (AudioController* audio = m_audioController.Get()) {
            audio->Play(name, SoundType::UI);
        }
    }
}

void AnimatorTiming::PlayUiGroups(const std::vector<std::string>& names) const {
    for (const std::string& name : names) {
        if (AudioController* audio = m_audioController.Get()) {
            audio->PlayGroup(name, SoundType::UI);
        }
    }
}

}  // namespace Corvane
