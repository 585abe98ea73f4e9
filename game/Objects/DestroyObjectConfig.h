// The shake of a sinkable object (`ShakeCtx`) and the authored config that carries it.
#pragma once

#include <cstdint>

#include <glm/glm.hpp>

#include "engine/data/Asset.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"

namespace engine {
class Transform;
}  // namespace engine

namespace Quellar::Scripts {

/// A rotation shake: `Vibrato` swings per second, each turned up to `Randomness` degrees, `Strength`
/// degrees per axis, shrinking to nothing with `FadeOut`, repeated `Loops` times as `LoopType` says.
struct ShakeCtx {
    std::int32_t Vibrato = 10;
    float Randomness = 90.0f;
    glm::vec3 Strength{1.0f};
    bool FadeOut = true;
    engine::ShakeRandomness Mode = engine::ShakeRandomness::Full;
    std::int32_t Loops = 0;
    engine::LoopType LoopType = engine::LoopType::Restart;

    /// Vibrato 10, randomness 90, strength (1, 1, 1), fading, `Full`, no loops, `Restart`.
    static ShakeCtx Default() { return ShakeCtx{}; }

    /// Starts the shake of `transform`'s local rotation over `duration` seconds and returns it.
    engine::Tween Apply(engine::Transform& transform, float duration) const;

    template <class V>
    void VisitFields(V& v) {
        v("Vibrato", Vibrato);
        v("Randomness", Randomness);
        v("Strength", Strength);
        v("FadeOut", FadeOut);
        v("Mode", Mode);
        v("Loops", Loops);
        v("LoopType", LoopType);
    }
};

/// How a sinkable object shakes.
class DestroyObjectConfig : public engine::ConfigAsset {
public:
    const ShakeCtx& ShakeContext() const { return m_shakeContext; }
    /// Seconds.
    float Duration() const { return m_duration; }

    DestroyObjectConfig& SetShake(const ShakeCtx& shake, float duration) {
        m_shakeContext = shake;
        m_duration = duration;
        return *this;
    }

    template <class V>
    void VisitFields(V& v) {
        v("m_shakeContext", m_shakeContext);
        v("m_duration", m_duration);
    }

private:
    ShakeCtx m_shakeContext = ShakeCtx::Default();
    float m_duration = 0.0f;
};

}  // namespace Quellar::Scripts
