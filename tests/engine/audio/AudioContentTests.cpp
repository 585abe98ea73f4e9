// Sound as content: mixer assets with groups and snapshots, and sources authored in object templates.
#include <gtest/gtest.h>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/ContentFolder.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/audio/AudioFixture.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioRegistration.h"
#include "engine/data/ContentError.h"
#include "engine/data/TypeRegistry.h"
#include "engine/di/Container.h"

#include <cmath>
#include <limits>

namespace engine {
namespace {

// Loads mixers, clips and templates from JSON and WAV files in a content folder and checks the
// objects that come out. The fixture registers the audio types and writes one mixer and one clip;
// each test adds its own files and opens its own AssetDatabase over the folder. Templates are
// instantiated into the fixture's scene, whose steps send the sounds to the null device, where
// groups and gains can be read back. This mixer lists Steps after its parent Sfx because a parent
// has to be listed first, and it leaves out Master, which a mixer has by itself.
constexpr const char* MixerJson = R"({
    "$kind": "config", "$type": "AudioMixer",
    "m_groups": [{"Name": "Sfx"}, {"Name": "UI"}, {"Name": "Music", "VolumeDb": -6},
                 {"Name": "Steps", "Parent": "Sfx", "VolumeDb": -12}],
    "m_snapshots": [{"Name": "Unmuted", "Volumes": {"Music": -6}}, {"Name": "Muted", "Volumes": {"Music": -80}}]
})";

// Extends the audio fixture with content on disk. The folder and the registry are members, so they
// outlive the databases that the test bodies open on them.
class AudioContentTest : public testing::AudioFixture {
protected:
    AudioContentTest() {
        RegisterAudioTypes(types);
        content.Write("audio/mixer.json", MixerJson);
        // 2000 mono samples at 1000 Hz make a clip of 2 s, longer than the tests that play it run.
        const auto moo = AudioClip("moo", 1000, 1, std::vector<float>(2000, 0.1f)).EncodeWav16();
        content.Write("sounds/moo.wav", std::string(moo.begin(), moo.end()));
    }

    testing::ContentFolder content;
    TypeRegistry types;
};

TEST_F(AudioContentTest, MixerAssetBuildsItsGroupsAndSnapshotsInOrder) {
    AssetDatabase assets(content.Root(), &types);
    AudioMixer& mixer = assets.Load<AudioMixer>("audio/mixer");
    EXPECT_EQ(mixer.Name(), "audio/mixer");
    std::vector<std::string> names;
    for (const auto& group : mixer.Groups()) {
        // Writes each group as name<parent>. Master has no parent, hence the null check, and Sfx
        // shows that a group authored without a parent is put under Master.
        names.push_back(group->Name() + "<" + (group->Parent() ? group->Parent()->Name() : "") + ">");
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Master<>", "Sfx<Master>", "UI<Master>", "Music<Master>",
                                               "Steps<Sfx>"}));
    EXPECT_EQ(mixer.FindGroup("Steps")->VolumeDb(), -12.0f);
    // A transition time of 0 applies the snapshot during the call, so the levels can be read
    // without stepping a scene.
    ASSERT_TRUE(mixer.TransitionToSnapshot("Muted", 0.0f));
    EXPECT_EQ(mixer.FindGroup("Music")->VolumeDb(), AudioMixerGroup::SilentDb);
    // Muted names only Music, so Steps keeps its authored level.
    EXPECT_EQ(mixer.FindGroup("Steps")->VolumeDb(), -12.0f);
}

