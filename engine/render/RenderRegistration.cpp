// Registration of the drawing types and the loaders of meshes, model files and materials.
#include "engine/render/RenderRegistration.h"

#include <cctype>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Color.h"
#include "engine/data/ContentError.h"
#include "engine/data/FieldReader.h"
#include "engine/data/TypeRegistry.h"
#include "engine/render/AmbientLight.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LightBeam.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ModelFormat.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderAssets.h"
#include "engine/render/ShaderInfo.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {
namespace detail {

/// The fields of a material file; each map keeps the file's order.
struct MaterialFile {
    // LoadMaterialKind checks this name against the shader table once the whole file has been
    // read.
    std::string shader = "Lit";
    OrderedMap<std::string, float> floats;
    OrderedMap<std::string, Color> colors;
    // Unlike `colors`, which go through `Color::ToVec4`, these four numbers reach the material
    // exactly as written.
    OrderedMap<std::string, glm::vec4> vectors;
    /// Property name to the address of a sprite image or sprite sheet whose texture it shows.
    OrderedMap<std::string, std::string> textures;

    // These keys are also the section names LoadMaterialKind puts into its error locations, so the
    // two must be renamed together.
    template <class V>
    void VisitFields(V& v) {
        v("shader", shader);
        v("floats", floats);
        v("colors", colors);
        v("vectors", vectors);
        v("textures", textures);
    }
};

}  // namespace detail

