// The scene helpers as content authors them: bulk rigidbody switches, the object toggle, the batch combiner.
#include "game/Utils/RigidbodiesContainer.h"

#include <gtest/gtest.h>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/ContentFolder.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/base/Log.h"
#include "engine/base/NamedMethods.h"
#include "engine/core/Scene.h"
#include "engine/data/TypeRegistry.h"
#include "engine/di/Container.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiRegistration.h"
#include "game/Registration.h"
#include "game/Utils/ObjectToggle.h"

namespace Quellar::Scripts {
namespace {

// Builds a model from a JSON template and exercises its authored components after instantiation.
// The content is written and the types are registered before the asset database loads the
// template, which names its components by type. The test then switches the bodies together,
// destroys one and switches again, and finally drives the toggle through a button and the combiner
// through a call by name.
TEST(SceneUtils, TheRigidbodiesOfAModelSwitchTogetherAndADestroyedOneIsSkipped) {
    engine::testing::ContentFolder content;
    // The containers list their members by child name. A has a body and a collider and B only a
    // body, hence the counts of 2 and 1 checked below.
    content.Write("templates/crate.json", R"({
        "$kind": "template",
        "name": "Crates",
        "components": [{"$type": "RigidbodiesContainer", "m_container": {"m_objects": ["A", "B"]}},
                       {"$type": "ColliderContainer", "m_container": {"m_objects": ["A"]}},
                       {"$type": "BatchCombine"}],
        "children": [{"name": "A", "components": [{"$type": "Rigidbody"}, {"$type": "BoxCollider"}]},
                     {"name": "B", "components": [{"$type": "Rigidbody"}]},
                     {"name": "Lamp", "components": [{"$type": "ObjectToggle"}]},
                     {"name": "Switch", "transform": {"$type": "RectTransform"}, "components": [{"$type": "Button",
                      "m_onClick": [{"Target": "Lamp", "Component": "ObjectToggle", "Method": "Toggle", "Args": []}]}]}]
    })");
    engine::TypeRegistry types;
    RegisterGameTypes(types);
    RegisterGameTypes(types);  // a second registration is harmless
    types.Register<engine::Rigidbody>();
    // Registered with Collider as its base, the type through which a box can be handled as a
    // collider.
    types.Register<engine::BoxCollider, engine::Collider>();
    engine::RegisterUiTypes(types);
    engine::ScopedLogCapture log;
    engine::AssetDatabase assets(content.Root(), &types);
    engine::Scene scene;
    engine::Container container;
    engine::SceneObject& crates =
        engine::Instantiate(assets.Load<engine::ObjectTemplate>("templates/crate"), container, scene);

    auto& bodies = *crates.GetComponent<RigidbodiesContainer>();
    ASSERT_EQ(bodies.Container().Count(), 2u);
    EXPECT_EQ(crates.GetComponent<ColliderContainer>()->Container().Count(), 1u);
    engine::Rigidbody* a = crates.Find("A")->GetComponent<engine::Rigidbody>();
    engine::Rigidbody* b = crates.Find("B")->GetComponent<engine::Rigidbody>();
    bodies.UseGravity(false);
    bodies.SetKinematic(true);
    // Each flag is read on both bodies, since one call on the container has to reach every member.
    EXPECT_FALSE(a->UseGravity());
    EXPECT_FALSE(b->UseGravity());
    EXPECT_TRUE(a->IsKinematic());
    EXPECT_TRUE(b->IsKinematic());

    crates.Find("B")->Destroy();
    // The step lets the destruction take effect, so the next calls meet a member that is gone.
    // Only a is read from here on, because b pointed into the destroyed object.
    scene.Step(0.02);
    bodies.SetKinematic(false);
    // No motion is checked; the call only has to get past the missing member.
    bodies.AddForce(glm::vec3(0.0f, 10.0f, 0.0f));
    EXPECT_FALSE(a->IsKinematic());

    // A button's authored click list flips the lamp; the combiner is there and changes nothing.
    engine::SceneObject& lamp = *crates.Find("Lamp");
    engine::Button& button = *crates.Find("Switch")->GetComponent<engine::Button>();
    // The lamp starts active, so the first click turns it off and the second on again. The second
    // also shows that the toggle still works while its own object is inactive.
    button.Click();
    EXPECT_FALSE(lamp.ActiveSelf());
    button.Click();
    EXPECT_TRUE(lamp.ActiveSelf());
    // Counted before the call, so that the comparison shows the combiner neither added nor removed
    // children.
    const std::size_t children = crates.Children().size();
    engine::NamedMethods::Shared().Invoke("BatchCombine", "Combine", crates.GetComponent<BatchCombine>(), {});
    EXPECT_EQ(crates.Children().size(), children);
}

}  // namespace
}  // namespace Quellar::Scripts
