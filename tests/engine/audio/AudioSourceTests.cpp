// Playing, stopping, looping and one-shots of audio sources, and what the null device recorded of them.
#include <gtest/gtest.h>

#include "engine/audio/AudioFixture.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

using AudioSourceTest = testing::AudioFixture;

// Drives audio sources by stepping a scene in tenths of a second and compares their state with
// what the null device recorded. Play and Stop change what IsPlaying says at once, but the device
// learns of it at the next step, so checks on the device follow a step. A new sound is sent from
// its start in that first frame and advances from the one after. Played() keeps a record of each
// sound sent, with an end time once it is over, while Current() holds those still sounding.
TEST_F(AudioSourceTest, PlayRecordsClipGroupVolumeAndTimeAndEndsAfterTheClip) {
    AudioMixerGroup& ui = audio.CreateMixer("Main").AddGroup("UI");
    AudioSource& source = MakeSource("button", &MakeClip("click", 0.5));
    source.SetOutputGroup(&ui).SetVolume(0.8f).SetPitch(1.0f);
    scene.Step(0.1);
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    scene.Step(0.1);  // sent at the end of this frame, from the clip's start
    ASSERT_EQ(device.Played().size(), 1u);
    const auto& played = device.Played()[0];
    EXPECT_EQ(played.ClipName, "click");
    EXPECT_EQ(played.GroupName, "UI");
    EXPECT_FLOAT_EQ(played.Volume, 0.8f);
    EXPECT_DOUBLE_EQ(played.StartTime, 0.2);
    EXPECT_FALSE(played.Loop);
    EXPECT_EQ(source.PlaybackTime(), 0.0);

    // The clock goes from 0.2 to 0.6, so 0.4 s of the 0.5 s clip has played.
    scene.Run(4, 0.1);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_NEAR(source.PlaybackTime(), 0.4, 1e-6);
    EXPECT_FALSE(played.EndTime);
    scene.Step(0.1);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(device.Current().empty());
    ASSERT_TRUE(device.Played()[0].EndTime);
    // The sound started at 0.2 and lasts 0.5 s, so it ends at 0.7.
    EXPECT_NEAR(*device.Played()[0].EndTime, 0.7, 1e-9);
}

TEST_F(AudioSourceTest, LoopWrapsUntilStoppedAndPlayAgainRestartsAsANewSound) {
    AudioSource& source = MakeSource("engine", &MakeClip("hum", 0.3));
    source.SetLoop(true).Play();
    scene.Run(9, 0.1);  // 0.8 s of a 0.3 s clip after the first frame
    EXPECT_TRUE(source.IsPlaying());
    // 0.8 s into a 0.3 s clip is two full rounds of 0.6 s plus 0.2 s.
    EXPECT_NEAR(source.PlaybackTime(), 0.2, 1e-6);
    ASSERT_EQ(device.Played().size(), 1u);
    EXPECT_TRUE(device.Played()[0].Loop);

    source.Play();
    scene.Step(0.1);
    ASSERT_EQ(device.Played().size(), 2u);  // the restart is a new sound; the old one ended
    EXPECT_TRUE(device.Played()[0].EndTime);
    EXPECT_EQ(source.PlaybackTime(), 0.0);

    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
    scene.Step(0.1);
    EXPECT_TRUE(device.Current().empty());
    // The restart was sent in the tenth frame, at 1.0, and the stop reached the device one frame
    // later.
    EXPECT_NEAR(*device.Played()[1].EndTime, 1.1, 1e-9);
}

TEST_F(AudioSourceTest, OneShotsOverlapEachOtherAndTheClipAndStopEndsThemAll) {
    AudioClip& coin = MakeClip("coin", 0.25);
    AudioSource& source = MakeSource("channel", &MakeClip("music", 5.0));
    source.SetVolume(0.5f).Play();
    source.PlayOneShot(coin);
    scene.Step(0.1);
    // The second argument scales the source's own volume, so this coin is recorded at 0.5 * 0.5 =
    // 0.25.
    source.PlayOneShot(coin, 0.5f);
    scene.Step(0.1);
    ASSERT_EQ(device.Current().size(), 3u);
    EXPECT_EQ(device.Played()[0].ClipName, "music");
    EXPECT_EQ(device.Played()[1].ClipName, "coin");
    EXPECT_FLOAT_EQ(device.Played()[2].Volume, 0.25f);
    EXPECT_FLOAT_EQ(device.Played()[2].Gain, 0.25f);

    // The coins started at 0.1 and 0.2 and last 0.25 s. At 0.4 they have run for 0.3 and 0.2 s.
    scene.Run(2, 0.1);  // the first coin has played out, the second has not
    EXPECT_EQ(device.Current().size(), 2u);
    EXPECT_TRUE(device.Played()[1].EndTime);
    EXPECT_FALSE(device.Played()[2].EndTime);

    source.Stop();
    scene.Step(0.1);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(device.Current().empty());
}

