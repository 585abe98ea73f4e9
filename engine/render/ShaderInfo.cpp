// The built-in shaders by name.
#include "engine/render/ShaderInfo.h"

#include <set>
#include <string>

#include "engine/base/Log.h"

namespace engine {
namespace {

// Keeps the built-in shaders in one constant table and finds them by exact, case-sensitive name.
// FindShader returns a pointer into the table, so results stay valid while the program runs, and
// ResolveShader builds on it to give a usable shader for every name. Row values follow the field
// order of ShaderInfo.
constexpr ShaderInfo Shaders[] = {
    {"Lit", true, ShaderBlend::Opaque, false, ShaderEffect::None, false},
    {"Unlit", false, ShaderBlend::Opaque, false, ShaderEffect::None, false},
    {"Lit/Transparent", true, ShaderBlend::Alpha, false, ShaderEffect::None, false},
    {"Unlit/Transparent", false, ShaderBlend::Alpha, false, ShaderEffect::None, false},
    {"Unlit/Additive", false, ShaderBlend::Additive, true, ShaderEffect::None, false},
    {"Sprite", false, ShaderBlend::Alpha, true, ShaderEffect::None, false},
    {"Particles", false, ShaderBlend::Alpha, true, ShaderEffect::None, false},
    {"Beam", false, ShaderBlend::Alpha, true, ShaderEffect::None, false},
    {"Progress", false, ShaderBlend::Alpha, false, ShaderEffect::Progress, false},
    {"MaskAppear", true, ShaderBlend::Alpha, false, ShaderEffect::MaskAppear, false},
    {"UI/Default", false, ShaderBlend::Alpha, true, ShaderEffect::None, true},
    {"UI/Additive", false, ShaderBlend::Additive, true, ShaderEffect::None, true},
};

}  // namespace

const ShaderInfo* FindShader(std::string_view name) {
    for (const ShaderInfo& shader : Shaders) {
        if (shader.name == name) {
            return &shader;
        }
    }
    return nullptr;
}

const ShaderInfo& ResolveShader(std::string_view name, bool forUi) {
    const ShaderInfo* found = FindShader(name);
    // A known shader of the wrong kind also falls back: "Sprite" requested for the UI gives
    // "UI/Default".
    if (found && found->ui == forUi) {
        return *found;
    }
    // Dereferenced unchecked, so both fallback names must stay in the table.
    const ShaderInfo& fallback = *FindShader(forUi ? "UI/Default" : "Lit");
    static std::set<std::string> warned;
    // `insert` reports true only for a new key; the suffix lets one name warn separately for UI
    // and world.
    if (warned.insert(std::string(name) + (forUi ? "|ui" : "|world")).second) {
        WriteLog(LogChannel::Warning, std::string("Renderer: unknown ") + (forUi ? "UI" : "world") +
                                          " shader '" + std::string(name) + "', drawn as '" +
                                          std::string(fallback.name) + "'");
    }
    return fallback;
}

}  // namespace engine
