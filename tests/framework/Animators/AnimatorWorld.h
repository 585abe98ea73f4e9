// Animators built from content in a scene stepped by hand.
#pragma once

#include <string>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/ContentFolder.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/base/Log.h"
#include "engine/core/Scene.h"
#include "engine/data/TypeRegistry.h"
#include "engine/di/Container.h"
#include "engine/render/RenderRegistration.h"
#include "engine/ui/UiRegistration.h"
#include "framework/Animators/AnimatorsRegistration.h"

namespace Corvane::testing {

// Holds everything an animator test needs: a content folder on disk, the type registry and asset
// database that read it, and a scene that moves only when a test calls Run. Assets is built from
// Content and Types, so those two must stay declared above it.
class AnimatorWorld {
public:
    AnimatorWorld() {
        RegisterAnimatorTypes(Types);
        engine::RegisterUiTypes(Types);
        engine::RegisterRenderTypes(Types);
        engine::RegisterRenderLoaders(Assets);
        engine::RegisterUiLoaders(Assets);
        Content.Write(
            "materials/plain.json",
            R"({"$kind": "material", "colors": {"_BaseColor": [1, 1, 1, 1]}, "floats": {"_Glow": 0}})");
    }

    /// Writes `json` as a template and instantiates it.
    engine::SceneObject& Make(const std::string& json) {
        // The counter gives each call its own address, t0, then t1, so a later template does not
        // overwrite an earlier one.
        const std::string address = "templates/t" + std::to_string(m_count++);
        Content.Write(address + ".json", json);
        return engine::Instantiate(Assets.Load<engine::ObjectTemplate>(address), Container, Scene);
    }
    // Adding 0.5 before the cast rounds to the nearest step: 0.35 seconds becomes 35 steps of
    // 0.01.
    void Run(double seconds) { Scene.Run(static_cast<int>(seconds * 100.0 + 0.5), 0.01); }

    engine::ScopedLogCapture Log;
    engine::testing::ContentFolder Content;
    engine::TypeRegistry Types;
    engine::AssetDatabase Assets{Content.Root(), &Types};
    engine::Scene Scene;
    engine::Container Container{nullptr, "Scene"};

private:
    int m_count = 0;
};

}  // namespace Corvane::testing
