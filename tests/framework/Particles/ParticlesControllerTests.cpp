// The particles service: named effects made through the container, the live list, and its look-ups.
#include "framework/Particles/ParticlesController.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/ContentFolder.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/base/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/data/TypeRegistry.h"
#include "engine/di/Container.h"
#include "framework/Controllers/LogController.h"
#include "framework/Controllers/StateController.h"

namespace Corvane {
namespace {

/// The particles service built from content and bound in the scene container.
class ParticlesWorld {
public:
    // The order of steps matters: the types are registered and the content written before any
    // load, the logger and state services are bound before the container starts, and the particles
    // service is instantiated last because its own dependencies come from that container.
    ParticlesWorld() {
        RegisterParticlesTypes(m_types);
        m_content
            .Write("configs/particles.json",
                   R"({"$kind": "config", "$type": "ParticlesDatabase", "m_particlesPrefabs": [
                {"Name": "Sparks", "Particles": "particles/sparks"},
                {"Name": "Smoke", "Particles": "particles/smoke"},
                {"Name": "Sparks", "Particles": "particles/smoke"},
                {"Name": "Plain", "Particles": "particles/plain"}]})")
            .Write("particles/sparks.json", R"({"$kind": "template", "transform": {"rotation": [0, 90, 0]},
                "components": [{"$type": "BaseParticles"}]})")
            .Write("particles/smoke.json",
                   R"({"$kind": "template", "components": [{"$type": "BaseParticles"}]})")
            .Write("particles/plain.json", R"({"$kind": "template"})")
            .Write("services/particles.json", R"({"$kind": "template", "components": [
                {"$type": "ParticlesController", "m_particlesDatabase": "configs/particles"}]})");
        engine::Container::RegisterBindable<LogController>();
        engine::Container::RegisterBindable<StateController>();
        engine::SceneObject& services = Scene.CreateObject("Services");
        services.SetActive(false);
        m_container.BindInstance(services.AddComponent<LogController>());
        m_container.BindInstance(services.AddComponent<StateController>());
        m_container.Start();
        Controller = engine::Instantiate(m_assets.Load<engine::ObjectTemplate>("services/particles"),
                                         m_container, Scene)
                         .GetComponent<ParticlesController>();
        // Binding the service itself is what lets each effect receive it by injection; the first
        // test compares `sparks->ParticlesController` with this pointer.
        m_container.BindInstance(*Controller);
        Parent = &Scene.CreateObject("Effects");
        Parent->GetTransform().SetPosition({0, 10, 0});
    }

    // Declared before every other member, so it is constructed first and destroyed last, and lines
    // logged while the rest of the world is built are captured too.
    engine::ScopedLogCapture Log;

private:
    engine::testing::ContentFolder m_content;
    engine::TypeRegistry m_types;
    // Built from the content root and the address of the type registry, so both members must stay
    // declared above it.
    engine::AssetDatabase m_assets{m_content.Root(), &m_types};

public:
    engine::Scene Scene;

private:
    // Declared after the scene and therefore destroyed before it, while the components bound by
    // reference still exist.
    engine::Container m_container{nullptr, "Scene"};

public:
    // Both pointers are non-owning: the objects belong to the scene and are valid only as long as
    // it keeps them.
    ParticlesController* Controller = nullptr;
    engine::SceneObject* Parent = nullptr;
};

// Two entries are called "Sparks": the first points to the sparks template, the third to the smoke
// one. The object's name shows which was taken, and the result must also carry the requested
// parent, position and rotation.
TEST(ParticlesController, MakesTheFirstEntryOfTheNameInjectedNamedAndListed) {
    ParticlesWorld world;
    const glm::quat rotation = engine::Transform::FromEulerDegrees({0, 0, 45});
    BaseParticles* sparks =
        world.Controller->InstantiateParticles("Sparks", {1, 2, 3}, rotation, world.Parent);
    ASSERT_NE(sparks, nullptr);
    EXPECT_EQ(sparks->ParticlesName(), "Sparks");
    EXPECT_EQ(sparks->ParticlesController.Get(), world.Controller);
    EXPECT_EQ(sparks->GetObject().Parent(), world.Parent);
    EXPECT_EQ(sparks->GetObject().Name(), "sparks");  // the first "Sparks" entry's template
    EXPECT_EQ(sparks->GetTransform().Position(), glm::vec3(1, 2, 3));
    // A quaternion and its negation describe the same rotation, so the absolute dot product is
    // compared with 1. The passed 45 degrees about Z must win over the 90 degrees about Y written
    // in the template.
    EXPECT_NEAR(std::abs(glm::dot(sparks->GetTransform().Rotation(), rotation)), 1.0f, 1e-5f);
    ASSERT_EQ(world.Controller->ParticlesList().size(), 1u);
    EXPECT_EQ(world.Controller->ParticlesList()[0].Get(), sparks);
}

TEST(ParticlesController, WithoutARotationTheTemplatesOwnIsUsed) {
    ParticlesWorld world;
    // This overload takes no rotation; the null argument is the parent, so the effect becomes a
    // root object.
    BaseParticles* sparks = world.Controller->InstantiateParticles("Sparks", {0, 0, 5}, nullptr);
    ASSERT_NE(sparks, nullptr);
    EXPECT_EQ(sparks->GetObject().Parent(), nullptr);
    EXPECT_EQ(sparks->GetTransform().Position(), glm::vec3(0, 0, 5));
    const glm::quat authored = engine::Transform::FromEulerDegrees({0, 90, 0});
    EXPECT_NEAR(std::abs(glm::dot(sparks->GetTransform().Rotation(), authored)), 1.0f, 1e-5f);
}

