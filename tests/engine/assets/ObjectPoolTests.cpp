// Taking and returning pooled template instances: pre-warming, the reset on return, returning twice and
// instances destroyed while out.
#include "engine/assets/ObjectPool.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/ContentFolder.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/base/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/data/TypeRegistry.h"
#include "engine/di/Container.h"
#include "engine/tween/TweenManager.h"

namespace engine::pooltests {

// Drives an ObjectPool through its life: instances are built ahead under a holder, taken into the
// scene, returned with their pose and state put back, or destroyed by someone else. PoolProbe
// writes its hooks to this shared log, and tests clear the log just before the step they check, so
// the expected list holds that step's hooks alone. The log is static and outlives a test, so the
// fixture clears it too.
std::vector<std::string>& Log() {
    static std::vector<std::string> log;
    return log;
}

/// Logs its hooks and runs a routine that counts frames while it is live.
class PoolProbe : public Component {
public:
    void InjectDependencies(Container& container) override {
        Component::InjectDependencies(container);
        Log().push_back("inject");
    }
    void OnCreated() override { Log().push_back("created"); }
    // Starting the routine here rather than in OnCreated lets it run again on each take, since a
    // return stops it and a later take does not create the component anew.
    void OnEnabled() override {
        Log().push_back("enabled");
        StartRoutine(Count());
    }
    void OnStarted() override { Log().push_back("started"); }
    void OnDisabled() override { Log().push_back("disabled"); }

    int Frames = 0;

private:
    // Waits before it counts, so Frames goes up once per resumption: the three steps of Run(3,
    // 0.02) give 3.
    Routine Count() {
        while (true) {
            co_await NextFrame{};
            ++Frames;
        }
    }
};

namespace {

struct Pool : ::testing::Test {
    Pool() {
        content.Write("labels.json", "{}")
            .Write("templates/crate.json", R"({"$kind": "template", "name": "Crate",
                "transform": {"position": [1, 2, 3], "scale": [2, 2, 2]},
                "components": [{"$type": "PoolProbe"}],
                "children": [{"name": "Lid", "transform": {"position": [0, 1, 0]}}]})");
        types.Register<PoolProbe>(TypeName{"Test.PoolProbe", "PoolProbe"});
        Log().clear();
    }
    const ObjectTemplate& Crate() { return assets.Load<ObjectTemplate>("templates/crate"); }

