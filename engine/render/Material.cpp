// Materials: a shader name and named properties.
#include "engine/render/Material.h"

#include "engine/render/Texture.h"

namespace engine {

Material::Material(std::string shader, std::string name)
    : m_shader(std::move(shader)), m_name(std::move(name)) {}

Material& Material::SetShader(std::string shader) {
    m_shader = std::move(shader);
    return *this;
}

Material& Material::SetName(std::string name) {
    m_name = std::move(name);
    return *this;
}

Material& Material::SetFloat(std::string_view name, float value) {
    m_properties.insert_or_assign(
        std::string(name), MaterialProperty{MaterialPropertyType::Float, glm::vec4(value, 0, 0, 0), {}});
    return *this;
}

Material& Material::SetColor(std::string_view name, const glm::vec4& color) {
    m_properties.insert_or_assign(std::string(name),
                                  MaterialProperty{MaterialPropertyType::Color, color, {}});
    return *this;
}

Material& Material::SetVector(std::string_view name, const glm::vec4& vector) {
    m_properties.insert_or_assign(std::string(name),
                                  MaterialProperty{MaterialPropertyType::Vector, vector, {}});
    return *this;
}

Material& Material::SetTexture(std::string_view name, std::shared_ptr<Texture> texture) {
    m_properties.insert_or_assign(std::string(name), MaterialProperty{MaterialPropertyType::Texture,
                                                                      glm::vec4(0.0f), std::move(texture)});
    return *this;
}

const MaterialProperty* Material::Find(std::string_view name, MaterialPropertyType type) const {
    const auto found = m_properties.find(std::string(name));
    if (found == m_properties.end() || found->second.type != type) {
        return nullptr;
    }
    return &found->second;
}

float Material::GetFloat(std::string_view name, float fallback) const {
    const MaterialProperty* p = Find(name, MaterialPropertyType::Float);
    return p ? p->value.x : fallback;
}

glm::vec4 Material::GetColor(std::string_view name, const glm::vec4& fallback) const {
    const MaterialProperty* p = Find(name, MaterialPropertyType::Color);
    return p ? p->value : fallback;
}

glm::vec4 Material::GetVector(std::string_view name, const glm::vec4& fallback) const {
    const MaterialProperty* p = Find(name, MaterialPropertyType::Vector);
    return p ? p->value : fallback;
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view name) const {
    const MaterialProperty* p = Find(name, MaterialPropertyType::Texture);
    return p ? p->texture : nullptr;
}

bool Material::HasProperty(std::string_view name) const {
    return m_properties.contains(std::string(name));
}

std::optional<MaterialPropertyType> Material::PropertyType(std::string_view name) const {
    const auto found = m_properties.find(std::string(name));
    if (found == m_properties.end()) {
        return std::nullopt;
    }
    return found->second.type;
}

}  // namespace engine
