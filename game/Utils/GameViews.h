// The game's two views: the default one the player plays in, and the reserve that stands in between.
#pragma once

#include "framework/Views/AbstractGameView.h"

namespace Quellar::Scripts {

/// The playing view: it activates its own object before it shows (so its receivers see it active), and
/// does nothing more once they have heard.
class DefaultView : public Corvane::AbstractGameView<DefaultView> {
protected:
    void PreShowEvents() override { GetObject().SetActive(true); }
    void LateShowEvents() override {}
};

/// Shown while no other view is; its initialisation does nothing.
class ReserveView : public Corvane::AbstractGameView<ReserveView> {
protected:
    void Initialize() override {}
};

}  // namespace Quellar::Scripts