TEST_F(AudioSourceTest, OneShotKeepsSourceBusyWithoutAClip) {
    AudioSource& source = MakeSource("ui");
    source.PlayOneShot(MakeClip("tap", 0.15));
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(source.PlaybackTime(), 0.0);
    // The first frame sends the tap; the next two bring it to 0.2 s, past its 0.15 s.
    scene.Run(3, 0.1);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, PitchScalesHowFastTheClipPlaysOut) {
    AudioSource& fast = MakeSource("fast", &MakeClip("a", 1.0));
    AudioSource& slow = MakeSource("slow", &MakeClip("b", 1.0));
    fast.SetPitch(2.0f).Play();
    slow.SetPitch(0.5f).Play();
    // Five of the six frames advance the clips, 0.5 s in all. At pitch 2 that covers the whole 1 s
    // clip, at pitch 0.5 only 0.25 s of it.
    scene.Run(6, 0.1);
    EXPECT_FALSE(fast.IsPlaying());
    EXPECT_TRUE(slow.IsPlaying());
    EXPECT_NEAR(slow.PlaybackTime(), 0.25, 1e-6);
    EXPECT_FLOAT_EQ(device.Played()[0].Pitch, 2.0f);
}

TEST_F(AudioSourceTest, DeactivatingOrDestroyingTheObjectStopsItsSounds) {
    AudioClip& loop = MakeClip("loop", 1.0);
    AudioSource& pooled = MakeSource("pooled", &loop);
    AudioSource& doomed = MakeSource("doomed", &loop);
    pooled.SetLoop(true).Play();
    doomed.SetLoop(true).Play();
    scene.Step(0.1);
    ASSERT_EQ(device.Current().size(), 2u);

    pooled.GetObject().SetActive(false);
    // From here on the test no longer uses doomed, as its object is being destroyed; the device
    // shows that its sound ended.
    doomed.GetObject().Destroy();
    scene.Step(0.1);
    EXPECT_TRUE(device.Current().empty());
    EXPECT_FALSE(pooled.IsPlaying());

    pooled.GetObject().SetActive(true);  // back from the pool: silent until played again
    scene.Step(0.1);
    EXPECT_TRUE(device.Current().empty());
    pooled.Play();
    scene.Step(0.1);
    EXPECT_EQ(device.Current().size(), 1u);
    // The two first sounds and the replay: playing again makes a new record and does not reopen
    // the old one.
    EXPECT_EQ(device.Played().size(), 3u);
}

TEST_F(AudioSourceTest, ClipGoneWhilePlayingEndsTheSound) {
    AudioSource& source = MakeSource("s", &MakeClip("short-lived", 5.0));
    source.Play();
    scene.Step(0.1);
    // The fixture owns its clips, and the source was given only a pointer, so this destroys the
    // clip in the middle of playing. The next step must notice and end the sound.
    clips.clear();
    scene.Step(0.1);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(device.Current().empty());
}

TEST_F(AudioSourceTest, RefusedPlaysAreLoggedWithTheObjectPath) {
    AudioSource& empty = MakeSource("empty");
    empty.Play();
    EXPECT_TRUE(log.Contains("AudioSource on 'empty': Play with no clip"));
    AudioSource& off = MakeSource("off", &MakeClip("x", 1.0));
    off.SetEnabled(false);
    off.Play();
    EXPECT_TRUE(log.Contains("AudioSource on 'off': cannot play while disabled or inactive"));
    // Sounds reach the device during a step, so without one the check below would pass even if a
    // refused play had been accepted.
    scene.Step(0.1);
    EXPECT_TRUE(device.Played().empty());
}

