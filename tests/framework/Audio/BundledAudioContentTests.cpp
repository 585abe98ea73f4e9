// The bundled audio content loads: the mixer with its two snapshots, the named clips, the sound object.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioRegistration.h"
#include "engine/base/Log.h"
#include "engine/core/Scene.h"
#include "engine/data/TypeRegistry.h"
#include "engine/di/Container.h"
#include "framework/Audio/AudioController.h"
#include "framework/Audio/AudioDatabase.h"
#include "framework/Audio/AudioEntity.h"

namespace Corvane {
namespace {

// Loads the real audio assets from the default content root, not from files written by the test,
// and checks that the names and references in them resolve. The types and the clip loader are
// registered first, then the mixer, the clip list and the sound object are loaded in turn.
TEST(BundledAudioContent, TheMixerClipsAndSoundObjectLoad) {
    engine::ScopedLogCapture log;
    engine::TypeRegistry types;
    engine::RegisterAudioTypes(types);
    RegisterAudioServiceTypes(types);
    engine::AssetDatabase assets(engine::AssetDatabase::DefaultRoot(), &types);
    engine::RegisterAudioClipLoader(assets);

    engine::AudioMixer& mixer = assets.Load<engine::AudioMixer>("audio/main_mixer");
    for (const char* group : {"Sfx", "UI", "Music"}) {
        EXPECT_NE(mixer.FindGroup(group), nullptr) << group;
    }
    EXPECT_NE(mixer.FindSnapshot("Muted"), nullptr);
    EXPECT_NE(mixer.FindSnapshot("Unmuted"), nullptr);

    const AudioDatabase& clips = assets.Load<AudioDatabase>("audio/audio_database");
    std::set<std::string> names;
    for (const AudioObject& entry : clips.Clips()) {
        // Not fatal, so one run reports every entry without a clip.
        EXPECT_NE(entry.AudioClip.Get(), nullptr) << entry.SoundClass;
        // insert gives false for a name already seen. Plain plays use the first entry of a name,
        // so a second one would not be heard through them.
        EXPECT_TRUE(names.insert(entry.SoundClass).second) << entry.SoundClass << " is listed twice";
    }
    // The loop above would pass on an empty list, so that is ruled out here.
    EXPECT_FALSE(names.empty());

    engine::Scene scene;
    engine::Container container;
    engine::SceneObject& object =
        engine::Instantiate(assets.Load<engine::ObjectTemplate>("audio/audio_entity"), container, scene);
    const AudioEntity* entity = object.GetComponent<AudioEntity>();
    ASSERT_NE(entity, nullptr);
    // The entity must refer to the source on its own object.
    EXPECT_EQ(entity->AudioSource(), object.GetComponent<engine::AudioSource>());
}

}  // namespace
}  // namespace Corvane
