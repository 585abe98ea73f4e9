// A graphic that passes its tint on to other graphics.
#include "game/UI/Hud/MultipleTargetGraphic.h"

#include "engine/tween/Tweens.h"

namespace Quellar::Scripts {

namespace {

// Spreads one tint over a group of graphics by two routes. The cross-fades start a separate tween
// per graphic, each from that graphic's own tint, while `OnLateUpdate` copies this graphic's tint
// to the live targets.
void FadeTint(engine::Graphic& graphic, const glm::vec4& color, float duration, bool ignoreTimeScale,
              bool useAlpha, bool useRgb) {
    const glm::vec4 from = graphic.Tint();
    // Channels not asked for keep their starting value: tint (1, 0.5, 0, 1) faded to alpha 0.2
    // without `useRgb` aims at (1, 0.5, 0, 0.2).
    const glm::vec4 to(useRgb ? glm::vec3(color) : glm::vec3(from), useAlpha ? color.w : from.w);
    engine::Ref<engine::Graphic> target(graphic);
    engine::Tweens::To<glm::vec4>(
        graphic, [target] { return target ? target->Tint() : glm::vec4(1.0f); },
        [target](const glm::vec4& tint) {
            if (engine::Graphic* live = target.Get()) {
                live->SetTint(tint);
            }
        },
        to, duration)
        .SetUnscaled(ignoreTimeScale);
}

}  // namespace

std::vector<engine::Graphic*> MultipleTargetGraphic::Targets() const {
    std::vector<engine::Graphic*> targets;
    for (const engine::Ref<engine::Graphic>& target : m_targets) {
        if (engine::Graphic* live = target.Get()) {
            targets.push_back(live);
        }
    }
    return targets;
}

void MultipleTargetGraphic::CrossFadeColor(const glm::vec4& color, float duration, bool ignoreTimeScale,
                                           bool useAlpha, bool useRgb) {
    FadeTint(*this, color, duration, ignoreTimeScale, useAlpha, useRgb);
    for (engine::Graphic* target : Targets()) {
        FadeTint(*target, color, duration, ignoreTimeScale, useAlpha, useRgb);
    }
}

void MultipleTargetGraphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
    // The white is a filler: with `useRgb` false only the alpha is read.
    CrossFadeColor(glm::vec4(1.0f, 1.0f, 1.0f, alpha), duration, ignoreTimeScale, true, false);
}

void MultipleTargetGraphic::OnLateUpdate() {
    const glm::vec4 tint = Tint();
    // `m_handedTint` starts white, so targets keep their own tint until this one first differs
    // from white. A target added later waits for the next change.
    if (tint == m_handedTint) {
        return;
    }
    m_handedTint = tint;
    for (engine::Graphic* target : Targets()) {
        target->SetTint(tint);
    }
}

}  // namespace Quellar::Scripts
