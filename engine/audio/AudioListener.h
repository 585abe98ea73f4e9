// The point in the world that spatial sounds are heard from.
#pragma once

#include "engine/core/Component.h"

namespace engine {

/// Marks its object as the ears of the scene (usually on the camera). With several, the first one enabled
/// is used. Needs an `AudioSystem` in the scene.
class AudioListener final : public Component {
public:
    void OnEnabled() override;
};

}  // namespace engine
