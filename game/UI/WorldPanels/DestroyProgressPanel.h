// A world progress bar over an object (a catch in progress).
#pragma once

#include "engine/base/Object.h"
#include "engine/core/Transform.h"
#include "framework/UI/AbstractWorldPanel.h"
#include "framework/UI/UIPanel.h"
#include "game/UI/Resources/ProgressBar.h"

namespace Quellar::Scripts {

/// Its bar shows the progress; its world anchor (`m_progressPanel`) follows the tracked object.
class DestroyProgressPanel : public Corvane::UIPanel {
public:
    void SetProgress(float progress);
    /// The anchor follows `target` on the updates `updateMode` names.
    void TrackTransform(engine::Transform* target, Corvane::UpdateMode updateMode);

    ProgressBar* Bar() const { return m_progressBar.Get(); }
    Corvane::AbstractWorldPanel* Anchor() const { return m_progressPanel.Get(); }
    /// For panels built in code; content authors the fields.
    DestroyProgressPanel& SetParts(Corvane::AbstractWorldPanel* anchor, ProgressBar* bar) {
        m_progressPanel.Reset(anchor);
        m_progressBar.Reset(bar);
        return *this;
    }

    template <class V>
    void VisitFields(V& v) {
        Corvane::UIPanel::VisitFields(v);
        v("m_progressPanel", m_progressPanel);
        v("m_progressBar", m_progressBar);
    }

private:
    engine::Ref<Corvane::AbstractWorldPanel> m_progressPanel;
    engine::Ref<ProgressBar> m_progressBar;
};

}  // namespace Quellar::Scripts
