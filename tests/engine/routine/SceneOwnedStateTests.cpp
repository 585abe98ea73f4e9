// State that belongs to one scene: its main-thread queue, its camera rigs; and tasks awaited on behalf
// of a component, which never resume into it once it is destroyed.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/anim/CameraRig.h"
#include "engine/anim/CameraRigSystem.h"
#include "engine/base/Log.h"
#include "engine/core/Scene.h"
#include "engine/routine/MainThreadQueue.h"
#include "engine/routine/Task.h"
#include "engine/tween/TweenManager.h"

namespace engine {
namespace {

using Journal = std::vector<std::string>;

TEST(SceneMainThread, WorkPostedForASceneRunsInThatScenesFrameAndIsDroppedOnceItIsGone) {
    ScopedLogCapture log;
    auto farm = std::make_unique<Scene>();
    Scene town;
    Journal journal;
    std::shared_ptr<MainThreadQueue> farmQueue = farm->MainThread();
    std::thread worker([&] {
        farmQueue->Post([&journal] { journal.push_back("farm"); });
        town.MainThread()->Post([&journal] { journal.push_back("town"); });
        MainThreadQueue::Shared().Post([&journal] { journal.push_back("shared"); });
    });
    worker.join();
    town.Step(0.016);
    EXPECT_EQ(journal, (Journal{"town", "shared"}));
    farm->Step(0.016);
    EXPECT_EQ(journal, (Journal{"town", "shared", "farm"}));

    // Work queued for a scene that goes away is dropped, and posting after that is refused.
    farmQueue->Post([&journal] { journal.push_back("late"); });
    farm.reset();
    std::thread late([&] { EXPECT_FALSE(farmQueue->Post([&journal] { journal.push_back("later"); })); });
    late.join();
    EXPECT_EQ(farmQueue->PendingCount(), 0u);
    town.Step(0.016);
    EXPECT_EQ(journal, (Journal{"town", "shared", "farm"}));
}

TEST(SceneCameraRigs, EachSceneMovesAndChoosesAmongItsOwnRigs) {
    Scene farm;
    Scene town;
    CameraRigSystem& farmCamera = farm.AddSystem<CameraRigSystem>();
    CameraRig& farmRig = farm.CreateObject("FarmRig").AddComponent<CameraRig>();
    farmRig.GetTransform().SetPosition({1, 0, 0});
    // No system added by hand: the first rig brings one.
    CameraRig& townRig = town.CreateObject("TownRig").AddComponent<CameraRig>();
    townRig.SetPriority(100);
    townRig.GetTransform().SetPosition({2, 0, 0});
    farm.Step(0.02);
    town.Step(0.02);
    EXPECT_EQ(farmCamera.ActiveRig(), &farmRig);
    EXPECT_EQ(farm.GetSystem<CameraRigSystem>(), &farmCamera);
    ASSERT_NE(town.GetSystem<CameraRigSystem>(), nullptr);
    EXPECT_EQ(town.GetSystem<CameraRigSystem>()->ActiveRig(), &townRig);
    EXPECT_EQ(town.GetSystem<CameraRigSystem>()->Pose().Position, glm::vec3(2, 0, 0));
}

struct CountingSystem : SceneSystem {
    void OnUpdate(Scene&) override { ++Updates; }
    int Updates = 0;
};

TEST(SceneCameraRigs, ARigThatGoesLiveFromASystemsPassAddsItsSystemSafely) {
    Scene scene;
    // The tween pass runs the call; the rig it makes adds the camera-rig system to the list being run,
    // which grows under the systems still to come in that pass.
    TweenManager& tweens = TweenManager::Of(scene);
    CountingSystem& after = scene.AddSystem<CountingSystem>();
    tweens.DelayedCall(0.0f, [&scene] {
        for (int i = 0; i < 8; ++i) {
            scene.AddSystem<CountingSystem>();
        }
        scene.CreateObject("Rig").AddComponent<CameraRig>();
    });
    scene.Run(3, 0.02);
    EXPECT_EQ(after.Updates, 3);
    ASSERT_NE(scene.GetSystem<CameraRigSystem>(), nullptr);
    EXPECT_NE(scene.GetSystem<CameraRigSystem>()->ActiveRig(), nullptr);
}

// Counts its frames alive, so a coroutine frame that leaks shows.
struct FrameGuard {
    explicit FrameGuard(int& alive) : Alive(alive) { ++Alive; }
    ~FrameGuard() { --Alive; }
    int& Alive;
};

class Waiter : public Component {
public:
    Waiter(Journal& journal, int& frames) : m_journal(journal), m_frames(frames) {}

    Task<int> Fetch(Task<int> work) {
        FrameGuard guard(m_frames);
        const int value = co_await WhileAlive(*this, work);
        m_journal.push_back(GetObject().Name() + " got " + std::to_string(value));
        co_return value * 2;
    }

private:
    Journal& m_journal;
    int& m_frames;
};

TEST(TaskOwners, AnAwaitResumesWhileItsOwnerLivesAndIsDroppedOnceItIsDestroyed) {
    ScopedLogCapture log;
    Scene scene;
    Journal journal;
    int frames = 0;
    Waiter& alive = scene.CreateObject("alive").AddComponent<Waiter>(journal, frames);
    Waiter& doomed = scene.CreateObject("doomed").AddComponent<Waiter>(journal, frames);
    TaskCompletionSource<int> source;
    Task<int> kept = alive.Fetch(source.GetTask());
    Task<int> dropped = doomed.Fetch(source.GetTask());
    EXPECT_EQ(frames, 2);

    doomed.GetObject().Destroy();
    scene.Step(0.016);  // deleted now
    source.SetResult(21);
    EXPECT_EQ(journal, Journal{"alive got 21"});
    EXPECT_EQ(kept.Result(), 42);
    EXPECT_TRUE(dropped.IsCanceled());
    EXPECT_EQ(frames, 0);  // both frames freed

    // Asked to be destroyed but not yet deleted counts as gone; so does an owner gone before the await.
    TaskCompletionSource<int> second;
    Task<int> pending = alive.Fetch(second.GetTask());
    alive.Destroy();
    second.SetResult(1);
    EXPECT_TRUE(pending.IsCanceled());
    EXPECT_TRUE(alive.Fetch(Task<int>::FromResult(3)).IsCanceled());
    EXPECT_EQ(frames, 0);
    EXPECT_EQ(journal, Journal{"alive got 21"});
    EXPECT_FALSE(log.Contains("Unobserved"));
}

TEST(TaskOwners, ErrorsReachALiveOwnerAndAnAbandonedTaskFreesTheFrame) {
    ScopedLogCapture log;
    Scene scene;
    Journal journal;
    int frames = 0;
    Waiter& waiter = scene.CreateObject("w").AddComponent<Waiter>(journal, frames);
    Task<int> failed =
        waiter.Fetch(Task<int>::FromError(std::make_exception_ptr(std::runtime_error("no hay"))));
    ASSERT_TRUE(failed.IsFaulted());
    EXPECT_THROW(failed.Result(), std::runtime_error);

    Task<int> canceled;
    {
        TaskCompletionSource<int> source;
        canceled = waiter.Fetch(source.GetTask());
        EXPECT_EQ(frames, 1);
        waiter.GetObject().Destroy();
        scene.Step(0.016);
    }  // the source goes away unfinished: the awaited task is canceled, the owner is gone
    EXPECT_TRUE(canceled.IsCanceled());
    EXPECT_EQ(frames, 0);
    EXPECT_TRUE(journal.empty());
}

}  // namespace
}  // namespace engine