    // Order matters: assets takes this folder's root and the address of types, so both come first
    // and are destroyed after it. The database is also built before the constructor body writes
    // the template and registers PoolProbe, so Crate() may be called only after that body has run.
    testing::ContentFolder content;
    TypeRegistry types;
    AssetDatabase assets{content.Root(), &types};
    Scene scene;
    Container container;
};

TEST_F(Pool, PrewarmedInstancesAreInjectedAndWaitWithoutHooksUntilTaken) {
    ObjectPool pool(Crate(), container, scene);
    // The argument is how many should be waiting, not how many to add: 3 and then 2 leaves 3, not
    // 5.
    pool.Prewarm(3);
    pool.Prewarm(2);  // as many wait already
    EXPECT_EQ(pool.WaitingCount(), 3u);
    EXPECT_EQ(Log(), (std::vector<std::string>{"inject", "inject", "inject"}));
    ASSERT_NE(pool.Holder(), nullptr);
    EXPECT_EQ(pool.Holder()->ChildCount(), 3u);
    EXPECT_TRUE(scene.Roots().empty());  // the holder is not one of the scene's objects

    // Drops the three injects, so the check below also shows that taking a waiting instance does
    // not inject it again.
    Log().clear();
    SceneObject& parent = scene.CreateObject("Yard");
    parent.GetTransform().SetLocalPosition({10, 0, 0});
    SceneObject& crate = pool.Take(&parent, {0, 5, 0}, glm::quat(1, 0, 0, 0));
    EXPECT_EQ(crate.Parent(), &parent);
    EXPECT_TRUE(crate.ActiveInHierarchy());
    // Take reads the given pose as a world pose: the parent sits at x = 10, so a local reading
    // would put the crate at x = 10 instead of 0.
    EXPECT_NEAR(crate.GetTransform().Position().y, 5.0f, 1e-5f);
    EXPECT_NEAR(crate.GetTransform().Position().x, 0.0f, 1e-5f);
    SceneObject& second = pool.Take();  // at the roots, with the template's local pose
    EXPECT_EQ(second.GetTransform().LocalPosition(), glm::vec3(1, 2, 3));
    EXPECT_EQ(Log(), (std::vector<std::string>{"created", "enabled", "created", "enabled"}));
    EXPECT_EQ(pool.WaitingCount(), 1u);
    EXPECT_EQ(pool.OutCount(), 2u);

    pool.Take();
    pool.Take();  // none waits: one is built
    EXPECT_EQ(pool.OutCount(), 4u);
    EXPECT_EQ(pool.WaitingCount(), 0u);
}

TEST_F(Pool, ReturnStopsRoutinesAndTweensAndPutsThePoseBackUnderThePool) {
    ObjectPool pool(Crate(), container, scene);
    SceneObject& crate = pool.Take();
    auto* probe = crate.GetComponent<PoolProbe>();
    Transform& lid = crate.Child(0).GetTransform();
    scene.Run(3, 0.02);
    EXPECT_EQ(probe->Frames, 3);

    // The changes touch the root and its child, and pose, scale and active flag alike, because the
    // reset has to reach the whole tree.
    crate.GetTransform().SetLocalPosition({-7, 0, 0});
    crate.GetTransform().SetLocalEulerAngles({0, 90, 0});
    lid.SetLocalScale({5, 5, 5});
    crate.Child(0).SetActive(false);
    TweenManager& tweens = TweenManager::Of(scene);
    tweens.To<glm::vec3>(
        &lid, [&lid] { return lid.LocalPosition(); }, [&lid](const glm::vec3& p) { lid.SetLocalPosition(p); },
        glm::vec3(0, 9, 0), 1.0f);
    // The tween lasts 1.0, so after a step of 0.1 it is still live when the crate is returned.
    scene.Step(0.1);
    ASSERT_TRUE(tweens.IsTweening(lid));

    Log().clear();
    // Read after the last step, so an equal count later means the routine was not resumed again.
    const int frames = probe->Frames;
    pool.Return(crate);
    EXPECT_EQ(Log(), std::vector<std::string>{"disabled"});
    EXPECT_FALSE(tweens.IsTweening(lid));
    EXPECT_EQ(crate.Parent(), pool.Holder());
    EXPECT_FALSE(crate.ActiveInHierarchy());
    EXPECT_EQ(crate.GetTransform().LocalPosition(), glm::vec3(1, 2, 3));
    // A quaternion and its negation describe the same rotation, hence the absolute value of the
    // dot product.
    EXPECT_NEAR(std::abs(glm::dot(crate.GetTransform().LocalRotation(), glm::quat(1, 0, 0, 0))), 1.0f, 1e-6f);
    EXPECT_EQ(crate.GetTransform().LocalScale(), glm::vec3(2, 2, 2));
    EXPECT_EQ(lid.LocalPosition(), glm::vec3(0, 1, 0));
    EXPECT_EQ(lid.LocalScale(), glm::vec3(1, 1, 1));
    EXPECT_TRUE(crate.Child(0).ActiveSelf());
    // A tween that survived the return would pull the lid towards (0, 9, 0) during these steps.
    scene.Run(3, 0.02);
    EXPECT_EQ(probe->Frames, frames);  // its routine stopped
    EXPECT_EQ(lid.LocalPosition(), glm::vec3(0, 1, 0));

    // Taken again: the same instance, enabled again, not created or started again.
    Log().clear();
    EXPECT_EQ(&pool.Take(), &crate);
    // A step gives a pending start its chance to run; without it the missing "started" would prove
    // nothing.
    scene.Step(0.02);
    EXPECT_EQ(Log(), std::vector<std::string>{"enabled"});
    EXPECT_TRUE(crate.Child(0).ActiveInHierarchy());
}

TEST_F(Pool, ReturningTwiceIsHarmlessAndAForeignObjectIsRefused) {
    ObjectPool pool(Crate(), container, scene);
    SceneObject& crate = pool.Take();
    pool.Return(crate);
    Log().clear();
    // The count below stays at 1: a second entry for the same crate would let two later takes hand
    // out one object.
    pool.Return(crate);
    EXPECT_TRUE(Log().empty());
    EXPECT_EQ(pool.WaitingCount(), 1u);
    EXPECT_EQ(&pool.Take(), &crate);
    EXPECT_EQ(pool.WaitingCount(), 0u);

    SceneObject& stranger = scene.CreateObject("Stranger");
    EXPECT_THROW(pool.Return(stranger), std::invalid_argument);
    // Built from the same template in the same scene, yet it refuses the crate: an instance
    // belongs to the pool that made it, not to its template.
    ObjectPool other(Crate(), container, scene);
    EXPECT_THROW(other.Return(crate), std::invalid_argument);
    EXPECT_TRUE(crate.ActiveInHierarchy());
}

TEST_F(Pool, InstancesDestroyedWhileOutOrWaitingAreDropped) {
    ObjectPool pool(Crate(), container, scene);
    pool.Prewarm(2);
    SceneObject& crate = pool.Take();
    Ref<SceneObject> taken(crate);
    // Destroy only asks; the object lives until the scene's next step, so the reference passed to
    // Return is still valid.
    crate.Destroy();
    pool.Return(crate);  // asked to go already: dropped, not kept
    EXPECT_EQ(pool.WaitingCount(), 1u);
    EXPECT_EQ(pool.OutCount(), 0u);
    scene.Step(0.02);
    EXPECT_FALSE(taken);

    SceneObject& next = pool.Take();
    next.Destroy();
    // This one is never returned; the pool has to notice by itself that it is gone and stop
    // counting it as out.
    scene.Step(0.02);
    EXPECT_EQ(pool.OutCount(), 0u);

    pool.Prewarm(1);
    pool.Holder()->Child(0).Destroy();  // a waiting one
    scene.Step(0.02);
    EXPECT_EQ(pool.WaitingCount(), 0u);
    SceneObject& fresh = pool.Take();  // built anew
    EXPECT_TRUE(fresh.ActiveInHierarchy());
    EXPECT_EQ(pool.OutCount(), 1u);
}

/// Owns a pool and hands its instance back when its object goes, as a spawner would.
class Spawner : public Component {
public:
    std::unique_ptr<ObjectPool> Pool;
    Ref<SceneObject> Spawned;
    // Also runs while the object's tree is being torn down. The Ref gives null once the instance
    // is gone, and then there is nothing to return.
    void OnDisabled() override {
        if (SceneObject* spawned = Spawned.Get()) {
            Pool->Return(*spawned);
        }
    }
};

TEST_F(Pool, AnInstanceReturnedFromItsDyingParentsHookGoesWithTheTreeAndTeardownIsClean) {
    // Outlives the scene, so whatever is logged during owned.reset() is still caught by the last
    // check.
    ScopedLogCapture log;
    auto owned = std::make_unique<Scene>();
    SceneObject& yard = owned->CreateObject("Yard");
    Spawner& spawner = yard.AddComponent<Spawner>();
    spawner.Pool = std::make_unique<ObjectPool>(Crate(), container, *owned);
    spawner.Pool->Prewarm(2);
    spawner.Spawned = &spawner.Pool->Take(&yard);
    Ref<SceneObject> spawned = spawner.Spawned;
    yard.Destroy();
    owned->Step(0.02);  // the spawner returns it while the yard is torn down: it goes with the yard
    EXPECT_FALSE(spawned);
    EXPECT_FALSE(log.Contains("Exception"));

    // A scene torn down with a pool owned by one of its components.
    SceneObject& shed = owned->CreateObject("Shed");
    Spawner& second = shed.AddComponent<Spawner>();
    second.Pool = std::make_unique<ObjectPool>(Crate(), container, *owned);
    second.Spawned = &second.Pool->Take(&shed);
    // The pool is a member of a component in this scene, so it is destroyed in the middle of the
    // teardown of its own instances.
    owned.reset();
    EXPECT_FALSE(log.Contains("Exception"));
}

TEST_F(Pool, DestroyingThePoolTakesTheWaitingInstancesAndLeavesTheOnesOut) {
    Ref<SceneObject> out;
    Ref<SceneObject> waiting;
    {
        ObjectPool pool(Crate(), container, scene);
        pool.Prewarm(2);
        // The checks below need Take to hand out an instance other than the holder's first child,
        // since this one must die with the pool and the taken one must live.
        waiting = &pool.Holder()->Child(0);
        out = &pool.Take();
    }
    scene.Step(0.02);
    EXPECT_FALSE(waiting);
    ASSERT_TRUE(out);
    EXPECT_TRUE(out->ActiveInHierarchy());

    // A pool that outlives its scene only reports it.
    auto lone = std::make_unique<Scene>();
    ObjectPool orphan(Crate(), container, *lone);
    lone.reset();
    EXPECT_EQ(orphan.Holder(), nullptr);
    EXPECT_THROW(orphan.Take(), std::logic_error);
}

}  // namespace
}  // namespace engine::pooltests
