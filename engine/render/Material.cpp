// Materials: a shader name and named properties.
#include "engine/render/Material.h"

#include <atomic>

#include "engine/render/ShaderInfo.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

// Keeps a material's shader name and typed properties, and derives from them a cached draw state.
// Setters replace a property and then call `Changed`, which drops the cached values; `DrawState`
// refills them when next asked. A counter shared by all materials, read through `SortEpoch`, moves
// on when a shader or base map is set or a material is assigned over, so a holder of an older
// value can tell that such a change happened.
std::uint64_t NextMaterialId() {
    static std::atomic<std::uint64_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

std::atomic<std::uint64_t>& Epoch() {
    // A function-local static is initialised on first use, so materials created during static
    // initialisation elsewhere can rely on it.
    static std::atomic<std::uint64_t> epoch{1};
    return epoch;
}

void BumpEpoch() {
    Epoch().fetch_add(1, std::memory_order_relaxed);
}

}  // namespace

Material::Material(std::string shader, std::string name)
    : m_shader(std::move(shader)), m_name(std::move(name)), m_id(NextMaterialId()) {}

// A copy gets an id of its own, and its draw state is worked out afresh rather than copied.
Material::Material(const Material& other)
    : m_shader(other.m_shader),
      m_name(other.m_name),
      m_properties(other.m_properties),
      m_id(NextMaterialId()) {}

// Assignment keeps this material's id, unlike its contents. Both caches are dropped because shader
// and properties may now differ.
Material& Material::operator=(const Material& other) {
    if (this != &other) {
        m_shader = other.m_shader;
        m_name = other.m_name;
        m_properties = other.m_properties;
        m_stateValid = false;
        m_shaderValid = false;
        BumpEpoch();
    }
    return *this;
}

std::uint64_t Material::SortEpoch() {
    return Epoch().load(std::memory_order_relaxed);
}

void Material::Changed(std::string_view name) {
    m_stateValid = false;
    // Only the base map moves the epoch; a new colour or float just refreshes this material's own
    // state.
    if (name == BaseMap) {
        BumpEpoch();
    }
}

const MaterialDrawState& Material::DrawState() const {
    // The shader has its own flag, so changing a property does not look the shader up by name
    // again.
    if (!m_shaderValid) {
        m_state.shader = &ResolveShader(m_shader);
        m_shaderValid = true;
    }
    if (!m_stateValid) {
        m_state.color = GetColor(BaseColor);
        const MaterialProperty* map = Find(BaseMap, MaterialPropertyType::Texture);
        // This is a plain pointer: the property holds the texture alive, and replacing the
        // property drops the cached state through `Changed`.
        m_state.texture = map ? map->texture.get() : nullptr;
        m_state.progress = GetFloat(Progress, 1.0f);
        m_state.backColor = GetColor("_BackColor", glm::vec4(0.0f, 0.0f, 0.0f, 0.35f));
        m_state.maskAppear = GetFloat(MaskAppearProgress, 1.0f);
        m_stateValid = true;
    }
    return m_state;
}

Material& Material::SetShader(std::string shader) {
    // Setting the same name again changes nothing, so it leaves the shared epoch where it is.
    if (shader != m_shader) {
        m_shader = std::move(shader);
        m_shaderValid = false;
        BumpEpoch();
    }
    return *this;
}

Material& Material::SetName(std::string name) {
    m_name = std::move(name);
    return *this;
}

Material& Material::SetFloat(std::string_view name, float value) {
    // The float sits in `x` of the vector, where `GetFloat` reads it. Setting a name again
    // replaces its type as well as its value.
    m_properties.insert_or_assign(
        std::string(name), MaterialProperty{MaterialPropertyType::Float, glm::vec4(value, 0, 0, 0), {}});
    Changed(name);
    return *this;
}

Material& Material::SetColor(std::string_view name, const glm::vec4& color) {
    m_properties.insert_or_assign(std::string(name),
                                  MaterialProperty{MaterialPropertyType::Color, color, {}});
    Changed(name);
    return *this;
}

Material& Material::SetVector(std::string_view name, const glm::vec4& vector) {
    m_properties.insert_or_assign(std::string(name),
                                  MaterialProperty{MaterialPropertyType::Vector, vector, {}});
    Changed(name);
    return *this;
}

Material& Material::SetTexture(std::string_view name, std::shared_ptr<Texture> texture) {
    m_properties.insert_or_assign(std::string(name), MaterialProperty{MaterialPropertyType::Texture,
                                                                      glm::vec4(0.0f), std::move(texture)});
    Changed(name);
    return *this;
}

// The type must match exactly: a property stored by `SetColor` is not found by `GetVector`, which
// then returns its fallback. The pointer leads into the property map, so it should not be kept
// across changes to the material.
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
    // Null means either no such texture property or one set to null; `HasProperty` tells the two
    // apart if the name holds a texture.
    return p ? p->texture : nullptr;
}

bool Material::HasProperty(std::string_view name) const {
    // Looks at the name alone, whatever the type.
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
