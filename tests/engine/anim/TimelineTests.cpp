// Timelines: play, stop, duration, activation tracks and their post-playback states, transform keys,
// signals, bindings, malformed timelines.
#include "engine/anim/TimelinePlayer.h"
#include "engine/base/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace engine {
namespace {

using Log = std::vector<std::string>;

// Each clip is a start and an end time in seconds. The target is a path of child names that starts
// below the player's own object, so "Rocket/Flame" is found from the cut scene object.
TimelineTrack Activation(std::string name, std::string target, std::vector<TimelineClip> clips,
                         TimelinePostPlayback post = TimelinePostPlayback::LeaveAsIs) {
    TimelineTrack t;
    t.Name = std::move(name);
    t.Kind = TimelineTrackKind::Activation;
    t.Target = std::move(target);
    t.Clips = std::move(clips);
    t.PostPlayback = post;
    return t;
}

TimelineTrack Signals(std::string name, std::vector<TimelineSignal> signals) {
    TimelineTrack t;
    t.Name = std::move(name);
    t.Kind = TimelineTrackKind::Signal;
    t.Signals = std::move(signals);
    return t;
}

// The members are initialised in the order they are declared, and each one uses an earlier one:
// the scene makes the cut scene object, which makes the rocket, and so on. Moving a line up would
// use a reference before it is bound. The constructor body runs last, when the player and the
// flame both exist.
class TimelineTest : public ::testing::Test {
protected:
    TimelineTest() {
        flame.SetActive(false);
        // Writes each signal as its name and the playback time in hundredths of a second. Adding
        // 0.5 before the cast rounds to the nearest whole number, so a time stored just below 0.3
        // still reads 30. The time is the player's at the moment of the call, not the time the
        // signal was authored with.
        player.SignalRaised().Subscribe([this](const std::string& name) {
            log.push_back(name + "@" + std::to_string(static_cast<int>(player.Time() * 100.0f + 0.5f)));
        });
    }

    Log log;
    ScopedLogCapture capture;
    Scene scene;
    SceneObject& cutScene = scene.CreateObject("CutScene");
    SceneObject& rocket = cutScene.CreateChild("Rocket");
    SceneObject& flame = rocket.CreateChild("Flame");
    TimelinePlayer& player = cutScene.AddComponent<TimelinePlayer>();
};

TEST_F(TimelineTest, PlaysOnceForItsDurationAndThenStops) {
    Timeline timeline;
    timeline.Tracks = {Activation("Flame", "Rocket/Flame", {{0.5f, 1.5f}})};
    player.SetTimeline(timeline);
    EXPECT_FLOAT_EQ(player.Duration(), 1.5f);  // the last clip's end
    EXPECT_FALSE(player.IsPlaying());

    player.Play();
    EXPECT_TRUE(player.IsPlaying());
    // Five steps reach 1.25 s, still short of the 1.5 s duration. The sixth lands exactly on the
    // end, which stops playback and puts the time back to 0.
    scene.Run(5, 0.25);
    EXPECT_TRUE(player.IsPlaying());
    EXPECT_FLOAT_EQ(player.Time(), 1.25f);
    scene.Step(0.25);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_FLOAT_EQ(player.Time(), 0.0f);

    timeline.Duration = 4.0f;  // an authored duration wins over the content's end
    player.SetTimeline(timeline);
    EXPECT_FLOAT_EQ(player.Duration(), 4.0f);
}

// A clip includes its start and excludes its end. With clips 0 to 0.5 and 1 to 2, the object is
// already hidden at 0.5, shown at 1.0 and 1.5, and hidden again at 2.0.
TEST_F(TimelineTest, ActivationTrackShowsItsObjectInsideItsClipsOnly) {
    Timeline timeline;
    timeline.Duration = 3.0f;
    timeline.Tracks = {Activation("Flame", "Rocket/Flame", {{0.0f, 0.5f}, {1.0f, 2.0f}})};
    player.SetTimeline(timeline);
    player.Play();
    EXPECT_TRUE(flame.ActiveSelf()) << "a clip from 0 shows the object as Play returns";
    const bool expected[] = {false, true, true, false, false, false};  // after 0.5, 1.0, ... 3.0 s
    for (bool active : expected) {
        scene.Step(0.5);
        EXPECT_EQ(flame.ActiveSelf(), active) << "at " << player.Time();
    }
}

TEST_F(TimelineTest, PostPlaybackStateIsAppliedWhenItEndsOrIsStopped) {
    struct Case {
        TimelinePostPlayback post;
        bool before;
        bool after;
    };
    // Each row gives the state before Play and the state expected afterwards. Revert needs both
    // rows: it must bring back the earlier state, whichever that was, although the track switched
    // the object in between.
    const Case cases[] = {
        {TimelinePostPlayback::LeaveAsIs, false, true},  // the clip runs to the end
        {TimelinePostPlayback::Active, false, true},    {TimelinePostPlayback::Inactive, true, false},
        {TimelinePostPlayback::Revert, false, false},   {TimelinePostPlayback::Revert, true, true},
    };
    for (const bool stopEarly : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(static_cast<int>(c.post)) +
                         (c.before ? " from active" : " from inactive") +
                         (stopEarly ? ", stopped" : ", ended"));
            flame.SetActive(c.before);
            Timeline timeline;
            timeline.Duration = 1.0f;
            // The clip runs past the one second duration, so the object is still shown when
            // playback ends. Only then does the result come from the post-playback setting and not
            // from the end of a clip.
            timeline.Tracks = {Activation("Flame", "Rocket/Flame", {{0.25f, 1.5f}}, c.post)};
            player.SetTimeline(timeline);
            player.Play();
            // At 0.5 s the clip has begun and the object is shown whatever its state was before.
            // Both ways of finishing start from this point and must give the same result.
            scene.Run(2, 0.25);
            EXPECT_TRUE(flame.ActiveSelf());
            if (stopEarly) {
                player.Stop();
            } else {
                scene.Run(2, 0.25);
            }
            EXPECT_FALSE(player.IsPlaying());
            EXPECT_EQ(flame.ActiveSelf(), c.after);
        }
    }
}

