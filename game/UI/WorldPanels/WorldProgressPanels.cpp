// The world progress bar and the radial world progress.
#include "game/UI/WorldPanels/CircleProgressPanel.h"
#include "game/UI/WorldPanels/DestroyProgressPanel.h"

namespace Quellar::Scripts {

// Passes progress and tracking on to the bar, image or anchor of two world panels, looking the
// part up at each call and doing nothing when it is missing.
void DestroyProgressPanel::SetProgress(float progress) {
    if (ProgressBar* bar = m_progressBar.Get()) {
        bar->SetProgress(progress);
    }
}

void DestroyProgressPanel::TrackTransform(engine::Transform* target, Corvane::UpdateMode updateMode) {
    if (Corvane::AbstractWorldPanel* anchor = m_progressPanel.Get()) {
        anchor->TrackTransform(target, updateMode);
    }
}

void CircleProgressPanel::SetProgress(float progress) {
    if (engine::UiImage* image = fillImage.Get()) {
        // Clamped here, so 1.2 fills the image as 1 does; DestroyProgressPanel hands its bar the
        // value unchanged.
        image->SetFillAmount(Clamp01(progress));
    }
}

void CircleProgressPanel::TrackTransform(engine::Transform* target, Corvane::UpdateMode updateMode) {
    if (Corvane::AbstractWorldPanel* anchor = abstractWorldPanel.Get()) {
        anchor->TrackTransform(target, updateMode);
    }
}

}  // namespace Quellar::Scripts
