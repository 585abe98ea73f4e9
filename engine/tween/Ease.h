// The easing functions tweens use to shape their progress.
#pragma once

#include <limits>
#include <optional>
#include <string_view>

#include "engine/base/EnumNames.h"

namespace engine {

/// Named easing functions. Numbers are stable (content may store them); `Unset` means "the default ease".
enum class Ease {
    Unset = 0,
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
    /// Rises and falls `overshoot` times (default 2), always ending risen; the segments are linear.
    Flash,
    /// As `Flash`, each segment accelerating.
    InFlash,
    /// As `Flash`, each segment decelerating.
    OutFlash,
    /// As `Flash`, each segment accelerating then decelerating.
    InOutFlash,
};

/// Marks an ease parameter left to the ease's own default.
inline constexpr float EaseDefaultParameter = std::numeric_limits<float>::quiet_NaN();

/// The eased progress for `t` in [0, 1]: 0 at 0 and 1 at 1 (back and elastic go beyond on the way).
/// `overshoot` is the back ease's overshoot (default 1.70158), the elastic ease's amplitude (default 1,
/// at least 1) and the flash eases' count of flashes (default 2, rounded, at least 1). `period` is the
/// elastic ease's period (default 0.3, or 0.45 for in-out); the other eases ignore it. `Unset` is linear
/// here; tweens replace it by their manager's default ease. `t` outside [0, 1] is clamped.
float EvaluateEase(Ease ease, float t, float overshoot = EaseDefaultParameter,
                   float period = EaseDefaultParameter);

/// The ease's name as content writes it ("OutBack").
std::string_view EaseName(Ease ease);
/// The ease of that name (exact, case-sensitive), or none.
std::optional<Ease> ParseEase(std::string_view name);

/// The eases' names for content fields ("m_showEasing": "OutBack"), the same as `EaseName`.
const EnumNames& DescribeEnum(Ease);

}  // namespace engine
