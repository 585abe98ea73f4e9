// Task-bound navigation: container and single-object navigations, their signs, the resolver, places shown
// by game events, and the camera's flight to a task's place.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/CameraRig.h"
#include "engine/assets/Instantiate.h"
#include "framework/Animators/ScaleAnimator.h"
#include "game/Controllers/GameEvent.h"
#include "game/Navigation/CameraNavigationController.h"
#include "game/Navigation/GameEventNavigation.h"
#include "game/Navigation/NavigationFixture.h"
#include "game/Navigation/TaskAttentionSign.h"
#include "game/Navigation/TaskDestroyablesNavigation.h"
#include "game/Navigation/TaskNavigation.h"
#include "game/Navigation/TaskNavigationSignal.h"
#include "game/Navigation/TaskObjectivesNavigationResolver.h"
#include "game/Navigation/TaskSingleDestroyableNavigation.h"
#include "game/Player/IOverrideObstacleProber.h"

namespace Quellar::Scripts::navigationtests {
namespace {

constexpr std::int32_t kField = 2;  // the entity the fixture's groups hold

class TaskNavigationFixture : public NavigationFixture {
protected:
    /// A navigation of `container` for task `taskID`, as a level template holds it (started at the next
    /// step).
    TaskDestroyablesNavigation& Navigate(DestroyableObjectsContainer& container, std::int32_t taskID,
                                         float threshold = 0.9f) {
        // The navigation is a child of its container, so it is destroyed together with it. The
        // name carries the task's ID, and one test finds the object by it.
        auto& object = m_scene.CreateObject("Navigation" + std::to_string(taskID), &container.GetObject());
        auto& navigation = object.AddComponent<TaskDestroyablesNavigation>();
        navigation.SetTarget(&container.GetTransform())
            .SetContext({NavigationTarget::DestroyableContainer, taskID, kField})
            .SetNotification({0.0f, 1.0f, 0.0f}, 5.0f);
        navigation.SetProgressThreshold(threshold);
        // The container, context and threshold are all set before injection, so the navigation is
        // complete when the next step starts it.
        navigation.InitializeContainer(container);
        m_level->InjectObject(object);
        return navigation;
    }
    // These are the IDs of the registered contexts in registration order. For task navigations
    // that is the ID of the entity and not of the task: with an entity of 2 the list holds 2,
    // whatever the task's ID is.
    std::vector<std::int32_t> RegisteredTasks() const {
        std::vector<std::int32_t> ids;
        for (const NavigationContextPtr& context : m_navigation->Targets()) {
            ids.push_back(context->ID);
        }
        return ids;
    }
};

// ---- Container navigations ----

TEST_F(TaskNavigationFixture, AContainerRegistersWhileItsTaskIsInProgressWithASignAtItsPlace) {
    DestroyableObjectsContainer& first = MakeGroup(4, "First");
    first.GetTransform().SetPosition({10.0f, 0.0f, 0.0f});
    DestroyableObjectsContainer& second = MakeGroup(4, "Second");
    // Task 2 waits for task 1, so at load just the first is in progress. The objectives use
    // different IDs, so an event for one does not advance the other.
    StartTasks({TaskOf(1, {Collect(EntityGroup::DestroyableObjects, 90, 1.0f)}),
                TaskOf(2, {Collect(EntityGroup::DestroyableObjects, 91, 1.0f)}, {1})});
    TaskDestroyablesNavigation& now = Navigate(first, 1);
    TaskDestroyablesNavigation& later = Navigate(second, 2);
    // This step starts both navigations. Before it, neither has looked at its task.
    m_scene.Step(0.02);

    ASSERT_TRUE(now.Registered());  // in progress at load
    EXPECT_FALSE(later.Registered());
    ASSERT_EQ(m_navigation->Targets().size(), 1u);
    const NavigationContext& context = *m_navigation->Targets()[0];
    EXPECT_EQ(context.Target.Get(), &first.GetTransform());
    EXPECT_EQ(context.Type, NavigationTarget::DestroyableContainer);
    EXPECT_EQ(context.ID, kField);
    EXPECT_FLOAT_EQ(context.Range, 5.0f);
    engine::SceneObject* sign = now.Notification();
    ASSERT_NE(sign, nullptr);
    EXPECT_EQ(sign->Parent(), &now.GetObject());
    // Container height 0, plus 3 from the registry's notification offset, plus 1 from the
    // navigation's own.
    EXPECT_EQ(sign->GetTransform().Position(), glm::vec3(10.0f, 4.0f, 0.0f));  // offset 3 up, plus 1
    ASSERT_NE(sign->GetComponent<TaskAttentionSign>(), nullptr);
    // The sign's trigger takes the range of the context, so the ring reacts within the same
    // distance at which the arrow hides.
    EXPECT_FLOAT_EQ(sign->GetComponent<TaskAttentionSign>()->Collider()->Radius(), 5.0f);
    EXPECT_EQ(later.Notification(), nullptr);

    // The objective asks for 1 and the event brings 1, so the task is done within this call, and
    // the task waiting for it starts in the same call.
    Send(Collect(EntityGroup::DestroyableObjects, 90, 1.0f));  // task 1 done, task 2 starts
    EXPECT_FALSE(now.Registered());
    EXPECT_TRUE(later.Registered());
    EXPECT_EQ(now.Notification(), nullptr);
    // The navigation forgets its sign at once, but the sign's object leaves the scene in a step,
    // so the children are checked after one.
    m_scene.Step(0.02);
    EXPECT_TRUE(first.GetObject().Find("Navigation1")->Children().empty());  // the sign went
    ASSERT_EQ(m_navigation->Targets().size(), 1u);
    EXPECT_EQ(m_navigation->Targets()[0]->Target.Get(), &second.GetTransform());
}

TEST_F(TaskNavigationFixture, AContainerAlreadyAtItsThresholdRegistersAndIsDroppedOnTheNextFrame) {
    DestroyableObjectsContainer& container = MakeGroup(4);
    // With its objects sunk before the navigation exists, the container is past the threshold of
    // 0.5 from the start.
    SinkAll(container);
    StartTasks({TaskOf(1, {Collect(EntityGroup::DestroyableObjects, 90, 1.0f)})});
    TaskDestroyablesNavigation& navigation = Navigate(container, 1, 0.5f);
    int registrations = 0;
    // Counted by a listener because the registration cannot be seen afterwards: it is made and
    // dropped within a single step.
    auto listener = m_navigation->OnNewTarget.Subscribe(
        [&registrations](const NavigationContextPtr&) { ++registrations; });
    m_scene.Step(0.02);  // starts (registers), then its frame update drops it
    listener.Dispose();
    EXPECT_EQ(registrations, 1);
    EXPECT_FALSE(navigation.Registered());
    EXPECT_TRUE(m_navigation->Targets().empty());
}

TEST_F(TaskNavigationFixture, DroppingOneOfTwoNavigationsOfAContainerKeepsTheOthersArrow) {
    MakeArrows();
    DestroyableObjectsContainer& container = MakeGroup(4);
    container.GetTransform().SetPosition({20.0f, 0.0f, 0.0f});
    // Neither task requires the other, so both are in progress and the container gets two contexts
    // alike in transform, kind and ID.
    StartTasks({TaskOf(1, {Collect(EntityGroup::DestroyableObjects, 90, 1.0f)}),
                TaskOf(2, {Collect(EntityGroup::DestroyableObjects, 91, 1.0f)})});
    TaskDestroyablesNavigation& first = Navigate(container, 1);
    TaskDestroyablesNavigation& second = Navigate(container, 2);
    m_scene.Step(0.02);
    ASSERT_TRUE(first.Registered());
    ASSERT_TRUE(second.Registered());
    ASSERT_EQ(m_arrows->ArrowsOf(NavigationTarget::DestroyableContainer, kField).size(), 2u);

    // Finishing the second task is the telling case: removal by transform and kind would take the
    // first context, which belongs to a task still running.
    Send(Collect(EntityGroup::DestroyableObjects, 91, 1.0f));  // the second task is done
    ASSERT_EQ(m_navigation->Targets().size(), 1u);
    EXPECT_EQ(m_navigation->Targets()[0], first.RegisteredContext());  // not the first one of the transform
    const std::vector<NavigationArrow*> arrows =
        m_arrows->ArrowsOf(NavigationTarget::DestroyableContainer, kField);
    ASSERT_EQ(arrows.size(), 1u);
    EXPECT_EQ(arrows[0]->Context(), first.RegisteredContext());

    first.Unregister();
    first.Unregister();  // only while registered: no second removal
    EXPECT_TRUE(m_navigation->Targets().empty());
    // One removal came from the finished task and one from the first Unregister; the repeated call
    // added none.
    EXPECT_EQ(m_removed, 2);
}

TEST_F(TaskNavigationFixture, ANavigationWhoseObjectIsDestroyedTakesItsArrowWithIt) {
    MakeArrows();
    DestroyableObjectsContainer& gone = MakeGroup(4, "Gone");
    gone.GetTransform().SetPosition({20.0f, 0.0f, 0.0f});
    DestroyableObjectsContainer& kept = MakeGroup(4, "Kept");
    kept.GetTransform().SetPosition({-20.0f, 0.0f, 0.0f});
    StartTasks({TaskOf(1, {Collect(EntityGroup::DestroyableObjects, 90, 1.0f)})});
    // The returned reference is not kept, because this navigation is destroyed with its container
    // further down.
    Navigate(gone, 1);
    TaskDestroyablesNavigation& stays = Navigate(kept, 1);
    m_scene.Step(0.02);
    ASSERT_EQ(m_arrows->AllArrows().size(), 2u);

    // No task changes here, so the removal has to come from the navigation's own destruction.
    // Without it, the registry would keep a context for a place that no longer exists.
    gone.GetObject().Destroy();
    m_scene.Step(0.02);
    const std::vector<NavigationArrow*> arrows = m_arrows->AllArrows();
    ASSERT_EQ(arrows.size(), 1u);
    EXPECT_EQ(arrows[0]->Context(), stays.RegisteredContext());
    // The scene's tear-down at the end takes the registered one, its sign and its arrow together.
}

TEST_F(TaskNavigationFixture, ATaskActivatedAgainRegistersAgain) {
    DestroyableObjectsContainer& container = MakeGroup(4);
    StartTasks({TaskOf(1, {Collect(EntityGroup::DestroyableObjects, 90, 1.0f)})});
    TaskDestroyablesNavigation& navigation = Navigate(container, 1);
    m_scene.Step(0.02);
    Send(Collect(EntityGroup::DestroyableObjects, 90, 1.0f));
    EXPECT_FALSE(navigation.Registered());
    // The reset takes the finished task back before it is activated again. The navigation must
    // still be listening after its first drop, since nothing sets it up a second time.
    m_taskController->TryGetTask(1)->ForceReset();
    m_taskController->ForceActivateTask(1);
    EXPECT_TRUE(navigation.Registered());
    EXPECT_NE(navigation.Notification(), nullptr);
}

// ---- One object ----

TEST_F(TaskNavigationFixture, ASingleObjectsNavigationDropsWhenTheObjectIsSunkAndItsSignFollowsIt) {
    DestroyableObjectsContainer& container = MakeGroup(2);
    DefaultDestroyObject& prop = Object(container, 1);
    StartTasks({TaskOf(1, {Collect(EntityGroup::DestroyableObjects, 90, 1.0f)})});
    auto& object = m_scene.CreateObject("Single");
    auto& navigation = object.AddComponent<TaskSingleDestroyableNavigation>();
    // The prop is passed twice: as the object whose sinking ends the navigation, and by its
    // transform as the place that the arrow and the sign follow. The navigation itself sits on a
    // separate object.
    navigation.SetObject(&prop)
        .SetTarget(&prop.GetTransform())
        .SetContext({NavigationTarget::DestroyableContainer, 1, kField})
        .SetNotification({0.0f, 0.0f, 0.0f}, 4.0f);
    m_level->InjectObject(object);
    m_scene.Step(0.02);
    ASSERT_TRUE(navigation.Registered());
    // Moved after registration: the sign has to be placed anew in a step. Its height is 1 + 3 from
    // the registry + 0 of its own = 4.
    prop.GetTransform().SetPosition({5.0f, 1.0f, 5.0f});
    m_scene.Step(0.02);
    EXPECT_EQ(navigation.Notification()->GetTransform().Position(), glm::vec3(5.0f, 4.0f, 5.0f));

    // The drop happens within this call, through the prop's event, without waiting for a step or
    // for the task to change.
    prop.TrySink(*m_player);
    EXPECT_FALSE(navigation.Registered());
    EXPECT_TRUE(m_navigation->Targets().empty());
    // The navigation must also let go of the event. A listener left behind would be called on an
    // object that has finished its work.
    EXPECT_EQ(prop.OnSinked.ListenerCount(), 0u);
}

// ---- The sign ----

TEST_F(TaskNavigationFixture, TheSignsRingShowsWhenTheSaucerEntersWithoutRestartingAndHidesWhenItLeaves) {
    engine::SceneObject& sign =
        engine::Instantiate(Template("templates/task_attention_sign"), *m_level, m_scene);
    auto* attention = sign.GetComponent<TaskAttentionSign>();
    ASSERT_NE(attention, nullptr);
    ASSERT_NE(attention->Element(), nullptr);
    // Its tall trigger is no obstacle: the saucer's hover probe would lift the saucer over it.
    const auto* prober = sign.GetComponent<IOverrideObstacleProber>();
    ASSERT_NE(prober, nullptr);
    EXPECT_FALSE(prober->ReactOnThis());
    EXPECT_EQ(attention->Element()->Context().State, Corvane::AnimatorState::Showed);  // shown when created
    Corvane::AnimatorElement& ring = *attention->OnPlayer();
    EXPECT_EQ(ring.Context().State, Corvane::AnimatorState::Hidden);

    // Sent through the saucer, which passes the contact on to the sign, so the forwarding is
    // tested along with the ring.
    m_player->OnTriggerEnter(*attention->Collider());  // the saucer's trigger meets the sign's capsule
    EXPECT_EQ(ring.Context().State, Corvane::AnimatorState::Showed);
    // A short step stops the ring part of the way through its growth, where a restart would be
    // visible as a jump in scale.
    m_scene.Step(0.1);
    const glm::vec3 growing = ring.GetTransform().LocalScale();
    ASSERT_GT(growing.x, 0.0f);
    attention->OnPlayerEnter(*m_player);  // already showing: not snapped back to start
    attention->OnPlayerStay(*m_player);
    // No step lies between the two readings, so the scale must be exactly equal; any difference
    // means that the animation was started over.
    EXPECT_EQ(ring.GetTransform().LocalScale(), growing);
    m_scene.Step(1.0);
    m_player->OnTriggerExit(*attention->Collider());
    EXPECT_EQ(ring.Context().State, Corvane::AnimatorState::Hidden);
    // The state turns to Hidden at once, while the scale takes time to shrink. One second is
    // enough for it to reach zero.
    m_scene.Step(1.0);
    EXPECT_EQ(ring.GetTransform().LocalScale(), glm::vec3(0.0f));
}

// ---- The resolver ----

struct MatchCase {
    const char* Name;
    DestroyableEditorContext Context;
    TaskObjectiveContext Objective;
    bool Expected;
};

// The first pair describes the object itself and the second the container that holds it; either
// may answer an objective.
DestroyableEditorContext Editor(EntityGroup ownGroup, std::int32_t own, EntityGroup holderGroup,
                                std::int32_t holder) {
    DestroyableEditorContext context;
    context.Context.EntityGroup = ownGroup;
    context.Context.EntityID = own;
    context.ContainerContext.EntityGroup = holderGroup;
    context.ContainerContext.EntityID = holder;
    return context;
}

class ObjectiveMatch : public ::testing::TestWithParam<MatchCase> {};

TEST_P(ObjectiveMatch, ACollectObjectiveMatchesEitherRecordsGroupAndId) {
    const MatchCase& row = GetParam();
    // The match is a static function of a context and a task, so neither a scene nor a started
    // task controller is needed.
    Task task(TaskOf(1, {row.Objective}));
    EXPECT_EQ(TaskObjectivesNavigationResolver::IsObjectiveMatch(row.Context, task), row.Expected);
}

constexpr auto kObjects = EntityGroup::DestroyableObjects;
constexpr auto kBuilding = EntityGroup::Building;

// Group and ID are looked up independently: a Building group from the container's record together
// with ID 7 from the object's own is a match. A zero ID in either record rules out the match
// altogether, even if the other record fits exactly, as the last two rows show.
INSTANTIATE_TEST_SUITE_P(
    Navigation, ObjectiveMatch,
    ::testing::Values(
        MatchCase{"OwnRecord", Editor(kObjects, 7, kBuilding, 101), Collect(kObjects, 7, 1), true},
        MatchCase{"ContainerRecord", Editor(kObjects, 7, kBuilding, 101), Collect(kBuilding, 101, 1), true},
        MatchCase{"GroupAndIdFromDifferentRecords", Editor(kObjects, 7, kBuilding, 101),
                  Collect(kBuilding, 7, 1), true},
        MatchCase{"OtherId", Editor(kObjects, 7, kBuilding, 101), Collect(kObjects, 8, 1), false},
        MatchCase{"OtherGroup", Editor(kObjects, 7, kBuilding, 101), Collect(EntityGroup::Animals, 7, 1),
                  false},
        MatchCase{"NotACollect", Editor(kObjects, 7, kBuilding, 101),
                  TaskObjectiveContext{ObjectiveType::Kill, kObjects, 7, 1, ProgressSettings::Default()},
                  false},
        MatchCase{"ObjectIdZero", Editor(kObjects, 0, kBuilding, 101), Collect(kBuilding, 101, 1), false},
        MatchCase{"ContainerIdZero", Editor(kObjects, 7, kBuilding, 0), Collect(kObjects, 7, 1), false}),
    [](const ::testing::TestParamInfo<MatchCase>& row) { return std::string(row.param.Name); });

TEST_F(TaskNavigationFixture,
       TheResolverGivesEachMatchingContainerOneNavigationPerCollectObjectiveOfItsFirstTask) {
    DestroyableObjectsContainer& matching = MakeGroup(4, "Matching");  // holds entity 2, is building 42
    DestroyableObjectsContainer& unnamed = MakeGroup(4, "Unnamed");
    // Context is read into a local copy, changed and set back. With the object's ID at 0 this
    // container must be passed over, although its other values equal those of the matching one.
    DestroyableEditorContext zero = unnamed.Context();
    zero.Context.EntityID = 0;
    unnamed.SetContext(zero);
    // Task 5 asks for an ID that no container has. Task 6 matches twice, by the entity held and by
    // the building. Task 7 would match too, but the search ends at the first matching task.
    StartTasks({TaskOf(5, {Collect(EntityGroup::DestroyableObjects, 77, 1.0f)}),
                TaskOf(6, {Collect(EntityGroup::DestroyableObjects, kField, 3.0f),
                           Collect(EntityGroup::Building, sinkablestests::kContainerId, 1.0f),
                           TaskObjectiveContext{ObjectiveType::Kill, EntityGroup::Enemies, 1, 1.0f,
                                                ProgressSettings::Default()}}),
                TaskOf(7, {Collect(EntityGroup::DestroyableObjects, kField, 1.0f)})});
    auto& object = m_scene.CreateObject("Resolver");
    auto& resolver = object.AddComponent<TaskObjectivesNavigationResolver>();
    resolver.SetPrefab(&Template("templates/task_destroyables_navigation"));
    m_level->InjectObject(object);
    resolver.Containers() = {engine::Ref<DestroyableObjectsContainer>(&matching),
                             engine::Ref<DestroyableObjectsContainer>(&unnamed)};
    // The navigations register within this call, as the check of the registry before the next step
    // shows.
    resolver.ResolveNavigation(*m_level, *m_taskController);

    const auto navigations = matching.GetObject().GetComponentsInChildren<TaskDestroyablesNavigation>();
    ASSERT_EQ(navigations.size(), 2u);  // task 6 comes first; its two collects, not the kill
    EXPECT_EQ(navigations[0]->Context().TaskID, 6);
    EXPECT_EQ(navigations[0]->Context().EntityID, kField);
    EXPECT_EQ(navigations[1]->Context().EntityID, sinkablestests::kContainerId);
    EXPECT_EQ(navigations[0]->Container(), &matching);
    // The target is the navigation's own transform and not the container's, so the two navigations
    // of one container point at two separate transforms.
    EXPECT_EQ(navigations[0]->Target(), &navigations[0]->GetTransform());
    EXPECT_TRUE(unnamed.GetObject().GetComponentsInChildren<TaskDestroyablesNavigation>().empty());
    EXPECT_EQ(RegisteredTasks(), (std::vector<std::int32_t>{kField, sinkablestests::kContainerId}));

    m_scene.Step(0.02);  // their start initialises them again: still one registration each
    EXPECT_EQ(m_navigation->Targets().size(), 2u);
}

// ---- Game events ----

TEST_F(TaskNavigationFixture, AGameEventShowsAPlaceAndAnotherHidesItLeavingATasksArrowOnTheSameTransform) {
    engine::Transform& rocket = MakePlace("Rocket", {0.0f, 0.0f, 30.0f});
    // Registered first, so the transform is taken when the game event arrives.
    auto taskContext = std::make_shared<NavigationContext>(rocket, NavigationTarget::DestroyableContainer, 3);
    m_navigation->RegisterTarget(taskContext);
    auto& object = m_scene.CreateObject("RocketEvents");
    object.AddComponent<GameEventNavigation>().Set(&rocket, NavigationTarget::Rocket, GameEvent::PlayerFull,
                                                   GameEvent::PlayerNotFull);
    m_level->InjectObject(object);

    // The event goes through the transform overload, which refuses a transform that already has a
    // context; the task's arrow stands in for the rocket's.
    m_bus->Fire(GameEventSignal(GameEvent::PlayerFull));
    EXPECT_EQ(m_navigation->Targets().size(), 1u);  // the transform is registered already
    m_navigation->UnregisterTarget(*taskContext);
    m_bus->Fire(GameEventSignal(GameEvent::PlayerFull));
    ASSERT_EQ(m_navigation->Targets().size(), 1u);
    EXPECT_EQ(m_navigation->Targets()[0]->Type, NavigationTarget::Rocket);
    // Accepted next to the rocket's context, because the context overload looks at the object and
    // not at the transform. Now two kinds share one place.
    m_navigation->RegisterTarget(taskContext);
    m_bus->Fire(GameEventSignal(GameEvent::MoneySpend));  // neither
    EXPECT_EQ(m_navigation->Targets().size(), 2u);

    // Hiding names the kind Rocket, so the rocket's context is taken and the task's one on the
    // same transform remains.
    m_bus->Fire(GameEventSignal(GameEvent::PlayerNotFull));
    ASSERT_EQ(m_navigation->Targets().size(), 1u);
    EXPECT_EQ(m_navigation->Targets()[0], taskContext);

    // The listener is released when the object is really destroyed, which takes a step; an event
    // fired after that must not register the place again.
    object.Destroy();
    m_scene.Step(0.02);
    m_bus->Fire(GameEventSignal(GameEvent::PlayerFull));  // no longer listening
    EXPECT_EQ(m_navigation->Targets().size(), 1u);
}

// ---- The camera's flight ----

class CameraFlightFixture : public TaskNavigationFixture {
protected:
    CameraFlightFixture() {
        auto& object = m_scene.CreateObject("CameraNavigation");
        // Kept inactive until the rig is set and the services are injected, so the controller
        // becomes active with all it needs in place.
        object.SetActive(false);
        auto& rigObject = m_scene.CreateObject("Rig", &object);
        m_rig = &rigObject.AddComponent<engine::CameraRig>();
        m_rig->SetPriority(20);
        m_camera = &object.AddComponent<CameraNavigationController>();
        // The second argument is the time a flight lasts, in seconds.
        m_camera->SetCamera(m_rig, 5.0f);
        m_level->InjectObject(object);
        object.SetActive(true);

        m_place = &MakePlace("Field", {30.0f, 0.0f, 30.0f});
        // Turned on purpose: with the default rotation, a rig that failed to copy the place's
        // rotation would go unnoticed.
        m_place->SetRotation(engine::Transform::FromEulerDegrees({0.0f, 90.0f, 0.0f}));
        auto& button = m_scene.CreateObject("TaskPlace");
        button.AddComponent<TaskNavigation>().Set(7, m_place, m_camera);
        m_level->InjectObject(button);
    }
    void Press(std::int32_t task) { m_bus->Fire(TaskNavigationSignal{task}); }
    bool Flying() const { return m_rig->GetObject().ActiveSelf(); }
    void Wait(double seconds) {
        // Runs whole steps of 0.25, so a time between two multiples is rounded up: 4.75 takes 19
        // steps, 0.3 would take 2. The small margin keeps rounding from adding a step.
        for (double t = 0.0; t < seconds - 1e-9; t += 0.25) {
            m_scene.Step(0.25);
        }
    }