namespace {

// Only text for messages: ParsePrimitiveType decides what is accepted, so a new primitive has to
// be added here by hand as well.
constexpr const char* PrimitiveList = "box, sphere, cylinder, cone, capsule, plane, torus";
// Also only message text; FindShader decides, and its table must list the same names.
constexpr const char* ShaderList =
    "Lit, Unlit, Lit/Transparent, Unlit/Transparent, Unlit/Additive, Sprite, Particles, Beam, Progress, "
    "MaskAppear, UI/Default, UI/Additive";

/// The parameters of one primitive, with the defaults of its `Create*` function.
struct PrimitiveParameters {
    // Box takes `size` and plane takes `planeSize`; both are written as "size" in a file.
    glm::vec3 size{1.0f};
    glm::vec2 planeSize{1.0f};
    float radius = 0.5f;
    float height = 1.0f;
    float majorRadius = 0.4f;
    float minorRadius = 0.1f;
    // LoadMeshKind replaces this with 32 for a torus, and `height` and `rings` with 2 and 8 for a
    // capsule.
    int segments = 24;
    int rings = 16;
    int sides = 12;
};

/// The parameter names a primitive takes, for checking and for messages.
std::vector<std::string_view> ParameterNames(PrimitiveType type) {
    // Each name returned here needs a branch in LoadMeshKind's key chain. A name added only here
    // would pass the check and force a separate mesh, yet its value would be ignored.
    switch (type) {
        case PrimitiveType::Box:
        case PrimitiveType::Plane:
            return {"size"};
        case PrimitiveType::Sphere:
            return {"radius", "segments", "rings"};
        case PrimitiveType::Cylinder:
        case PrimitiveType::Cone:
            return {"radius", "height", "segments"};
        case PrimitiveType::Capsule:
            return {"radius", "height", "segments", "rings"};
        case PrimitiveType::Torus:
            return {"majorRadius", "minorRadius", "segments", "sides"};
    }
    return {};
}

std::string JoinNames(const std::vector<std::string_view>& names) {
    std::string out;
    for (std::string_view name : names) {
        // The separator goes before every name except the first, giving for example "radius,
        // height, segments".
        out += out.empty() ? "" : ", ";
        out += name;
    }
    return out;
}

float ReadPositive(const Json& json, ReadContext& context) {
    float value = 0.0f;
    ReadValue(json, value, context);
    // The negated comparison also refuses NaN, which a plain `value <= 0.0f` would let through.
    if (!(value > 0.0f)) {
        context.Fail("expected a number above 0, got " + json.dump());
    }
    return value;
}

/// Most divisions a primitive may be asked for: far beyond what looks round, short of a mesh that
/// would exhaust memory.
constexpr int MaxDivisions = 512;

int ReadDivisions(const Json& json, ReadContext& context, int least) {
    int value = 0;
    ReadValue(json, value, context);
    // Both ends are allowed: with `least` 3, the values 3 and 512 pass while 2 and 513 fail.
    if (value < least || value > MaxDivisions) {
        context.Fail("expected an integer from " + std::to_string(least) + " to " +
                     std::to_string(MaxDivisions) + ", got " + json.dump());
    }
    return value;
}

/// `"$kind": "mesh"`: a built-in primitive. Without parameters it is the shared primitive mesh; with
/// any, a mesh of its own named after the address.
std::unique_ptr<Asset> LoadMeshKind(AssetLoadContext& loading) {
    const Json& document = *loading.Document;
    ReadContext context = loading.MakeReadContext();
    if (!document.is_object()) {
        context.Expected("an object (a mesh)", document);
    }
    const auto primitiveKey = document.find("primitive");
    // The key is dereferenced below without another check, so this relies on `Fail` not returning.
    // The same holds for `parsed`.
    if (primitiveKey == document.end()) {
        context.Fail(std::string("expected \"primitive\" naming one of ") + PrimitiveList);
    }
    PrimitiveType type = PrimitiveType::Box;
    {
        // The block ends this step before the parameters are read; otherwise their error locations
        // would be nested under "primitive".
        PointerStep step(context, "primitive");
        std::string name;
        ReadValue(*primitiveKey, name, context);
        const auto parsed = ParsePrimitiveType(name);
        if (!parsed) {
            context.Fail("unknown primitive '" + name + "'; expected one of " + PrimitiveList);
        }
        type = *parsed;
    }
    PrimitiveParameters p;
    // Type-specific defaults must be in place before the loop, so that values from the file
    // overwrite them. A torus giving only "majorRadius" keeps minor radius 0.1, 32 segments and 12
    // sides.
    if (type == PrimitiveType::Capsule) {
        p.height = 2.0f;
        p.rings = 8;
    }
    if (type == PrimitiveType::Torus) {
        p.segments = 32;
    }
    const std::vector<std::string_view> allowed = ParameterNames(type);
    bool customised = false;
    for (auto it = document.begin(); it != document.end(); ++it) {
        const std::string& key = it.key();
        // "primitive" and keys starting with '$', such as "$kind", are not parameters, so they
        // neither fail the check nor count as customising.
        if (key == "primitive" || (!key.empty() && key[0] == '$')) {
            continue;
        }
        PointerStep step(context, key);
        bool known = false;
        for (std::string_view name : allowed) {
            known = known || name == key;
        }
        if (!known) {
            context.Fail("unknown parameter '" + key + "' of a " + std::string(PrimitiveName(type)) + " (" +
                         std::string(PrimitiveName(type)) + " takes: " + JoinNames(allowed) + ")");
        }
        // Presence counts, not the value: a sphere with "radius": 0.5 gets a mesh of its own
        // although 0.5 is the default.
        customised = true;
        const Json& value = it.value();
        if (key == "size" && type == PrimitiveType::Box) {
            ReadValue(value, p.size, context);
            if (!(p.size.x > 0.0f && p.size.y > 0.0f && p.size.z > 0.0f)) {
                context.Fail("expected sizes above 0, got " + value.dump());
            }
        } else if (key == "size") {
            ReadValue(value, p.planeSize, context);
            if (!(p.planeSize.x > 0.0f && p.planeSize.y > 0.0f)) {
                context.Fail("expected sizes above 0, got " + value.dump());
            }
        } else if (key == "radius") {
            p.radius = ReadPositive(value, context);
        } else if (key == "height") {
            p.height = ReadPositive(value, context);
        } else if (key == "majorRadius") {
            p.majorRadius = ReadPositive(value, context);
        } else if (key == "minorRadius") {
            p.minorRadius = ReadPositive(value, context);
        } else if (key == "segments") {
            p.segments = ReadDivisions(value, context, 3);
        } else if (key == "rings") {
            // A capsule may have a single ring, while a sphere needs at least two.
            p.rings = ReadDivisions(value, context, type == PrimitiveType::Capsule ? 1 : 2);
        } else if (key == "sides") {
            p.sides = ReadDivisions(value, context, 3);
        }
    }
    if (!customised) {
        // The asset object is new but its mesh is the common one, so it is not named after the
        // address: SetName here would rename it for every other user.
        return std::make_unique<MeshAsset>(SharedPrimitive(type));
    }
    Mesh mesh;
    // Parameters the file left out still hold their defaults in `p`, so each call gets a full set
    // of arguments.
    switch (type) {
        case PrimitiveType::Box:
            mesh = CreateBox(p.size);
            break;
        case PrimitiveType::Sphere:
            mesh = CreateSphere(p.radius, p.segments, p.rings);
            break;
        case PrimitiveType::Cylinder:
            mesh = CreateCylinder(p.radius, p.height, p.segments);
            break;
        case PrimitiveType::Cone:
            mesh = CreateCone(p.radius, p.height, p.segments);
            break;
        case PrimitiveType::Capsule:
            mesh = CreateCapsule(p.radius, p.height, p.segments, p.rings);
            break;
        case PrimitiveType::Plane:
            mesh = CreatePlane(p.planeSize);
            break;
        case PrimitiveType::Torus:
            mesh = CreateTorus(p.majorRadius, p.minorRadius, p.segments, p.sides);
            break;
    }
    mesh.SetName(loading.Address);
    return std::make_unique<MeshAsset>(std::make_shared<Mesh>(std::move(mesh)));
}

/// A model-format message ("<file>:<line>: <what>" or "<file>: <what>") as a content error whose
/// location is "line N".
ContentError ModelError(const std::string& file, const std::string& message) {
    std::string_view rest = message;
    // Matching the whole file name, not the first colon, keeps paths that contain colons intact. A
    // message without this prefix is passed on unchanged with an empty location.
    if (rest.substr(0, file.size() + 1) == file + ":") {
        rest.remove_prefix(file.size() + 1);
        std::size_t digits = 0;
        // The cast matters because `std::isdigit` is undefined for negative `char` values.
        while (digits < rest.size() && std::isdigit(static_cast<unsigned char>(rest[digits]))) {
            ++digits;
        }
        // Digits count as a line number only when ": " follows, so text that merely begins with a
        // number is kept whole.
        if (digits > 0 && rest.substr(digits, 2) == ": ") {
            return ContentError(file, "line " + std::string(rest.substr(0, digits)),
                                std::string(rest.substr(digits + 2)));
        }
        // This is the form without a line: "a.model: no parts" leaves " no parts", and the space
        // is dropped.
        if (rest.substr(0, 1) == " ") {
            rest.remove_prefix(1);
        }
    }
    return ContentError(file, "", std::string(rest));
}

/// ".model": a composed model baked into one vertex-coloured mesh named after the address.
std::unique_ptr<Asset> LoadModelKind(AssetLoadContext& loading) {
    // Reading and baking are both covered, so a ModelFormatError from either step is translated;
    // other exceptions pass through as they are.
    try {
        const ModelDescription model = LoadModelFile(loading.File);
        return std::make_unique<MeshAsset>(std::make_shared<Mesh>(BuildModelMesh(model, loading.Address)));
    } catch (const ModelFormatError& error) {
        throw ModelError(loading.File, error.what());
    }
}

/// `"$kind": "material"`: a shader and named properties, the material named after the address.
std::unique_ptr<Asset> LoadMaterialKind(AssetLoadContext& loading) {
    ReadContext context = loading.MakeReadContext();
    detail::MaterialFile file;
    ReadValue(*loading.Document, file, context);
    {
        PointerStep step(context, "shader");
        // An unknown name is refused at load, whereas ResolveShader would only warn and fall back.
        // UI shader names pass too, as FindShader does not look at the `ui` flag.
        if (!FindShader(file.shader)) {
            context.Fail("unknown shader '" + file.shader + "'; expected one of " + ShaderList);
        }
    }
    // Shared from the start because the texture callbacks below hold it as well.
    auto material = std::make_shared<Material>(file.shader, loading.Address);
    // A name belongs to one section only, so a property is never silently replaced by another type.
    OrderedMap<std::string, std::string> sectionOf;
    // Sections claim names in the order floats, colors, vectors, textures, and the later one is
    // blamed. If "_Glow" is in both floats and colors, the error is located at the entry in colors
    // and says the name is already given in floats.
    const auto claim = [&](const char* section, const std::string& name) {
        const auto [entry, added] = sectionOf.try_emplace(name, section);
        if (!added) {
            PointerStep sectionStep(context, section);
            PointerStep nameStep(context, name);
            context.Fail("property '" + name + "' is already given in " + entry->second);
        }
    };
    for (const auto& [name, value] : file.floats) {
        claim("floats", name);
        material->SetFloat(name, value);
    }
    for (const auto& [name, value] : file.colors) {
        claim("colors", name);
        material->SetColor(name, value.ToVec4());
    }
    for (const auto& [name, value] : file.vectors) {
        claim("vectors", name);
        material->SetVector(name, value);
    }
    // Textures are only collected here; each is set when its callback runs with the asset its
    // address names.
    std::vector<PendingAssetReference> textures;
    for (const auto& [name, address] : file.textures) {
        claim("textures", name);
        PointerStep sectionStep(context, "textures");
        PointerStep nameStep(context, name);
        if (address.empty()) {
            context.Fail("expected the address of a sprite image or sprite sheet, got an empty string");
        }
        // The callback needs its own copy of the name: `file` is local to this function, and a
        // structured binding cannot be captured before C++20.
        const std::string property = name;
        // The location is copied while both steps are active, so a later binding error can still
        // point at this texture entry.
        textures.push_back({context.Pointer, address, "SpriteAsset or SpriteSheetAsset",
                            [material, property](Asset& target) {
                                // Either kind supplies just its texture; a sprite's rectangle is
                                // not carried over to the material. Any other asset leaves the
                                // material untouched and returns false.
                                if (auto* sprite = dynamic_cast<SpriteAsset*>(&target)) {
                                    material->SetTexture(property, sprite->GetSprite().texture);
                                    return true;
                                }
                                if (auto* sheet = dynamic_cast<SpriteSheetAsset*>(&target)) {
                                    material->SetTexture(property, sheet->GetTexture());
                                    return true;
                                }
                                return false;
                            }});
    }
    loading.BindAssetReferences(textures);
    // Moving gives up only the local pointer. The callbacks own copies, so the textures they set
    // land in the same material this asset holds.
    return std::make_unique<MaterialAsset>(std::move(material));
}

}  // namespace

void RegisterRenderTypes(TypeRegistry& types) {
    types.Register<Camera>();
    types.Register<Light>();
    types.Register<AmbientLight>();
    types.Register<MeshRenderer>();
    types.Register<SpriteRenderer>();
    types.Register<ParticleSystem>();
    types.Register<LightBeam>();
}

// The JSON loaders are chosen by "$kind" and read the parsed document, while the model loader is
// chosen by extension and opens the file itself.
void RegisterRenderLoaders(AssetDatabase& assets) {
    assets.RegisterJsonKind("mesh", LoadMeshKind);
    assets.RegisterJsonKind("material", LoadMaterialKind);
    assets.RegisterExtension(".model", LoadModelKind);
}

}  // namespace engine