TEST_F(TimelineTest, TransformTrackBlendsBetweenKeysAndHoldsTheEnds) {
    TimelineTrack track;
    track.Name = "Fly";
    track.Kind = TimelineTrackKind::Transform;
    track.Target = "Rocket";
    track.PositionKeys = {{0.5f, {0, 0, 0}}, {1.5f, {0, 10, 0}}};
    track.RotationKeys = {{0.5f, {0, 0, 0}}, {1.5f, {0, 90, 0}}};
    Timeline timeline;
    timeline.Duration = 2.0f;
    timeline.Tracks = {track};
    rocket.GetTransform().SetLocalScale({2, 2, 2});
    player.SetTimeline(timeline);
    player.Play();
    // At time 0 playback is still before the first key at 0.5 s, so that key's value is held.
    EXPECT_EQ(rocket.GetTransform().LocalPosition(), glm::vec3(0, 0, 0));
    scene.Run(4, 0.25);  // 1.0 s: halfway between the keys
    EXPECT_NEAR(rocket.GetTransform().LocalPosition().y, 5.0f, 1e-4f);
    // Halfway between 0 and 90 degrees of yaw is 45, and local forward turned by 45 degrees has an
    // x of sin 45, about 0.707.
    const glm::vec3 forward = rocket.GetTransform().LocalRotation() * glm::vec3(0, 0, 1);
    EXPECT_NEAR(forward.x, std::sin(glm::radians(45.0f)), 1e-4f);
    // This reaches 2.0 s, beyond the last key at 1.5 s, so its height of 10 is held and stays when
    // playback ends.
    scene.Run(4, 0.25);
    EXPECT_NEAR(rocket.GetTransform().LocalPosition().y, 10.0f, 1e-4f);
    EXPECT_EQ(rocket.GetTransform().LocalScale(), glm::vec3(2, 2, 2))
        << "a channel with no keys is left alone";
}

// The signals of all tracks are merged by time, and equal times keep the order of the tracks. The
// step from 0.5 to 1.0 s therefore raises "late" from track A before "tie" from track B, both
// authored at 0.6, and then "end".
TEST_F(TimelineTest, SignalsAreRaisedOnceEachInTimeOrderAsPlaybackPassesThem) {
    Timeline timeline;
    timeline.Tracks = {Signals("A", {{0.0f, "start"}, {0.6f, "late"}}),
                       Signals("B", {{0.5f, "middle"}, {0.6f, "tie"}, {1.0f, "end"}})};
    player.SetTimeline(timeline);
    player.Play();
    // A signal at time 0 is raised inside Play, before the scene has made a step.
    EXPECT_EQ(log, (Log{"start@0"}));
    scene.Step(0.5);
    EXPECT_EQ(log, (Log{"start@0", "middle@50"}));
    scene.Step(0.5);
    // The three signals passed in one step share the stamp 100, because the player's time has
    // already moved to the end of the step when listeners run.
    EXPECT_EQ(log, (Log{"start@0", "middle@50", "late@100", "tie@100", "end@100"}));
    // With no duration given, the last signal at 1.0 s was the end, so a further step must raise
    // nothing again.
    scene.Step(0.5);
    EXPECT_EQ(log.size(), 5u);
    EXPECT_FALSE(player.IsPlaying());
}

