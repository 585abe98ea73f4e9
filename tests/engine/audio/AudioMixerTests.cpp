// Mixer groups and snapshot transitions, heard through the null device as the scene steps.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/AudioFixture.h"
#include "engine/audio/AudioMixer.h"

namespace engine {
namespace {

// Plays one sound through each of two mixer groups and reads the gains that reach the null device.
// Setup starts a looping theme on Music at volume 0.5 and a pop on Sfx at full volume, then steps
// once so that both are known to the device. The tests change levels directly or through
// snapshots. Each scene step moves a running transition on and then sends the resulting gains, so
// a change is heard after the next step.
class AudioMixerTest : public testing::AudioFixture {
protected:
    void SetUp() override {
        music = &mixer.AddGroup("Music");
        sfx = &mixer.AddGroup("Sfx");
        mixer.AddSnapshot("Muted").SetVolumeDb(*music, AudioMixerGroup::SilentDb);
        mixer.AddSnapshot("Unmuted").SetVolumeDb(*music, 0.0f);
        AudioSource& source = MakeSource("music", &MakeClip("theme", 10.0));
        source.SetOutputGroup(music).SetLoop(true).SetVolume(0.5f).Play();
        MakeSource("sfx", &MakeClip("pop", 10.0)).SetOutputGroup(sfx).Play();
        // A step of no length sends both sounds to the device without using up any of their time.
        scene.Step(0.0);
    }

    // Returns -1 when the clip is not playing, a value no gain takes, so a lost sound cannot pass
    // for a silent one with gain 0.
    float HeardGain(const char* clip) const {
        const AudioVoice* voice = device.FindCurrent(clip);
        return voice ? voice->Gain : -1.0f;
    }

    AudioMixer& mixer = audio.CreateMixer("Main");
    AudioMixerGroup* music = nullptr;
    AudioMixerGroup* sfx = nullptr;
};

TEST_F(AudioMixerTest, SnapshotTransitionMovesLinearlyInDecibelsOverItsTime) {
    ASSERT_TRUE(mixer.TransitionToSnapshot("Muted", 1.0f));
    EXPECT_EQ(mixer.CurrentSnapshot(), "Muted");
    // From 0 to -80 dB in 1 s is 20 dB per quarter second. The fifth step runs past the end and
    // must stay at -80.
    const struct {
        double Step;
        float Db;
    } steps[] = {{0.25, -20.0f}, {0.25, -40.0f}, {0.25, -60.0f}, {0.25, -80.0f}, {0.25, -80.0f}};
    for (const auto& s : steps) {
        scene.Step(s.Step);
        EXPECT_NEAR(music->VolumeDb(), s.Db, 1e-3f);
        EXPECT_NEAR(HeardGain("theme"), 0.5f * AudioMixerGroup::DbToGain(s.Db), 1e-6f);
    }
    // Exactly 0, where the plain formula would give 0.5 * 10^(-80/20) = 0.00005. The muted sound
    // is still playing, or this would read -1.
    EXPECT_EQ(HeardGain("theme"), 0.0f);
    EXPECT_FALSE(mixer.InTransition());
    EXPECT_FLOAT_EQ(HeardGain("pop"), 1.0f);  // the snapshot does not name the effects group

    // Moving back at once takes effect in the very next frame sent.
    ASSERT_TRUE(mixer.TransitionToSnapshot("Unmuted", 0.0f));
    EXPECT_EQ(music->VolumeDb(), 0.0f);
    scene.Step(0.01);
    EXPECT_FLOAT_EQ(HeardGain("theme"), 0.5f);
}

TEST_F(AudioMixerTest, TransitionRunsOnUnscaledTimeAndRestartsFromWhereItIs) {
    scene.GetTime().SetTimeScale(0.0f);  // a paused game still fades
    mixer.TransitionToSnapshot("Muted", 2.0f);
    scene.Step(1.0);
    EXPECT_NEAR(music->VolumeDb(), -40.0f, 1e-3f);
    // Interrupts the fade at -40 dB. The new one covers those 40 dB in 1 s, so it is at -20 after
    // half of it; starting from Muted's full -80 it would be at -40.
    mixer.TransitionToSnapshot("Unmuted", 1.0f);
    scene.Step(0.5);
    EXPECT_NEAR(music->VolumeDb(), -20.0f, 1e-3f);
    scene.Step(0.5);
    EXPECT_EQ(music->VolumeDb(), 0.0f);
}

TEST_F(AudioMixerTest, UnknownSnapshotIsLoggedAndChangesNothing) {
    EXPECT_FALSE(mixer.TransitionToSnapshot("Quiet", 0.0f));
    EXPECT_TRUE(log.Contains("AudioMixer 'Main': no snapshot named 'Quiet'"));
    EXPECT_EQ(mixer.CurrentSnapshot(), "");
    // Asking for an unknown name returns false, but adding a name twice throws.
    EXPECT_THROW(mixer.AddSnapshot("Muted"), std::invalid_argument);
}

TEST_F(AudioMixerTest, GroupGainsMultiplyDownTheTreeAndSilenceIsExact) {
    mixer.Master().SetVolumeDb(-6.0f);
    sfx->SetVolumeDb(-6.0f);
    scene.Step(0.01);
    // Decibels add where gains multiply: -6 for Master and -6 for Sfx make -12 dB, a gain of about
    // 0.251.
    EXPECT_NEAR(HeardGain("pop"), std::pow(10.0f, -12.0f / 20.0f), 1e-6f);
    EXPECT_NEAR(HeardGain("theme"), 0.5f * std::pow(10.0f, -6.0f / 20.0f), 1e-6f);

    mixer.Master().SetVolumeDb(-200.0f);
    // Levels below the silent one are raised to it, and a silent Master brings every group beneath
    // it to exactly 0.
    EXPECT_EQ(mixer.Master().VolumeDb(), AudioMixerGroup::SilentDb);
    scene.Step(0.01);
    EXPECT_EQ(HeardGain("pop"), 0.0f);
    EXPECT_EQ(HeardGain("theme"), 0.0f);
    // Sounds are recorded in the order they started, and the pop was the second in setup.
    EXPECT_EQ(device.Played().at(1).GroupName, "Sfx");
}

TEST(AudioMixerGroups, ParentMustBelongToTheSameMixer) {
    AudioMixer a("A");
    AudioMixer b("B");
    AudioMixerGroup& bus = a.AddGroup("Bus");
    EXPECT_EQ(a.AddGroup("Voice", &bus).Parent(), &bus);
    EXPECT_EQ(a.AddGroup("Other").Parent(), &a.Master());
    // The index follows the order of adding, with Master at 0, Bus at 1 and Voice at 2.
    EXPECT_EQ(a.FindGroup("Voice")->Index(), 2);
    EXPECT_THROW(b.AddGroup("Stray", &bus), std::invalid_argument);
}

}  // namespace
}  // namespace engine
