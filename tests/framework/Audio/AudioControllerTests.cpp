// The audio service: shared-source plays by name, pooled world sounds, fades, muting by snapshot.
#include "framework/Audio/AudioController.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/ContentFolder.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioRegistration.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/base/Log.h"
#include "engine/core/Scene.h"
#include "engine/data/TypeRegistry.h"
#include "engine/di/Container.h"
#include "framework/Audio/AudioGroup.h"
#include "framework/Audio/GroupAudioDatabase.h"
#include "framework/Controllers/LogController.h"
#include "framework/Controllers/StateController.h"

namespace Corvane {
namespace {

// Plays sounds through the audio service and checks the clip, channel, volume and lifetime of
// each. This template describes the service: a controller, one shared source for each channel, and
// a container with its pool. AudioWorld writes it with the clips and databases, builds it into a
// scene, and exposes the controller, container, mixer and a recording device. Plain plays go to a
// shared source and are read from the device after a step, while world sounds are entities that
// can be read from the container at once. The template refers to its children by name, so renaming
// one means changing its references too.
constexpr const char* kService = R"({
    "$kind": "template",
    "name": "Audio",
    "components": [{
        "$type": "AudioController",
        "m_audioContainer": "Container",
        "m_sfxMixerGroup": {"Mixer": "audio/mixer", "Group": "Sfx"},
        "m_uiMixerGroup": {"Mixer": "audio/mixer", "Group": "UI"},
        "m_musicMixerGroup": {"Mixer": "audio/mixer", "Group": "Music"},
        "m_sfxSource": "Sfx", "m_uiSource": "UI", "m_musicSource": "Music",
        "m_audioDatabase": "audio/clips", "m_groupAudioDatabase": "audio/group_clips"
    }],
    "children": [
        {"name": "Sfx", "components": [{"$type": "AudioSource", "m_outputGroup": {"Mixer": "audio/mixer", "Group": "Sfx"}}]},
        {"name": "UI", "components": [{"$type": "AudioSource", "m_outputGroup": {"Mixer": "audio/mixer", "Group": "UI"}}]},
        {"name": "Music", "components": [{"$type": "AudioSource", "m_outputGroup": {"Mixer": "audio/mixer", "Group": "Music"}}]},
        {"name": "Container",
         "components": [{"$type": "AudioContainer", "m_audioPool": "Container/Pool",
                         "m_audioEntityPrefab": "templates/audio_entity"}],
         "children": [{"name": "Pool", "components": [{"$type": "AudioPool"}]}]}
    ]
})";

/// A silent mono WAV file at 1000 Hz lasting `seconds`.
std::string SilentWav(const std::string& name, double seconds) {
    // At 1000 samples a second, 0.5 s gives 500 samples; the cast drops a fraction of a sample.
    const engine::AudioClip clip(name, 1000, 1,
                                 std::vector<float>(static_cast<size_t>(seconds * 1000), 0.0f));
    const std::vector<uint8_t> bytes = clip.EncodeWav16();
    // Built from iterators because WAV data holds zero bytes, which would cut a C string short.
    return std::string(bytes.begin(), bytes.end());
}