// The first case does list B, but after A, and parents are resolved in list order. In the second,
// Master counts as used twice because the mixer already has it. The last has a value of the wrong
// type, where the error must give the JSON path to it.
TEST_F(AudioContentTest, MixerAssetsWithUnknownOrRepeatedNamesAreRefused) {
    const struct {
        const char* Json;
        const char* Message;
    } cases[] = {
        {R"({"$kind": "config", "$type": "AudioMixer", "m_groups": [{"Name": "A", "Parent": "B"}, {"Name": "B"}]})",
         "group 'A' has parent 'B', which is not a group listed before it"},
        {R"({"$kind": "config", "$type": "AudioMixer", "m_groups": [{"Name": "Master"}]})",
         "group name 'Master' is empty or used twice"},
        {R"({"$kind": "config", "$type": "AudioMixer", "m_snapshots": [{"Name": "Q", "Volumes": {"Music": 0}}]})",
         "snapshot 'Q' sets group 'Music', which the mixer does not have"},
        {R"({"$kind": "config", "$type": "AudioMixer", "m_snapshots": [{"Name": "Q"}, {"Name": "Q"}]})",
         "snapshot name 'Q' is empty or used twice"},
        {R"({"$kind": "config", "$type": "AudioMixer", "m_groups": [{"Name": 3}]})", "/m_groups/0/Name"},
    };
    for (const auto& c : cases) {
        content.Write("audio/bad.json", c.Json);
        // Each case rewrites the same file, so a new database makes sure nothing from the case
        // before is reused.
        AssetDatabase assets(content.Root(), &types);
        try {
            assets.Load("audio/bad");
            ADD_FAILURE() << "accepted " << c.Json;
        } catch (const ContentError& error) {
            EXPECT_EQ(error.File(), content.Path("audio/bad.json"));
            EXPECT_NE(std::string(error.what()).find(c.Message), std::string::npos) << error.what();
        }
    }
}

TEST_F(AudioContentTest, SourceAuthoredInATemplatePlaysItsClipThroughItsMixerGroup) {
    content.Write("templates/sound.json", R"({
        "$kind": "template", "name": "AudioEntity",
        "components": [{"$type": "AudioSource", "m_clip": "sounds/moo",
                        "m_outputGroup": {"Mixer": "audio/mixer", "Group": "Steps"},
                        "m_volume": 0.5, "m_pitch": 2, "m_loop": true, "m_spatialBlend": 1, "m_maxDistance": 8}]
    })");
    // Differs from a valid source only in the group name, which does not exist in the mixer. It is
    // instantiated at the end of the test.
    content.Write("templates/typo.json", R"({
        "$kind": "template", "name": "Typo",
        "components": [{"$type": "AudioSource", "m_outputGroup": {"Mixer": "audio/mixer", "Group": "Stepz"}}]
    })");
    AssetDatabase assets(content.Root(), &types);
    RegisterAudioClipLoader(assets);
    Container container;

    AudioSource& source = *Instantiate(assets.Load<ObjectTemplate>("templates/sound"), container, scene)
                               .GetComponent<AudioSource>();
    // Compares addresses: loading the same address again returns the one clip the source already
    // holds, not a second copy.
    EXPECT_EQ(source.Clip(), &assets.Load<AudioClip>("sounds/moo"));
    EXPECT_EQ(source.OutputGroup(), assets.Load<AudioMixer>("audio/mixer").FindGroup("Steps"));
    EXPECT_EQ(source.Volume(), 0.5f);
    EXPECT_EQ(source.Pitch(), 2.0f);
    EXPECT_TRUE(source.Loop());
    EXPECT_EQ(source.SpatialBlend(), 1.0f);
    EXPECT_EQ(source.MaxDistance(), 8.0f);

    SceneObject& ears = scene.CreateObject("camera");
    ears.AddComponent<AudioListener>();
    // The listener stays at the origin, so the source is 4 away of its maximum 8, which halves its
    // fully spatial gain.
    source.GetTransform().SetPosition({0, 0, 4});
    source.Play();
    // The mixer asset is advanced because a source of this scene is routed to it.
    assets.Load<AudioMixer>("audio/mixer").TransitionToSnapshot("Muted", 0.5f);
    // Half of the 0.5 s transition.
    scene.Step(0.25);
    ASSERT_EQ(device.Played().size(), 1u);
    EXPECT_EQ(device.Played()[0].GroupName, "Steps");
    // Source volume 0.5, times -12 dB for Steps (about 0.251), times 0.5 for distance, gives about
    // 0.063. Sfx and Master are at 0 dB and add nothing.
    EXPECT_NEAR(device.Current()[0].Gain, 0.5f * AudioMixerGroup::DbToGain(-12.0f) * 0.5f, 1e-6f);
    // Music starts at -6 dB and heads for -80 dB, so halfway it is at (-6 - 80) / 2 = -43 dB.
    EXPECT_NEAR(assets.Load<AudioMixer>("audio/mixer").FindGroup("Music")->VolumeDb(), -43.0f, 1e-3f);

    // An unknown group does not stop the template from being instantiated; it is reported in the
    // log with the object, the mixer and the name.
    Instantiate(assets.Load<ObjectTemplate>("templates/typo"), container, scene);
    EXPECT_TRUE(log.Contains("AudioSource on 'Typo': mixer 'audio/mixer' has no group 'Stepz'"));
}

