// The renderers container as content authors it: paths from the template root, bound in each copy.
#include "framework/Utils/RenderersContainer.h"

#include <gtest/gtest.h>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/ContentFolder.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/base/Log.h"
#include "engine/core/Scene.h"

namespace Corvane {
namespace {

// Follows authored component paths from JSON to live objects: a template is written to a content
// folder, loaded through the asset database and instantiated twice. In each copy the container's
// handles must point to that copy's own renderers.
TEST(RenderersContainerTest, AuthoredPathsBindToTheRenderersOfEachCopy) {
    engine::testing::ContentFolder content;
    // The paths start below the template's root, so they do not contain "Saucer". The dome is
    // listed before its parent, which shows that the container keeps the authored order and not
    // the tree's.
    content.Write("templates/saucer.json", R"({
        "$kind": "template",
        "name": "Saucer",
        "components": [{"$type": "RenderersContainer", "m_container": {"m_objects": ["Body/Dome", "Body"]}}],
        "children": [{"name": "Body", "components": [{"$type": "MeshRenderer"}],
                      "children": [{"name": "Dome", "components": [{"$type": "MeshRenderer"}]}]}]
    })");
    engine::TypeRegistry types;
    // The component types named in the JSON are registered before the template using them is
    // loaded.
    RegisterContainerTypes(types);
    types.Register<engine::MeshRenderer>();
    engine::ScopedLogCapture log;
    engine::AssetDatabase assets(content.Root(), &types);
    const auto& saucer = assets.Load<engine::ObjectTemplate>("templates/saucer");

    engine::Scene scene;
    engine::Container container;
    engine::SceneObject& first = engine::Instantiate(saucer, container, scene);
    // With a second copy, handles that still pointed into the first one would be noticed.
    engine::SceneObject& second = engine::Instantiate(saucer, container, scene);
    for (engine::SceneObject* copy : {&first, &second}) {
        const auto& renderers = copy->GetComponent<RenderersContainer>()->Container();
        ASSERT_EQ(renderers.Count(), 2u);
        EXPECT_EQ(renderers.Objects()[0].Get(),
                  copy->Find("Body/Dome")->GetComponent<engine::MeshRenderer>());
        EXPECT_EQ(renderers.Objects()[1].Get(), copy->Find("Body")->GetComponent<engine::MeshRenderer>());
    }
}

}  // namespace
}  // namespace Corvane
