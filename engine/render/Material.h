// Materials: a shader name and named properties (floats, colours, vectors, textures).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/base/OrderedMap.h"

namespace engine {

class Texture;
struct ShaderInfo;

/// What drawing reads from a material, resolved once per change rather than per draw.
struct MaterialDrawState {
    /// Never null: the resolved shader (an unknown name resolves as `ResolveShader` says).
    const ShaderInfo* shader = nullptr;
    /// `_BaseColor`.
    glm::vec4 color{1.0f};
    /// `_BaseMap`; null when unset. Kept alive by the material.
    const Texture* texture = nullptr;
    /// `_Progress`, `_BackColor` and `_MaskAppearProgress` as the effect shaders read them.
    float progress = 1.0f;
    glm::vec4 backColor{0.0f, 0.0f, 0.0f, 0.35f};
    float maskAppear = 1.0f;
};

enum class MaterialPropertyType { Float, Color, Vector, Texture };

/// One named value of a material.
struct MaterialProperty {
    MaterialPropertyType type = MaterialPropertyType::Float;
    /// The float in x, or the colour (linear RGBA) or vector.
    glm::vec4 value{0.0f};
    /// Shared with the asset cache and every material showing it.
    std::shared_ptr<Texture> texture;
};

/// How something is drawn: a shader (see docs/rendering.md for the built-in ones) and named
/// properties. Every name is kept, including names no shader reads, so code can set and read back
/// whatever property it likes. Setting a name replaces its value and its type; reading a name that is
/// missing, or holds another type, gives the fallback.
///
/// Well-known names: `_BaseColor` (colour, white unless set), `_BaseMap` (texture, white unless set),
/// `_Progress` and `_MaskAppearProgress` (floats, 1 unless set).
class Material {
public:
    static constexpr std::string_view BaseColor = "_BaseColor";
    static constexpr std::string_view BaseMap = "_BaseMap";
    static constexpr std::string_view Progress = "_Progress";
    static constexpr std::string_view MaskAppearProgress = "_MaskAppearProgress";

    explicit Material(std::string shader = "Lit", std::string name = {});
    /// A copy is a new material with its own id.
    Material(const Material& other);
    Material& operator=(const Material& other);

    const std::string& Shader() const { return m_shader; }
    Material& SetShader(std::string shader);
    const std::string& Name() const { return m_name; }
    Material& SetName(std::string name);

    Material& SetFloat(std::string_view name, float value);
    Material& SetColor(std::string_view name, const glm::vec4& color);
    Material& SetVector(std::string_view name, const glm::vec4& vector);
    Material& SetTexture(std::string_view name, std::shared_ptr<Texture> texture);

    float GetFloat(std::string_view name, float fallback = 0.0f) const;
    glm::vec4 GetColor(std::string_view name, const glm::vec4& fallback = glm::vec4(1.0f)) const;
    glm::vec4 GetVector(std::string_view name, const glm::vec4& fallback = glm::vec4(0.0f)) const;
    /// Null when the name holds no texture.
    std::shared_ptr<Texture> GetTexture(std::string_view name) const;

    bool HasProperty(std::string_view name) const;
    std::optional<MaterialPropertyType> PropertyType(std::string_view name) const;
    /// Every property in the order it was first set.
    const OrderedMap<std::string, MaterialProperty>& Properties() const { return m_properties; }

    /// `_BaseColor`, the material's main colour.
    glm::vec4 MainColor() const { return GetColor(BaseColor); }
    Material& SetMainColor(const glm::vec4& color) { return SetColor(BaseColor, color); }
    /// `_BaseMap`, the material's main texture.
    std::shared_ptr<Texture> MainTexture() const { return GetTexture(BaseMap); }
    Material& SetMainTexture(std::shared_ptr<Texture> texture) {
        return SetTexture(BaseMap, std::move(texture));
    }

    /// The resolved shader and the properties drawing reads, rebuilt after a change; the shader name is
    /// resolved again only when it changes.
    const MaterialDrawState& DrawState() const;

    /// Unique for the life of the process; drawing sorts by it.
    std::uint64_t Id() const { return m_id; }
    /// Moves on whenever any material's shader or main texture changes: what decides how drawing sorts
    /// and groups materials (colours and other properties do not).
    static std::uint64_t SortEpoch();

private:
    const MaterialProperty* Find(std::string_view name, MaterialPropertyType type) const;
    void Changed(std::string_view name);

    std::string m_shader;
    std::string m_name;
    OrderedMap<std::string, MaterialProperty> m_properties;
    std::uint64_t m_id;
    mutable MaterialDrawState m_state;
    mutable bool m_stateValid = false;
    mutable bool m_shaderValid = false;
};

}  // namespace engine
