// A width-driven bar with a title (booster buttons).
#pragma once

#include <string>

#include "engine/base/Object.h"
#include "engine/core/Component.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Quellar::Scripts {

/// `SetProgress` sizes `rectTransformRegress` horizontally, with its current anchors, to the progress
/// held to [0, 1] times `maxWidth` canvas units.
class RegressBar : public engine::Component {
public:
    void SetProgress(float progress);
    void SetTitle(const std::string& title);
    engine::Text* Text() const { return tmp_Text.Get(); }
    RegressBar& SetDisplay(engine::RectTransform* regress, engine::Text* text, float width) {
        rectTransformRegress.Reset(regress);
        tmp_Text.Reset(text);
        maxWidth = width;
        return *this;
    }

    template <class V>
    void VisitFields(V& v) {
        v("maxWidth", maxWidth);
        v("tmp_Text", tmp_Text);
        v("rectTransformRegress", rectTransformRegress);
    }

private:
    float maxWidth = 0.0f;
    engine::Ref<engine::Text> tmp_Text;
    engine::Ref<engine::RectTransform> rectTransformRegress;
};

}  // namespace Quellar::Scripts