// Covers both ways in, the template loader and the setters, which must agree on the limits: volume
// 3 becomes 1, blend -2 becomes 0 and a maximum distance of 0 becomes 0.01.
TEST_F(AudioContentTest, AuthoredValuesOutOfRangeAreClampedAsTheSettersClampThem) {
    content.Write("templates/wild.json", R"({
        "$kind": "template", "name": "Wild",
        "components": [{"$type": "AudioSource", "m_clip": "sounds/moo", "m_volume": 3, "m_pitch": -1,
                        "m_spatialBlend": -2, "m_maxDistance": 0}]
    })");
    AssetDatabase assets(content.Root(), &types);
    RegisterAudioClipLoader(assets);
    Container container;
    AudioSource& source = *Instantiate(assets.Load<ObjectTemplate>("templates/wild"), container, scene)
                               .GetComponent<AudioSource>();
    EXPECT_EQ(source.Volume(), 1.0f);
    EXPECT_EQ(source.Pitch(), 0.0f);  // a negative speed would play from before the clip's start
    EXPECT_EQ(source.SpatialBlend(), 0.0f);
    EXPECT_EQ(source.MaxDistance(), 0.01f);

    // NaN compares false with everything, so a simple range check can let it through. Here it must
    // end at the lower limit.
    source.SetPitch(std::numeric_limits<float>::quiet_NaN()).SetMaxDistance(std::nanf(""));
    EXPECT_EQ(source.Pitch(), 0.0f);
    EXPECT_EQ(source.MaxDistance(), 0.01f);
    // Made fully spatial so that the maximum distance enters the gain. At distance 0 a maximum of
    // 0 would give 0/0; with 0.01 the gain is exactly 1.
    source.SetSpatialBlend(1.0f).Play();
    scene.CreateObject("ears").AddComponent<AudioListener>();  // at the source: distance 0
    scene.Step(0.1);
    // Pitch 0 does not advance the clip, so the sound is still current. Fatal, because the next
    // line dereferences the result.
    ASSERT_NE(device.FindCurrent("moo"), nullptr);
    EXPECT_EQ(device.FindCurrent("moo")->Gain, 1.0f);
}

TEST_F(AudioContentTest, ListenerEnabledBeforeTheSystemIsFoundOnItsFirstFrame) {
    // A scene of its own is needed, since the fixture's scene already has its audio system. The
    // listener is added first and so has no system to announce itself to.
    Scene late;
    SceneObject& ears = late.CreateObject("camera");
    ears.AddComponent<AudioListener>();
    ears.GetTransform().SetPosition({0, 0, 10});
    AudioSystem& system = late.AddSystem<AudioSystem>(device);
    AudioSource& source = late.CreateObject("cow").AddComponent<AudioSource>();
    source.SetClip(&MakeClip("moo", 5.0)).SetSpatialBlend(1.0f).SetMaxDistance(20.0f).Play();
    // Only this scene is stepped, so what the shared device holds comes from its system.
    late.Step(0.1);
    EXPECT_EQ(system.Listener(), ears.GetComponent<AudioListener>());
    // The listener is 10 away of a maximum 20, so the gain is 1 - 10/20 = 0.5.
    EXPECT_NEAR(device.FindCurrent("moo")->Gain, 0.5f, 1e-6f);
}

}  // namespace
}  // namespace engine