    engine::CameraRig* m_rig = nullptr;
    CameraNavigationController* m_camera = nullptr;
    engine::Transform* m_place = nullptr;
};

TEST_F(CameraFlightFixture, TheTasksButtonFliesTheCameraToItsPlaceForTheFlyTime) {
    EXPECT_FALSE(Flying());  // the rig is off until a flight
    Press(8);                // a task without a place in the level: nothing
    EXPECT_FALSE(Flying());

    Press(7);
    // The rig is switched on within the signal's call, before a step has run.
    ASSERT_TRUE(Flying());
    EXPECT_EQ(m_rig->Follow(), m_place);
    EXPECT_EQ(m_rig->LookAt(), m_place);
    // A quaternion and its negative describe the same rotation, so the absolute value of the dot
    // product is compared with 1.
    EXPECT_NEAR(std::abs(glm::dot(m_rig->GetTransform().Rotation(), m_place->Rotation())), 1.0f, 1e-5f);
    // 4.75 seconds are just short of the 5 a flight lasts; with the next 0.5 it is 5.25, past the
    // end.
    Wait(4.75);
    EXPECT_TRUE(Flying());
    Wait(0.5);
    EXPECT_FALSE(Flying());
    EXPECT_FALSE(m_camera->IsFlying());
}

TEST_F(CameraFlightFixture, ASecondFlightIsNotCutShortWhenTheFirstOnesTimeEnds) {
    Press(7);
    Wait(3.0);
    Press(7);
    // 5.5 seconds after the first press but 2.5 after the second. An end timer left over from the
    // first flight would have switched the rig off by now.
    Wait(2.5);  // past the first flight's end
    EXPECT_TRUE(Flying());
    Wait(2.25);  // 4.75 into the second
    EXPECT_TRUE(Flying());
    // 5.25 seconds into the second flight, so the newer timer does end it.
    Wait(0.5);
    EXPECT_FALSE(Flying());
}

}  // namespace
}  // namespace Quellar::Scripts::navigationtests
