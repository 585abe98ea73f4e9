// A scene with an audio system on a recording null device, and clips made of silence of a chosen length.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/base/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

namespace engine::testing {

class AudioFixture : public ::testing::Test {
protected:
    /// A mono clip at 1000 Hz lasting `seconds`.
    AudioClip& MakeClip(const std::string& name, double seconds) {
        clips.push_back(std::make_unique<AudioClip>(
            name, 1000, 1, std::vector<float>(static_cast<size_t>(seconds * 1000), 0.1f)));
        return *clips.back();
    }

    AudioSource& MakeSource(const std::string& name, AudioClip* clip = nullptr) {
        AudioSource& source = scene.CreateObject(name).AddComponent<AudioSource>();
        source.SetClip(clip);
        return source;
    }

    ScopedLogCapture log;
    NullAudioDevice device;
    std::vector<std::unique_ptr<AudioClip>> clips;
    Scene scene;
    AudioSystem& audio = scene.AddSystem<AudioSystem>(device);
};

}  // namespace engine::testing
