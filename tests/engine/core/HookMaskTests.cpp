// Which hooks a component's type overrides, as the scene and physics learn it when it is created.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "engine/data/TypeRegistry.h"

namespace engine {
namespace {

// Checks which hooks a component is known to override, by three routes of creation. A type known
// at compile time yields a mask with one bit per overridden hook, inherited overrides included.
// AddComponent<T> and the type registry give that mask to the component, while one added already
// built reports every hook.
struct Idle : Component {
    void OnStarted() override {}  // not one of the hooks that are skipped
};
struct Updates : Component {
    void OnUpdate() override {}
};
struct UpdatesToo : Updates {};  // inherits the override
struct StaysAndSteps : Component {
    void OnFixedUpdate() override {}
    void OnTriggerStay(Collider&) override {}
    void OnCollisionStay(const Collision&) override {}
};
struct Late : UpdatesToo {
    void OnLateUpdate() override {}
};

// Turns a hook into the mask type so that several can be joined with | in the expected values.
constexpr HookMask Bit(Hook hook) {
    return static_cast<HookMask>(hook);
}

TEST(HookMask, TheOverridesOfATypeAndItsBasesAreFoundAtCompileTime) {
    static_assert(Component::OverriddenHooks<Idle>() == 0);
    static_assert(Component::OverriddenHooks<Updates>() == Bit(Hook::Update));
    static_assert(Component::OverriddenHooks<UpdatesToo>() == Bit(Hook::Update));
    static_assert(Component::OverriddenHooks<Late>() == (Bit(Hook::Update) | Bit(Hook::LateUpdate)));
    static_assert(Component::OverriddenHooks<StaysAndSteps>() ==
                  (Bit(Hook::FixedUpdate) | Bit(Hook::TriggerStay) | Bit(Hook::CollisionStay)));

    Scene scene;
    SceneObject& object = scene.CreateObject("o");
    // Held as the base type, so the answers come from what the component was given at creation,
    // not from the variable's type.
    const Component& late = object.AddComponent<Late>();
    EXPECT_TRUE(late.Overrides(Hook::Update));
    EXPECT_TRUE(late.Overrides(Hook::LateUpdate));
    EXPECT_FALSE(late.Overrides(Hook::FixedUpdate));
    EXPECT_FALSE(late.Overrides(Hook::TriggerStay));
}

TEST(HookMask, ComponentsFromTheTypeRegistryKnowTheirsAndOnesAddedBuiltCountAsOverridingAll) {
    TypeRegistry types;
    types.Register<Updates>(TypeName{"Test.Updates", "Updates"});
    void* derived = nullptr;
    std::unique_ptr<Component> fromContent = types.Find("Updates")->CreateAs<Component>(derived);
    EXPECT_TRUE(fromContent->Overrides(Hook::Update));
    EXPECT_FALSE(fromContent->Overrides(Hook::FixedUpdate));

    Scene scene;
    SceneObject& object = scene.CreateObject("o");
    // The pointer's type is only Component, so the mask of Idle is not available here. Reporting
    // every hook means none can be missed, although Idle overrides none of these five.
    Component& built = object.AddComponent(std::unique_ptr<Component>(std::make_unique<Idle>()));
    for (Hook hook :
         {Hook::FixedUpdate, Hook::Update, Hook::LateUpdate, Hook::TriggerStay, Hook::CollisionStay}) {
        EXPECT_TRUE(built.Overrides(hook));
    }
}

}  // namespace
}  // namespace engine
