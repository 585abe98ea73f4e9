// The built-in shaders by name: how each blends, culls and lights what it draws.
#pragma once

#include <string_view>

namespace engine {

enum class ShaderBlend {
    /// Written over what is there, depth tested and written.
    Opaque,
    /// Mixed by alpha, drawn after the opaque pass from far to near.
    Alpha,
    /// Added to what is there (glows), drawn with the alpha pass.
    Additive,
};

/// What a shader does with a material's properties beyond colour and texture.
enum class ShaderEffect {
    None,
    /// `_Progress` (0 to 1) fills the surface along its u axis with `_BaseColor`; the rest shows
    /// `_BackColor` (translucent black unless set).
    Progress,
    /// `_MaskAppearProgress` (0 to 1) fades the surface in: it multiplies the alpha.
    MaskAppear,
};

/// A built-in shader. World shaders: "Lit", "Unlit", "Lit/Transparent", "Unlit/Transparent",
/// "Unlit/Additive", "Sprite", "Particles", "Beam", "Progress", "MaskAppear". UI shaders: "UI/Default",
/// "UI/Additive".
struct ShaderInfo {
    std::string_view name;
    /// Lit by the sun and the ambient light; otherwise drawn at its own colour.
    bool lit = true;
    ShaderBlend blend = ShaderBlend::Opaque;
    /// Both faces drawn; otherwise back faces are culled.
    bool twoSided = false;
    ShaderEffect effect = ShaderEffect::None;
    /// Meant for the UI canvas rather than the world.
    bool ui = false;

    bool Transparent() const { return blend != ShaderBlend::Opaque; }
};

/// The built-in shader of that name, or null.
const ShaderInfo* FindShader(std::string_view name);
/// The shader a material names; an unknown world name draws as "Lit" (an unknown UI name as
/// "UI/Default") and logs one warning per name, so a typo shows without stopping the game.
const ShaderInfo& ResolveShader(std::string_view name, bool forUi = false);

}  // namespace engine