// With two live effects of one name the look-up follows creation order, so the second is returned
// only once the first has left the list.
TEST(ParticlesController, GetReturnsTheOlderOfTwoAndADestroyedEffectLeavesTheList) {
    ParticlesWorld world;
    BaseParticles* first = world.Controller->InstantiateParticles("Smoke", {}, world.Parent);
    BaseParticles* second = world.Controller->InstantiateParticles("Smoke", {}, world.Parent);
    world.Controller->InstantiateParticles("Sparks", {}, world.Parent);
    ASSERT_NE(first, second);
    EXPECT_EQ(&world.Controller->Get("Smoke"), first);

    first->GetObject().Destroy();
    // Destruction takes effect in the scene step, so the list is checked after it: three effects
    // were made, one is gone, two remain.
    world.Scene.Step(0.02);
    EXPECT_EQ(&world.Controller->Get("Smoke"), second);
    EXPECT_EQ(world.Controller->ParticlesList().size(), 2u);
    // Names are matched by exact case: a "Smoke" effect is still live here, yet "smoke" finds
    // nothing. A failed look-up throws instead of returning null, unlike a failed instantiation.
    EXPECT_THROW(world.Controller->Get("smoke"), std::out_of_range);
}

TEST(ParticlesController, ANameTheDatabaseLacksMakesNothingAndIsLoggedInRed) {
    ParticlesWorld world;
    // Taken before the call so that an object left at the root would show up, just as the child
    // count would reveal one left under the parent.
    const size_t roots = world.Scene.Roots().size();
    EXPECT_EQ(world.Controller->InstantiateParticles("Nope", {}, world.Parent), nullptr);
    EXPECT_EQ(world.Scene.Roots().size(), roots);
    EXPECT_EQ(world.Parent->ChildCount(), 0u);
    EXPECT_TRUE(world.Controller->ParticlesList().empty());
    ASSERT_FALSE(world.Log.Lines().empty());
    // Only the last line is examined, since building the world may have logged earlier ones.
    const engine::ScopedLogCapture::Line& line = world.Log.Lines().back();
    EXPECT_EQ(line.Channel, engine::LogChannel::Error);
    EXPECT_EQ(
        line.Text,
        "<b><color=#FF0000FF>[Corvane::ParticlesController]</color></b> Particles Nope not found at config!");
}

TEST(ParticlesController, AfterTheLoggerIsGoneRefusalsAreSilentAndNothingIsReached) {
    ParticlesWorld world;
    // The services object was the first one created in the scene, so it is the front root. The
    // particles service was instantiated as a separate object and survives this.
    world.Scene.Roots().front()->Destroy();  // the services, the logger among them
    world.Scene.Step(0.02);
    // The injected reference turns false once its target is destroyed, which is what the service
    // can test before logging.
    ASSERT_FALSE(world.Controller->LogController);
    world.Log.Clear();
    EXPECT_EQ(world.Controller->InstantiateParticles("Nope", {}, world.Parent), nullptr);
    // The two calls take different ways to refusal: the first name has no entry, the second has
    // one whose template lacks the component.
    EXPECT_EQ(world.Controller->InstantiateParticles("Plain", {}, world.Parent), nullptr);
    EXPECT_TRUE(world.Log.Lines().empty());
    // A valid name still works without the logger, so only the messages are lost.
    ASSERT_NE(world.Controller->InstantiateParticles("Sparks", {}, world.Parent), nullptr);
}

TEST(ParticlesController, ATemplateWithoutBaseParticlesIsRefusedAndItsObjectDestroyed) {
    ParticlesWorld world;
    EXPECT_EQ(world.Controller->InstantiateParticles("Plain", {}, world.Parent), nullptr);
    EXPECT_TRUE(world.Log.Contains("has no BaseParticles"));
    // The refused object goes away in the step, so the parent's children are counted after it.
    world.Scene.Step(0.02);
    EXPECT_EQ(world.Parent->ChildCount(), 0u);
    EXPECT_TRUE(world.Controller->ParticlesList().empty());
}

TEST(ParticlesController, ClearParticlesDestroysEveryLiveEffectAndEachLeavesTheList) {
    ParticlesWorld world;
    world.Controller->InstantiateParticles("Smoke", {}, world.Parent);
    world.Controller->InstantiateParticles("Sparks", {}, world.Parent);
    BaseParticles* removed = world.Controller->InstantiateParticles("Sparks", {}, world.Parent);
    // Taking an effect off the list does not destroy it. Three were made and one removed, so two
    // are left for the clearing to destroy, and the parent ends with 3 - 2 = 1 child.
    world.Controller->RemoveFromList(*removed);
    EXPECT_EQ(world.Controller->ParticlesList().size(), 2u);

    world.Controller->ClearParticles();
    EXPECT_EQ(world.Controller->ParticlesList().size(), 2u);  // until the end of the frame
    world.Scene.Step(0.02);
    EXPECT_TRUE(world.Controller->ParticlesList().empty());
    EXPECT_EQ(world.Parent->ChildCount(), 1u);  // the one taken off the list is not the service's any more
}

}  // namespace
}  // namespace Corvane
