// A plain holder of a text element.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/base/Object.h"
#include "engine/ui/Text.h"

namespace Corvane {

/// Shows what `SetText` gives it in its rich text element.
class TextObject : public engine::Component {
public:
    /// Replaces the shown text (nothing when the text element is gone).
    virtual void SetText(std::string text) {
        if (engine::Text* shown = m_text.Get()) {
            shown->SetText(std::move(text));
        }
    }
    engine::Text* GetTextElement() const { return m_text.Get(); }
    void SetTextElement(engine::Text& text) { m_text.Reset(&text); }

    template <class V>
    void VisitFields(V& v) {
        v("m_text", m_text);
    }

private:
    engine::Ref<engine::Text> m_text;
};

}  // namespace Corvane