/// The audio service built from content in a scene with a recording audio device.
class AudioWorld {
public:
    AudioWorld() {
        // Both sets of types are registered before the first Load, which needs them to turn the
        // "$type" names into objects.
        engine::RegisterAudioTypes(m_types);
        RegisterAudioServiceTypes(m_types);
        // "Coin" is listed twice with different clips to show which entry wins, "Silent" has no
        // clip, and "Whoosh" leaves out its scale, which the tests expect to be 1. "Steps" is only
        // in the group database and "Coin" only in the plain one, so a look-up in the wrong
        // database fails.
        m_content.Write("sounds/short.wav", SilentWav("short", 0.5))
            .Write("sounds/long.wav", SilentWav("long", 1.0))
            .Write("audio/mixer.json", R"({"$kind": "config", "$type": "AudioMixer",
                "m_groups": [{"Name": "Sfx"}, {"Name": "UI"}, {"Name": "Music"}],
                "m_snapshots": [{"Name": "Muted", "Volumes": {"Master": -80}},
                                {"Name": "Unmuted", "Volumes": {"Master": 0}}]})")
            .Write("audio/clips.json", R"({"$kind": "config", "$type": "AudioDatabase", "m_clipsList": [
                {"SoundClass": "Coin", "AudioClip": "sounds/short", "VolumeScale": 0.5},
                {"SoundClass": "Whoosh", "AudioClip": "sounds/long"},
                {"SoundClass": "Coin", "AudioClip": "sounds/long"},
                {"SoundClass": "Silent"}]})")
            .Write("audio/group_clips.json", R"({"$kind": "config", "$type": "AudioDatabase", "m_clipsList": [
                {"SoundClass": "Steps", "AudioClip": "sounds/long", "VolumeScale": 0.25}]})")
            .Write("audio/one.json", R"({"$kind": "config", "$type": "AudioGroup", "SoundClass": "One",
                "m_clipsList": [{"AudioClip": "sounds/short", "VolumeScale": 0.75}]})")
            .Write("audio/none.json", R"({"$kind": "config", "$type": "AudioGroup", "SoundClass": "None"})")
            .Write("audio/groups.json", R"({"$kind": "config", "$type": "GroupAudioDatabase",
                "m_groupsList": ["audio/none", "audio/one"]})")
            .Write("templates/audio_entity.json",
                   R"({"$kind": "template", "name": "WorldSound", "components": [
                {"$type": "AudioSource"},
                {"$type": "AudioEntity", "m_audioSource": "", "m_entityName": "WorldSound"}]})")
            .Write("templates/audio_service.json", kService);
        // Comes before the service template is loaded, because its databases refer to sound files.
        engine::RegisterAudioClipLoader(m_assets);
        // A static call made for every AudioWorld, so the same type is registered many times in
        // one test run.
        engine::Container::RegisterBindable<LogController>();
        engine::Container::RegisterBindable<StateController>();
        engine::SceneObject& services = Scene.CreateObject("Services");
        services.SetActive(false);
        m_container.BindInstance(services.AddComponent<LogController>());
        m_container.BindInstance(services.AddComponent<StateController>());
        // The container is given both controllers and started before the service is built with it
        // below.
        m_container.Start();
        engine::SceneObject& audio = engine::Instantiate(
            m_assets.Load<engine::ObjectTemplate>("templates/audio_service"), m_container, Scene);
        Controller = audio.GetComponent<AudioController>();
        // Find is used unchecked, so the child's name in kService must stay "Container".
        Container = audio.Find("Container")->GetComponent<AudioContainer>();
        // The tests watch the controller's effect through this pointer, so Load must return the
        // same mixer that the template refers to, not a second copy.
        Mixer = &m_assets.Load<engine::AudioMixer>("audio/mixer");
    }

    engine::AudioClip& Clip(const char* address) { return m_assets.Load<engine::AudioClip>(address); }
    template <class T>
    T& Config(const char* address) {
        return m_assets.Load<T>(address);
    }
    /// Steps `seconds` of game time in frames of 0.05 s.
    void Run(double seconds) { Scene.Run(static_cast<int>(seconds / 0.05 + 0.5), 0.05); }

    engine::ScopedLogCapture Log;
    // Declared before Scene, so it is there when the audio system takes it and is destroyed after
    // that system.
    engine::NullAudioDevice Device;

private:
    engine::testing::ContentFolder m_content;
    engine::TypeRegistry m_types;
    // Uses m_content and m_types, so it must come after both.
    engine::AssetDatabase m_assets{m_content.Root(), &m_types};

public:
    // The public and private parts alternate to keep this order: the scene is built after the
    // assets and destroyed before them, so its objects never outlive the clips they use.
    engine::Scene Scene;
    engine::AudioSystem& Audio = Scene.AddSystem<engine::AudioSystem>(Device);

private:
    engine::Container m_container{nullptr, "Scene"};

public:
    // These three pointers own nothing; they lead into the scene and the loaded assets and are
    // good only while this world lives.
    AudioController* Controller = nullptr;
    AudioContainer* Container = nullptr;
    engine::AudioMixer* Mixer = nullptr;
};