TEST_F(AudioSourceTest, PlayingInASceneWithoutAudioSystemWarnsAndPlaysNothing) {
    // Has no audio system, unlike the fixture's scene.
    Scene bare;
    AudioSource& lonely = bare.CreateObject("lonely").AddComponent<AudioSource>();
    EXPECT_FALSE(log.Contains("AudioSystem"));  // a source may exist before the system is added
    lonely.SetClip(&MakeClip("echo", 1.0)).Play();
    EXPECT_TRUE(log.Contains("AudioSource on 'lonely': the scene has no AudioSystem, nothing will play"));
    EXPECT_FALSE(lonely.IsPlaying());
}

struct SpatialCase {
    float Blend;
    float Distance;
    float MaxDistance;
    // The expected factor from blend and distance alone; the test multiplies it by the source's
    // volume of 0.5.
    float Gain;
};

// The expected factor is 1 - blend * min(distance / maximum, 1). Blend 0.5 at 2.5 of 5 gives 1 -
// 0.5 * 0.5 = 0.75, and at 20 of 5 the ratio stops at 1, leaving 0.5.
TEST_F(AudioSourceTest, SpatialBlendAttenuatesLinearlyToTheMaximumDistance) {
    SceneObject& ears = scene.CreateObject("camera");
    ears.GetTransform().SetPosition({10.0f, 5.0f, 0.0f});
    ears.AddComponent<AudioListener>();
    const SpatialCase cases[] = {
        {0.0f, 100.0f, 5.0f, 1.0f},  // not spatial: distance does not matter
        {1.0f, 0.0f, 5.0f, 1.0f},   {1.0f, 2.5f, 5.0f, 0.5f},     {1.0f, 4.0f, 5.0f, 0.2f},
        {1.0f, 5.0f, 5.0f, 0.0f},   {1.0f, 50.0f, 5.0f, 0.0f},    {0.5f, 2.5f, 5.0f, 0.75f},
        {0.5f, 20.0f, 5.0f, 0.5f},  {1.0f, 25.0f, 100.0f, 0.75f},
    };
    AudioClip& clip = MakeClip("moo", 10.0);
    for (const SpatialCase& c : cases) {
        AudioSource& source = MakeSource("cow", &clip);
        // Placed relative to a listener away from the origin, so measuring from the origin would
        // give wrong gains.
        source.GetTransform().SetPosition(ears.GetTransform().Position() + glm::vec3(0.0f, 0.0f, c.Distance));
        source.SetSpatialBlend(c.Blend).SetMaxDistance(c.MaxDistance).SetVolume(0.5f).Play();
        scene.Step(0.1);
        // Holds for the cases with gain 0 too: a sound out of range stays current and is just
        // silent.
        ASSERT_EQ(device.Current().size(), 1u);
        EXPECT_NEAR(device.Current()[0].Gain, 0.5f * c.Gain, 1e-6f)
            << "blend " << c.Blend << " at " << c.Distance << " of " << c.MaxDistance;
        // Ends this sound by the next step, which the count of one current sound in the following
        // case relies on.
        source.GetObject().Destroy();
    }

    // With no listener, distance is left out.
    ears.SetActive(false);
    AudioSource& far = MakeSource("far", &clip);
    far.GetTransform().SetPosition({1000.0f, 0.0f, 0.0f});
    far.SetSpatialBlend(1.0f).SetMaxDistance(5.0f).Play();
    scene.Step(0.1);
    EXPECT_EQ(audio.Listener(), nullptr);
    // The sources of the table are destroyed, so the sound found by this name is the far one, at
    // full gain although it is 1000 away with a maximum of 5.
    EXPECT_FLOAT_EQ(device.FindCurrent("moo")->Gain, 1.0f);
}

TEST_F(AudioSourceTest, TheSpatialGainFollowsTheSourceAsItMoves) {
    SceneObject& ears = scene.CreateObject("camera");
    ears.AddComponent<AudioListener>();
    AudioSource& source = MakeSource("car", &MakeClip("engine", 10.0));
    source.SetSpatialBlend(1.0f).SetMaxDistance(10.0f).SetLoop(true).Play();
    scene.Step(0.1);
    EXPECT_FLOAT_EQ(device.Current()[0].Gain, 1.0f);
    source.GetTransform().SetPosition({0.0f, 0.0f, 8.0f});
    scene.Step(0.1);
    // 8 away of a maximum 10 leaves 1 - 0.8 = 0.2.
    EXPECT_NEAR(device.Current()[0].Gain, 0.2f, 1e-6f);
    // Moving changes the gain of the sound already playing and does not start another.
    EXPECT_EQ(device.Played().size(), 1u);
}

}  // namespace
}  // namespace engine
