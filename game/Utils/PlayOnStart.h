// Shows an animated element when its object starts.
#pragma once

#include "engine/core/Component.h"

namespace Quellar::Scripts {

/// When the object starts, shows the first animated element on it (animated, no delay); none is fine.
class PlayOnStart : public engine::Component {
public:
    void OnStarted() override;

    template <class V>
    void VisitFields(V&) {}
};

}  // namespace Quellar::Scripts