TEST(AudioController, PlainCallsPlayTheFirstEntryOfTheNameOnTheChannelsSharedSource) {
    struct Case {
        bool Group;
        const char* Name;
        SoundType Type;
        const char* Clip;
        const char* MixerGroup;
        float Volume;
    };
    // "Coin" appears on two channels to show that the caller's type, not the entry, picks the
    // source. Both expect "short" at 0.5, the first of its two entries.
    const Case cases[] = {
        {false, "Coin", SoundType::Sfx, "short", "Sfx", 0.5f},
        {false, "Whoosh", SoundType::UI, "long", "UI", 1.0f},
        {false, "Coin", SoundType::Music, "short", "Music", 0.5f},
        {true, "Steps", SoundType::Sfx, "long", "Sfx", 0.25f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        AudioWorld world;
        if (c.Group) {
            world.Controller->PlayGroup(c.Name, c.Type);
        } else {
            world.Controller->Play(c.Name, c.Type);
        }
        // The device is read only after a step, which gives the audio system a frame to pass the
        // play on.
        world.Scene.Step(0.05);
        ASSERT_EQ(world.Device.Played().size(), 1u);
        EXPECT_EQ(world.Device.Played()[0].ClipName, c.Clip);
        EXPECT_EQ(world.Device.Played()[0].GroupName, c.MixerGroup);
        EXPECT_FLOAT_EQ(world.Device.Played()[0].Volume, c.Volume);
        // A plain play uses the shared source and takes no entity from the container.
        EXPECT_TRUE(world.Container->EntitiesInUse().empty());
    }
}

TEST(AudioController, APlainPlayGoesOverWhatTheSourceIsPlaying) {
    AudioWorld world;
    world.Controller->Play("Whoosh", SoundType::Sfx);
    world.Scene.Step(0.05);
    world.Controller->Play("Coin", SoundType::Sfx);
    world.Scene.Step(0.05);
    // Only 0.1 s has passed and "long" lasts 1 s, so both sounds are still heard: the second play
    // does not cut off the first.
    ASSERT_EQ(world.Device.Current().size(), 2u);
    EXPECT_EQ(world.Device.Current()[0].ClipName, "long");
    EXPECT_EQ(world.Device.Current()[1].ClipName, "short");
}

TEST(AudioController, ANameWithoutAClipIsLoggedAndPlaysNothing) {
    AudioWorld world;
    world.Controller->Play("Nope", SoundType::Sfx);
    // This entry exists but has no clip, and is logged in the same way as an unknown name.
    world.Controller->Play("Silent", SoundType::Sfx);
    world.Controller->PlayGroup("Coin", SoundType::Sfx);  // only in the plain database
    // The world and fade calls are tried as well, because they must find the clip before taking an
    // entity; the empty list below checks that.
    world.Controller->Play("Nope", SoundType::Sfx, {1, 2, 3}, 1.0f, false, 1.0f, 10.0f, true);
    world.Controller->PlayFade("Nope", SoundType::Music, 1.0f);
    world.Scene.Step(0.05);
    EXPECT_TRUE(world.Device.Played().empty());
    EXPECT_TRUE(world.Container->EntitiesInUse().empty());
    // The text names the database field that was searched, which tells a plain look-up from a
    // group one.
    EXPECT_TRUE(world.Log.Contains("No clip 'Nope' in m_audioDatabase"));
    EXPECT_TRUE(world.Log.Contains("No clip 'Silent' in m_audioDatabase"));
    EXPECT_TRUE(world.Log.Contains("No clip 'Coin' in m_groupAudioDatabase"));
}

TEST(AudioController, PooledWorldSoundsReturnAfterTheirClipAndTheFirstReturnedIsReusedFirst) {
    AudioWorld world;
    // After the position come pitch, loop, spatial blend, maximum distance and whether the entity
    // goes back to the pool.
    world.Controller->Play("Whoosh", SoundType::Sfx, {1, 0, 0}, 1.5f, false, 1.0f, 20.0f, true);  // 1 s
    world.Controller->Play("Coin", SoundType::UI, {2, 0, 0}, 1.0f, false, 0.5f, 30.0f, true);     // 0.5 s
    ASSERT_EQ(world.Container->EntitiesInUse().size(), 2u);
    // Entities are listed in the order they were played. The pointers are kept because the list is
    // empty later, while the objects live on in the pool.
    AudioEntity* whoosh = world.Container->EntitiesInUse()[0].Get();
    AudioEntity* coin = world.Container->EntitiesInUse()[1].Get();
    ASSERT_NE(whoosh, coin);
    EXPECT_EQ(whoosh->GetTransform().Position(), glm::vec3(1, 0, 0));
    engine::AudioSource& source = *whoosh->AudioSource();
    // Compares addresses, so it relies on a second Load of the same clip giving the same object.
    EXPECT_EQ(source.Clip(), &world.Clip("sounds/long"));
    EXPECT_EQ(source.OutputGroup(), world.Controller->GetMixerByType(SoundType::Sfx));
    EXPECT_FLOAT_EQ(source.Pitch(), 1.5f);
    EXPECT_FLOAT_EQ(source.SpatialBlend(), 1.0f);
    EXPECT_FLOAT_EQ(source.MaxDistance(), 20.0f);
    EXPECT_EQ(coin->AudioSource()->OutputGroup(), world.Controller->GetMixerByType(SoundType::UI));
    // The scale of the "Coin" entry, which the call itself does not pass.
    EXPECT_FLOAT_EQ(coin->AudioSource()->Volume(), 0.5f);

    AudioPool& pool = *world.Container->Pool();
    // At 0.6 s the 0.5 s coin has finished and the whoosh has not, so exactly one entity is idle.
    world.Run(0.6);
    EXPECT_EQ(pool.IdleCount(), 1u);
    EXPECT_FALSE(coin->GetObject().ActiveSelf());
    // A returned entity is switched off and also moved under the pool object.
    EXPECT_EQ(coin->GetObject().Parent(), &pool.GetObject());
    // Now 1.1 s in all, past the 1 s whoosh.
    world.Run(0.5);
    EXPECT_EQ(pool.IdleCount(), 2u);
    EXPECT_TRUE(world.Container->EntitiesInUse().empty());

    world.Controller->Play("Whoosh", SoundType::Music, {5, 0, 0}, 1.0f, false, 0.0f, 5.0f, true);
    ASSERT_EQ(world.Container->EntitiesInUse().size(), 1u);
    // Both are idle, and the coin came back first, so it is taken first. Taking the latest one
    // returned would give the whoosh.
    EXPECT_EQ(world.Container->EntitiesInUse()[0].Get(), coin);
    EXPECT_TRUE(coin->GetObject().ActiveInHierarchy());
    // Reuse has to undo the return: the entity is active again, back under the container, at the
    // new position and playing.
    EXPECT_EQ(coin->GetObject().Parent(), &world.Container->GetObject());
    EXPECT_EQ(coin->GetTransform().Position(), glm::vec3(5, 0, 0));
    EXPECT_TRUE(coin->AudioSource()->IsPlaying());
    EXPECT_EQ(pool.IdleCount(), 1u);
}

TEST(AudioController, ALoopingPooledSoundIsReturnedAndStoppedAfterOneClipLength) {
    AudioWorld world;
    // The fifth argument turns looping on. The clip lasts 0.5 s, and the return is timed by that
    // length, not by the source falling silent, which a loop would not do.
    world.Controller->Play("Coin", SoundType::Sfx, {}, 1.0f, true, 0.0f, 10.0f, true);
    AudioEntity* entity = world.Container->EntitiesInUse().at(0).Get();
    world.Run(0.3);
    EXPECT_TRUE(entity->AudioSource()->IsPlaying());
    // 0.6 s in all, just past one clip length; the source must be stopped as well as put away.
    world.Run(0.3);
    EXPECT_FALSE(entity->GetObject().ActiveInHierarchy());
    EXPECT_FALSE(entity->AudioSource()->IsPlaying());
    EXPECT_EQ(world.Container->Pool()->IdleCount(), 1u);
}

TEST(AudioController, AnUnpooledWorldSoundStaysInUse) {
    AudioWorld world;
    world.Controller->Play("Coin", SoundType::Sfx, {}, 1.0f, false, 0.0f, 10.0f, false);
    // Four times the length of the 0.5 s clip, so a return that was merely late would have
    // happened by now.
    world.Run(2.0);
    EXPECT_EQ(world.Container->EntitiesInUse().size(), 1u);
    EXPECT_EQ(world.Container->Pool()->IdleCount(), 0u);
    // "WorldSound" is the name given in the entity template; an unknown name throws rather than
    // returning null.
    EXPECT_EQ(&world.Container->GetEntityByName("WorldSound"), world.Container->EntitiesInUse()[0].Get());
    EXPECT_THROW(world.Container->GetEntityByName("Other"), std::out_of_range);
}

TEST(AudioController, PlayWithVolumeReplacesTheEntrysScale) {
    AudioWorld world;
    // The 0.6 is used as it stands. Multiplied by the entry's scale of 0.25 it would be 0.15.
    world.Controller->PlayWithVolume("Steps", SoundType::Sfx, {0, 1, 0}, 0.6f, 1.0f, false, 0.0f, 10.0f,
                                     true);
    AudioEntity* entity = world.Container->EntitiesInUse().at(0).Get();
    EXPECT_FLOAT_EQ(entity->AudioSource()->Volume(), 0.6f);
    EXPECT_EQ(entity->AudioSource()->Clip(), &world.Clip("sounds/long"));
    // The same entry without a given volume falls back to its own 0.25. No time has passed, so
    // this entity is second in the list.
    world.Controller->PlayGroup("Steps", SoundType::Sfx, {0, 1, 0}, 1.0f, false, 0.0f, 10.0f, true);
    EXPECT_FLOAT_EQ(world.Container->EntitiesInUse().at(1)->AudioSource()->Volume(), 0.25f);
}

TEST(AudioController, PlayFadeTweensTheVolumeFromOneToTheEntrysScale) {
    AudioWorld world;
    // A fade from 1 to 1 must hold still, which makes this source the control for the second one.
    world.Controller->PlayFade("Whoosh", SoundType::Music, 1.0f);  // scale 1
    world.Controller->PlayFade("Coin", SoundType::Sfx, 1.0f);      // scale 0.5
    ASSERT_EQ(world.Container->EntitiesInUse().size(), 2u);
    engine::AudioSource& steady = *world.Container->EntitiesInUse()[0]->AudioSource();
    engine::AudioSource& fading = *world.Container->EntitiesInUse()[1]->AudioSource();
    EXPECT_EQ(steady.OutputGroup(), world.Controller->GetMixerByType(SoundType::Music));
    // PlayFade takes no settings for the source, so these are the fixed ones it applies: no loop,
    // no spatial blend, a distance of 5.
    EXPECT_FALSE(steady.Loop());
    EXPECT_FLOAT_EQ(steady.SpatialBlend(), 0.0f);
    EXPECT_FLOAT_EQ(steady.MaxDistance(), 5.0f);
    float last = 1.0f;
    for (int frame = 0; frame < 10; ++frame) {
        world.Scene.Step(0.05);
        EXPECT_FLOAT_EQ(steady.Volume(), 1.0f);
        // Equal is allowed, since a frame may leave the volume as it was; it must only never rise.
        EXPECT_LE(fading.Volume(), last);
        last = fading.Volume();
    }
    // Ten frames are 0.5 s, half of the fade, so the volume is still above its target of 0.5.
    EXPECT_GT(fading.Volume(), 0.5f);
    // Brings the total to 1.1 s, past the end of the 1 s fade.
    world.Run(0.6);
    EXPECT_FLOAT_EQ(steady.Volume(), 1.0f);
    EXPECT_FLOAT_EQ(fading.Volume(), 0.5f);
    EXPECT_EQ(world.Container->EntitiesInUse().size(), 2u);  // not pooled
}

TEST(AudioController, EnableSoundMovesTheMusicMixerToItsSnapshotAtOnce) {
    AudioWorld world;
    world.Controller->EnableSound(false);
    EXPECT_EQ(world.Mixer->CurrentSnapshot(), "Muted");
    EXPECT_FLOAT_EQ(world.Mixer->Master().VolumeDb(), -80.0f);
    // No step has run since the call, so the snapshot must be applied in full inside EnableSound
    // and not blended in.
    EXPECT_FALSE(world.Mixer->InTransition());
    world.Controller->EnableSound(true);
    EXPECT_EQ(world.Mixer->CurrentSnapshot(), "Unmuted");
    EXPECT_FLOAT_EQ(world.Mixer->Master().VolumeDb(), 0.0f);
}

TEST(AudioController, ChannelLookUpsGiveNothingForAnotherValue) {
    AudioWorld world;
    // No channel used here has this value, so both look-ups must answer with null and not with a
    // default channel.
    const auto other = static_cast<SoundType>(7);
    EXPECT_EQ(world.Controller->GetSourceByType(other), nullptr);
    EXPECT_EQ(world.Controller->GetMixerByType(other), nullptr);
    // Guards against the channels sharing one source, which the null checks above would not
    // notice.
    EXPECT_NE(world.Controller->GetSourceByType(SoundType::UI),
              world.Controller->GetSourceByType(SoundType::Sfx));
    EXPECT_EQ(world.Controller->GetMixerByType(SoundType::UI)->Name(), "UI");
}

TEST(AudioGroup, AGroupOfOneAlwaysYieldsItsEntryAndAnEmptyOneYieldsNothing) {
    AudioWorld world;
    const auto& one = world.Config<AudioGroup>("audio/one");
    // Asked many times, so that a choice that changes from call to call would show. The result is
    // a pointer into the group's own list, not a copy.
    for (int i = 0; i < 20; ++i) {
        ASSERT_EQ(one.GetGroupAudioObject(), &one.Clips()[0]);
    }
    EXPECT_EQ(world.Config<AudioGroup>("audio/none").GetGroupAudioObject(), nullptr);

    const auto& groups = world.Config<GroupAudioDatabase>("audio/groups");
    // The result pairs the clip with its volume scale, here 0.75 from the only entry of the group.
    EXPECT_EQ(groups.GetClip("One"), (ClipInfo{&world.Clip("sounds/short"), 0.75f}));
    // This group exists but is empty, and it gives the same null clip as a name that is not found.
    EXPECT_EQ(groups.GetClip("None").first, nullptr);
    EXPECT_EQ(groups.GetClip("one").first, nullptr);  // names match exactly
}

}  // namespace
}  // namespace Corvane
