// A colour gradient: colour keys and alpha keys over [0, 1], blended or stepped.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/base/EnumNames.h"

namespace engine {

/// A colour at a place of a gradient. Only red, green and blue are used; alpha comes from alpha keys.
struct GradientColorKey {
    glm::vec4 Color{1.0f};
    float Time = 0.0f;

    template <class V>
    void VisitFields(V& v) {
        v("Color", Color);
        v("Time", Time);
    }
};

/// An opacity at a place of a gradient.
struct GradientAlphaKey {
    float Alpha = 1.0f;
    float Time = 0.0f;

    template <class V>
    void VisitFields(V& v) {
        v("Alpha", Alpha);
        v("Time", Time);
    }
};

/// How a gradient goes from one key to the next.
enum class GradientMode {
    /// Linear blend between neighbouring keys.
    Blend,
    /// Steps: each key's value holds from the previous key up to and including the key's own time.
    Fixed,
};
QUELLAR_ENUM_NAMES(GradientMode, Blend, Fixed)

/// Maps a place in [0, 1] (or any range the keys cover) to a colour. Outside its keys a gradient holds the
/// nearest key. Without colour keys the colour is white; without alpha keys the alpha is 1. Keys are kept
/// sorted by time. A value type.
class Gradient {
public:
    Gradient() = default;
    Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys,
             GradientMode mode = GradientMode::Blend);

    /// The colour (red, green, blue from the colour keys, alpha from the alpha keys) at `time`.
    glm::vec4 Evaluate(float time) const;

    const std::vector<GradientColorKey>& ColorKeys() const { return m_colorKeys; }
    const std::vector<GradientAlphaKey>& AlphaKeys() const { return m_alphaKeys; }
    /// Replaces the keys (each list sorted by time).
    void SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);

    /// The authored fields: `ColorKeys`, `AlphaKeys` (each in any order; sorted once read), `Mode`.
    template <class V>
    void VisitFields(V& v) {
        v("ColorKeys", m_colorKeys);
        v("AlphaKeys", m_alphaKeys);
        v("Mode", m_mode);
    }
    void OnFieldsRead() { SetKeys(std::move(m_colorKeys), std::move(m_alphaKeys)); }

    GradientMode Mode() const { return m_mode; }
    void SetMode(GradientMode mode) { m_mode = mode; }

private:
    std::vector<GradientColorKey> m_colorKeys;
    std::vector<GradientAlphaKey> m_alphaKeys;
    GradientMode m_mode = GradientMode::Blend;
};

}  // namespace engine