TEST_F(TimelineTest, StoppingFromAListenerEndsThatEvaluation) {
    Timeline timeline;
    timeline.Tracks = {Signals("A", {{0.1f, "one"}, {0.2f, "two"}, {0.3f, "three"}})};
    player.SetTimeline(timeline);
    // The fixture's listener also hears "two", which is why it is in the log, while "three" is
    // missing although the same step passes it.
    player.SignalRaised().Subscribe([this](const std::string& name) {
        if (name == "two") {
            player.Stop();
        }
    });
    player.Play();
    // The step of 0.5 s goes beyond the end at 0.3 s, and the time is held at that end while
    // signals are raised. That is why the stamps read 30 and not 50.
    scene.Step(0.5);
    EXPECT_EQ(log, (Log{"one@30", "two@30"}));  // the last signal ends the timeline
    EXPECT_FALSE(player.IsPlaying());

    // Replacing the timeline from a listener is refused (the loop logs the escaped error).
    auto replace =
        player.SignalRaised().Subscribe([this](const std::string&) { player.SetTimeline(Timeline{}); });
    player.Play();
    scene.Step(0.5);
    EXPECT_TRUE(capture.Contains("cannot run inside a signal listener"));
    // The refused call must leave the earlier timeline in place, with its one track.
    EXPECT_EQ(player.GetTimeline().Tracks.size(), 1u);
}

TEST_F(TimelineTest, BindingByTrackNameWinsOverThePathAndMissingObjectsAreSkipped) {
    SceneObject& camera = scene.CreateObject("CutSceneCamera");
    camera.SetActive(false);
    Timeline timeline;
    // The path of the first track leads nowhere on purpose: only the binding can make the camera
    // appear. The second track has neither a binding nor a valid path and must be reported without
    // stopping the third.
    timeline.Tracks = {Activation("Camera", "NoSuchChild", {{0.0f, 1.0f}}),
                       Activation("Lost", "Rocket/Gone", {{0.0f, 1.0f}}),
                       Activation("Flame", "Rocket/Flame", {{0.0f, 1.0f}})};
    player.SetTimeline(timeline);
    // Bindings are found by the name of the track, not by its target.
    player.SetBinding("Camera", &camera);
    player.Play();
    EXPECT_TRUE(camera.ActiveSelf());
    EXPECT_TRUE(flame.ActiveSelf());
    EXPECT_TRUE(capture.Contains("Track 'Lost'"));
    EXPECT_FALSE(capture.Contains("Track 'Camera'"));

    // The binding still refers to the destroyed object, so the following steps check that the
    // player notices this and carries on with the other tracks.
    camera.Destroy();
    scene.Step(0.5);  // the bound object is gone: its track is skipped
    // The time would now be 1.1 s, past the common clip end at 1.0 s, which hides the flame and
    // ends playback.
    scene.Step(0.6);
    EXPECT_FALSE(flame.ActiveSelf());
    EXPECT_FALSE(player.IsPlaying());
}

TEST(TimelineValidate, NamesEachFault) {
    struct Case {
        const char* name;
        TimelineTrack track;
        const char* message;
    };
    // Each of these tracks has exactly one thing wrong, so the count of one fault below also shows
    // that no other check fires by mistake.
    TimelineTrack unnamed = Activation("", "", {});
    TimelineTrack backwards = Activation("T", "", {{2.0f, 1.0f}});
    TimelineTrack negative = Signals("T", {{-1.0f, "x"}});
    TimelineTrack unordered;
    unordered.Name = "T";
    unordered.Kind = TimelineTrackKind::Transform;
    // Key 1 at 0.5 s comes after key 0 at 1.0 s in the list. The fault names the later entry of
    // the pair, counting from 0.
    unordered.ScaleKeys = {{1.0f, {}}, {0.5f, {}}};
    const Case cases[] = {
        {"empty name", unnamed, "the name is empty"},
        {"clip backwards", backwards, "clip 0 ends before it starts"},
        {"negative signal", negative, "signal 0 has a negative time"},
        {"keys out of order", unordered, "scale key 1 comes before"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Timeline timeline;
        timeline.Tracks = {c.track};
        const std::vector<std::string> faults = Validate(timeline);
        ASSERT_EQ(faults.size(), 1u);
        EXPECT_NE(faults[0].find(c.message), std::string::npos) << faults[0];
        // This player belongs to no object. SetTimeline has to throw for the timeline without
        // needing a scene.
        TimelinePlayer standalone;
        EXPECT_THROW(standalone.SetTimeline(timeline), std::invalid_argument);
    }
    Timeline twice;
    // Track names must be unique because a binding picks its track by name. The pair gives one
    // fault, not one for each track.
    twice.Tracks = {Signals("S", {}), Signals("S", {})};
    ASSERT_EQ(Validate(twice).size(), 1u);
    EXPECT_NE(Validate(twice)[0].find("used twice"), std::string::npos);
}

}  // namespace
}  // namespace engine
