// The software mix behind the SDL device: resampling, gain ramps, loops, ends and stops.
#include <gtest/gtest.h>

#include <SDL.h>
#include <unistd.h>

#include <cmath>
#include <thread>
#include <fstream>
#include <filesystem>
#include <chrono>
#include <cstdlib>
#include <limits>

#include "engine/audio/SdlAudioDevice.h"
#include "engine/audio/VoiceMixer.h"

namespace engine {
namespace {

AudioVoice MakeVoice(uint64_t id, const AudioClip& clip, float gain = 1.0f, bool loop = false) {
    AudioVoice voice;
    voice.Id = id;
    voice.Clip = clip.Data();
    voice.ClipName = clip.Name();
    voice.Gain = gain;
    voice.Loop = loop;
    return voice;
}

std::vector<float> Render(VoiceMixer& mixer, size_t frames) {
    std::vector<float> out(frames * 2, 99.0f);
    mixer.Render(out);
    return out;
}

TEST(VoiceMixer, ResamplesMonoToBothChannelsWithLinearInterpolation) {
    const AudioClip clip("ramp", 24000, 1, {0.0f, 0.4f, 0.8f});
    VoiceMixer mixer(48000);
    const AudioVoice voices[] = {MakeVoice(1, clip, 0.5f)};
    mixer.Update(voices);
    const auto out = Render(mixer, 8);
    // Twice the frames at half steps; past the last sample the voice has ended and writes silence.
    const std::vector<float> expected = {0.0f, 0.0f, 0.1f, 0.1f, 0.2f, 0.2f, 0.3f, 0.3f,
                                         0.4f, 0.4f, 0.2f, 0.2f, 0.0f, 0.0f, 0.0f, 0.0f};
    ASSERT_EQ(out.size(), expected.size());
    for (size_t i = 0; i < out.size(); ++i) {
        EXPECT_NEAR(out[i], expected[i], 1e-6f) << "sample " << i;
    }
    EXPECT_EQ(mixer.SoundingCount(), 0u);

    // Still submitted after it ended: it does not start over.
    mixer.Update(voices);
    EXPECT_EQ(Render(mixer, 4), std::vector<float>(8, 0.0f));
}

TEST(VoiceMixer, StereoLoopsPitchAndClipping) {
    const AudioClip clip("lr", 1000, 2, {0.25f, -0.25f, 0.75f, -0.75f});
    VoiceMixer mixer(1000);
    AudioVoice looped = MakeVoice(1, clip, 1.0f, true);
    looped.Pitch = 2.0f;  // whole frames each step: no interpolation between them
    AudioVoice loud = MakeVoice(2, clip, 2.0f, true);
    const AudioVoice voices[] = {looped, loud};
    mixer.Update(voices);
    const auto out = Render(mixer, 3);
    // looped plays frames 0, 0, 0 (pitch 2 wraps to 0 each time); loud plays 0, 1, 0 at double gain.
    const std::vector<float> expected = {0.75f, -0.75f, 1.0f, -1.0f, 0.75f, -0.75f};
    for (size_t i = 0; i < out.size(); ++i) {
        EXPECT_NEAR(out[i], expected[i], 1e-6f) << "sample " << i;
    }
}

TEST(VoiceMixer, StartsPastTheEndAndBadPitchesStayInsideTheClip) {
    const AudioClip clip("steps", 1000, 1, {0.1f, 0.2f, 0.3f, 0.4f});
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const struct {
        const char* Name;
        float Pitch;
        bool Loop;
        double Start;
        std::vector<float> Left;  // the left channel of four frames
    } cases[] = {
        {"looped, nine frames in: comes round to frame 1", 1.0f, true, 0.009, {0.2f, 0.3f, 0.4f, 0.1f}},
        {"looped, many lengths in", 1.0f, true, 400.0, {0.1f, 0.2f, 0.3f, 0.4f}},
        {"one-off past its end: silent", 1.0f, false, 0.009, {0, 0, 0, 0}},
        {"start not a number: from the top", 1.0f, false, std::nan(""), {0.1f, 0.2f, 0.3f, 0.4f}},
        {"negative pitch holds still", -1.0f, true, 0.0, {0.1f, 0.1f, 0.1f, 0.1f}},
        {"pitch not a number holds still", nan, true, 0.002, {0.3f, 0.3f, 0.3f, 0.3f}},
        {"infinite pitch holds still", inf, false, 0.0, {0.1f, 0.1f, 0.1f, 0.1f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        VoiceMixer mixer(1000);
        AudioVoice voice = MakeVoice(1, clip, 1.0f, c.Loop);
        voice.Pitch = c.Pitch;
        voice.StartSeconds = c.Start;
        const AudioVoice voices[] = {voice};
        mixer.Update(voices);
        for (int buffer = 0; buffer < 3; ++buffer) {  // later buffers keep within the clip too
            const auto out = Render(mixer, 4);
            if (buffer == 0) {
                for (size_t i = 0; i < 4; ++i) {
                    EXPECT_NEAR(out[i * 2], c.Left[i], 1e-6f) << "frame " << i;
                }
            }
        }
    }
}

// Each voice resamples at its own ratio, which a new pitch changes from the next buffer on, from the exact
// place it reached and without delay: the reason the mix keeps its own resampler rather than a converter
// with a ratio fixed when it is made.
TEST(VoiceMixer, APitchChangeTakesHoldAtTheNextBufferFromThePlaceReached) {
    std::vector<float> ramp;
    for (int i = 0; i < 32; ++i) {
        ramp.push_back(static_cast<float>(i) / 32.0f);
    }
    const AudioClip clip("ramp", 1000, 1, ramp);
    VoiceMixer mixer(1000);
    AudioVoice voice = MakeVoice(1, clip);
    const struct {
        float Pitch;
        std::vector<float> Positions;  // clip frames heard in the buffer
    } buffers[] = {
        {1.0f, {0, 1, 2, 3}},
        {0.5f, {4, 4.5f, 5, 5.5f}},
        {2.0f, {6, 8, 10, 12}},
        {1.5f, {14, 15.5f, 17, 18.5f}},
    };
    for (const auto& buffer : buffers) {
        SCOPED_TRACE(buffer.Pitch);
        voice.Pitch = buffer.Pitch;
        mixer.Update(std::vector<AudioVoice>{voice});
        const auto out = Render(mixer, 4);
        for (size_t i = 0; i < 4; ++i) {
            EXPECT_NEAR(out[i * 2], buffer.Positions[i] / 32.0f, 1e-6f) << "frame " << i;
        }
    }
}

TEST(VoiceMixer, GainChangesRampOverOneBufferAndStoppedVoicesFadeOut) {
    const AudioClip clip("dc", 100, 1, std::vector<float>(1000, 1.0f));
    VoiceMixer mixer(100);
    mixer.Update(std::vector<AudioVoice>{MakeVoice(7, clip, 0.0f)});
    EXPECT_EQ(Render(mixer, 2), std::vector<float>(4, 0.0f));

    mixer.Update(std::vector<AudioVoice>{MakeVoice(7, clip, 1.0f)});
    auto out = Render(mixer, 4);
    EXPECT_NEAR(out[0], 0.25f, 1e-6f);
    EXPECT_NEAR(out[2], 0.5f, 1e-6f);
    EXPECT_NEAR(out[6], 1.0f, 1e-6f);
    EXPECT_EQ(Render(mixer, 1), std::vector<float>(2, 1.0f));

    mixer.Update({});
    EXPECT_EQ(mixer.SoundingCount(), 0u);
    out = Render(mixer, 2);
    EXPECT_NEAR(out[0], 0.5f, 1e-6f);
    EXPECT_NEAR(out[2], 0.0f, 1e-6f);
    EXPECT_EQ(Render(mixer, 2), std::vector<float>(4, 0.0f));

    // The same id again after it left is a new sound, from its start offset.
    AudioVoice again = MakeVoice(7, clip, 1.0f);
    again.StartSeconds = 9.99;
    mixer.Update(std::vector<AudioVoice>{again});
    out = Render(mixer, 2);
    EXPECT_NEAR(out[0], 1.0f, 1e-6f);
    EXPECT_NEAR(out[2], 0.0f, 1e-4f);  // the last frame was reached
}

// SDL's "disk" driver plays into a file of raw output samples: what the device mixed is read back.
TEST(SdlAudioDevice, MixesTheSubmittedVoicesIntoTheOutput) {
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("quellar-audio-out-" + std::to_string(::getpid()) + ".raw");
    std::filesystem::remove(file);
    ::setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "disk");
    std::unique_ptr<SdlAudioDevice> device;
    try {
        device = SdlAudioDevice::Open();
    } catch (const AudioDeviceError& error) {
        SDL_SetHint(SDL_HINT_AUDIODRIVER, nullptr);
        GTEST_SKIP() << "no audio output to test with: " << error.what();
    }
    EXPECT_GT(device->SampleRate(), 0);
    // A looped constant: whatever the rates, every mixed frame of it is 0.25 on both channels.
    const AudioClip clip("dc", 8000, 1, std::vector<float>(800, 0.25f));
    const AudioVoice voices[] = {MakeVoice(1, clip, 1.0f, true)};
    std::error_code error;
    const auto bytesSoFar = [&] {
        const auto size = std::filesystem::file_size(file, error);
        return error ? std::uintmax_t{0} : size;
    };
    const std::uintmax_t before = bytesSoFar();
    device->Submit(voices, 0.0);
    // Until a few buffers after the hand-over are out (the driver writes at the pace of real playback).
    const std::uintmax_t wanted = before + 4 * 1024 * 2 * sizeof(float);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (bytesSoFar() < wanted && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    device.reset();
    SDL_SetHint(SDL_HINT_AUDIODRIVER, nullptr);
    ::unsetenv("SDL_DISKAUDIOFILE");

    std::ifstream in(file, std::ios::binary);
    std::vector<float> samples;
    float sample = 0;
    while (in.read(reinterpret_cast<char*>(&sample), sizeof sample)) {
        samples.push_back(sample);
    }
    std::filesystem::remove(file);
    ASSERT_FALSE(samples.empty()) << "the device wrote nothing";
    ASSERT_EQ(samples.size() % 2, 0u);
    // Silence until the voices arrived, then the voice without a gap: never anything else.
    size_t voiced = 0;
    for (size_t i = 0; i < samples.size(); i += 2) {
        ASSERT_EQ(samples[i], samples[i + 1]) << "frame " << i / 2;
        ASSERT_EQ(samples[i], voiced > 0            ? 0.25f
                              : samples[i] == 0.25f ? 0.25f
                                                    : 0.0f)
            << "frame " << i / 2 << ", " << voiced << " frames into the voice";
        voiced += samples[i] == 0.25f ? 1 : 0;
    }
    EXPECT_GE(voiced, 1024u) << "of " << samples.size() / 2 << " frames";
    EXPECT_EQ(samples[samples.size() - 2], 0.25f);  // it still played when the device closed
}

}  // namespace
}  // namespace engine
