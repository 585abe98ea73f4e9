// A sound clip: PCM samples decoded from a WAV file, shared read-only with the audio thread.
#pragma once

#include "engine/data/Asset.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {

/// A malformed or unsupported sound file; `what()` is "file: message".
class AudioClipError : public std::runtime_error {
public:
    AudioClipError(std::string file, std::string message)
        : std::runtime_error(file + ": " + message), m_file(std::move(file)), m_message(std::move(message)) {}

    const std::string& File() const { return m_file; }
    /// What was wrong, or what was expected, without the file.
    const std::string& Message() const { return m_message; }

private:
    std::string m_file;
    std::string m_message;
};

/// Decoded samples of a clip, immutable once built. Interleaved floats in [-1, 1], at the clip's own rate.
struct AudioClipData {
    int SampleRate = 0;
    /// 1 (mono) or 2 (stereo, left first).
    int Channels = 0;
    std::vector<float> Samples;

    int64_t FrameCount() const { return Channels > 0 ? static_cast<int64_t>(Samples.size()) / Channels : 0; }
};

/// A named clip. Sources refer to it through `Ref<AudioClip>`; its owner (the asset database, which loads
/// ".wav" files as clips once `RegisterAudioClipLoader` ran, or a test) keeps it.
class AudioClip final : public Asset {
public:
    /// Builds a clip from samples already decoded; `samples` are interleaved per `channels`.
    AudioClip(std::string name, int sampleRate, int channels, std::vector<float> samples);

    /// Decodes a RIFF/WAVE file, mono or stereo, with SDL's loader: integer PCM of 8 to 32 bits, float,
    /// IMA and MS ADPCM, A-law and mu-law. A file cut short is refused. `sourceName` (usually the path)
    /// names the file in errors, followed by SDL's reason. Throws `AudioClipError`.
    static std::unique_ptr<AudioClip> ParseWav(std::span<const uint8_t> bytes, std::string name,
                                               const std::string& sourceName);
    /// Reads and decodes a WAV file; the clip is named after the file's stem. Throws `AudioClipError`.
    static std::unique_ptr<AudioClip> LoadWav(const std::filesystem::path& path);

    /// Encodes as a 16-bit PCM WAV file (samples clamped to [-1, 1]).
    std::vector<uint8_t> EncodeWav16() const;

    const std::string& Name() const { return m_name; }
    int SampleRate() const { return m_data->SampleRate; }
    int Channels() const { return m_data->Channels; }
    int64_t FrameCount() const { return m_data->FrameCount(); }
    /// Length in seconds at pitch 1.
    double Length() const { return static_cast<double>(FrameCount()) / m_data->SampleRate; }

    /// The samples, shared with the audio thread, which may still be mixing them after the clip is gone.
    const std::shared_ptr<const AudioClipData>& Data() const { return m_data; }

private:
    std::string m_name;
    // Shared, not owned: a device's mixing thread keeps playing from it while the main thread drops the clip.
    std::shared_ptr<const AudioClipData> m_data;
};

}  // namespace engine
