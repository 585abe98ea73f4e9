// Materials: a shader name and named properties (floats, colours, vectors, textures).
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/base/OrderedMap.h"

namespace engine {

class Texture;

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

private:
    const MaterialProperty* Find(std::string_view name, MaterialPropertyType type) const;

    std::string m_shader;
    std::string m_name;
    OrderedMap<std::string, MaterialProperty> m_properties;
};

}  // namespace engine
