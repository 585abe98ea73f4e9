// The text format for small models composed of primitives, and baking them into one mesh.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Mesh.h"
#include "engine/render/Primitives.h"

namespace engine {

/// A malformed model text; the message names the source, the line and what was expected.
class ModelFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One primitive of a composed model, placed in the model's own space.
struct ModelPart {
    PrimitiveType primitive = PrimitiveType::Box;
    glm::vec3 position{0.0f};
    /// Euler degrees, applied as a transform applies them (Z, then X, then Y).
    glm::vec3 rotation{0.0f};
    glm::vec3 scale{1.0f};
    /// Linear RGBA, baked into the vertex colours.
    glm::vec4 color{1.0f};
    /// The line it came from (1-based), for messages.
    int line = 0;
};

/// A model as its file lists it: parts in file order.
struct ModelDescription {
    std::vector<ModelPart> parts;
};

/// Reads the model text format. One part per line; `#` starts a comment; blank lines are ignored:
///
///     part <box|sphere|cylinder|cone|capsule|plane|torus> [pos X Y Z] [rot X Y Z]
///          [scale S | scale X Y Z] [color #RRGGBB | #RRGGBBAA | R G B [A]]
///
/// The keywords after the primitive come in any order, each at most once; left out, a part sits at
/// the origin, unrotated, unscaled and white. Colour channels given as numbers are 0 to 1. A text
/// with no part is refused. `sourceName` (a file path) prefixes every message.
ModelDescription ParseModel(std::string_view text, std::string_view sourceName);
/// Reads and parses a model file; throws `ModelFormatError` when it cannot be read or parsed.
ModelDescription LoadModelFile(const std::string& path);

/// One mesh holding every part, each moved into place and coloured through its vertex colours, so
/// one material (white `_BaseColor`) draws the whole model.
Mesh BuildModelMesh(const ModelDescription& model, std::string name = {});

}  // namespace engine
