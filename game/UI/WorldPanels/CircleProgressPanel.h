// A radial world progress over an object.
#pragma once

#include "engine/base/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/UiImage.h"
#include "framework/UI/AbstractWorldPanel.h"
#include "framework/UI/UIPanel.h"

namespace Quellar::Scripts {

/// Shows the progress as the fill of a radially filled image; its world anchor follows the object.
class CircleProgressPanel : public Corvane::UIPanel {
public:
    /// The image's fill amount becomes `progress` held to [0, 1].
    void SetProgress(float progress);
    void TrackTransform(engine::Transform* target, Corvane::UpdateMode updateMode);

    engine::UiImage* FillImage() const { return fillImage.Get(); }
    /// For panels built in code; content authors the fields.
    CircleProgressPanel& SetParts(Corvane::AbstractWorldPanel* anchor, engine::UiImage* image) {
        abstractWorldPanel.Reset(anchor);
        fillImage.Reset(image);
        return *this;
    }

    template <class V>
    void VisitFields(V& v) {
        Corvane::UIPanel::VisitFields(v);
        v("abstractWorldPanel", abstractWorldPanel);
        v("fillImage", fillImage);
    }

private:
    engine::Ref<Corvane::AbstractWorldPanel> abstractWorldPanel;
    engine::Ref<engine::UiImage> fillImage;
};

}  // namespace Quellar::Scripts
