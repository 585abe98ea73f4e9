// WAV decoding (by SDL) and encoding for sound clips.
#include "engine/audio/AudioClip.h"

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>

namespace engine {
namespace {

// Checked by ParseWav only; the constructor accepts any positive rate.
constexpr int MaxSampleRate = 384000;
constexpr uint16_t FormatPcm = 1;

// Writes the low byte first, as RIFF requires, and ignores the bits above 16: 0xAC44 becomes 44
// AC.
void WriteU16(std::vector<uint8_t>& out, uint32_t value) {
    out.push_back(static_cast<uint8_t>(value & 0xFF));
    out.push_back(static_cast<uint8_t>((value >> 8) & 0xFF));
}

// The low half goes first, so 48000 (0x0000BB80) becomes 80 BB 00 00.
void WriteU32(std::vector<uint8_t>& out, uint32_t value) {
    WriteU16(out, value & 0xFFFF);
    WriteU16(out, value >> 16);
}

// `tag` must have at least four characters; its terminator is not written.
void WriteTag(std::vector<uint8_t>& out, const char* tag) {
    out.insert(out.end(), tag, tag + 4);
}

}  // namespace

AudioClip::AudioClip(std::string name, int sampleRate, int channels, std::vector<float> samples)
    : m_name(std::move(name)) {
    // The channel test comes before the remainder, so a channel count of 0 never reaches the
    // division. Five stereo samples are refused for their half frame, while an empty list is
    // accepted and gives a clip of zero frames.
    if (sampleRate <= 0 || (channels != 1 && channels != 2) ||
        samples.size() % static_cast<size_t>(channels)) {
        throw std::invalid_argument(
            fmt::format("AudioClip '{}': {} Hz, {} channels and {} samples do not make a clip", m_name,
                        sampleRate, channels, samples.size()));
    }
    // Filled while still mutable, then stored as a pointer to const, so the samples no longer
    // change once the clip shares them.
    auto data = std::make_shared<AudioClipData>();
    data->SampleRate = sampleRate;
    data->Channels = channels;
    data->Samples = std::move(samples);
    m_data = std::move(data);
}

std::unique_ptr<AudioClip> AudioClip::ParseWav(std::span<const uint8_t> bytes, std::string name,
                                               const std::string& sourceName) {
    auto fail = [&](const std::string& what) -> AudioClipError { return AudioClipError(sourceName, what); };
    if (bytes.empty()) {
        throw fail("empty (a WAV file expected)");
    }
    // SDL takes the size as an int, so a larger buffer would not survive the cast below.
    if (bytes.size() > static_cast<size_t>(std::numeric_limits<int>::max())) {
        throw fail(fmt::format("{} bytes is too large for a sound file", bytes.size()));
    }
    // SDL decodes every encoding it knows (integer PCM of 8 to 32 bits, float, ADPCM, A-law, mu-law) into
    // samples of one of its formats. A file cut short is refused rather than played in part; the size in
    // the RIFF header is not trusted.
    SDL_SetHint(SDL_HINT_WAVE_TRUNCATION, "strict");
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (stream == nullptr) {
        throw fail(fmt::format("cannot be read: {}", SDL_GetError()));
    }
    SDL_AudioSpec spec{};
    Uint8* decoded = nullptr;
    Uint32 length = 0;
    // The 1 makes SDL close the stream whether or not decoding succeeds, so no path here has to.
    if (SDL_LoadWAV_RW(stream, 1, &spec, &decoded, &length) == nullptr) {
        throw fail(fmt::format("cannot be decoded as a WAV file: {}", SDL_GetError()));
    }
    // Takes ownership at once, so the buffer is freed by each of the throws below as well.
    const std::unique_ptr<Uint8, void (*)(Uint8*)> owned(decoded, SDL_FreeWAV);
    if (spec.channels != 1 && spec.channels != 2) {
        throw fail(fmt::format("{} channels (1 or 2 expected)", spec.channels));
    }
    if (spec.freq <= 0 || spec.freq > MaxSampleRate) {
        throw fail(fmt::format("sample rate {} Hz (1 to {} expected)", spec.freq, MaxSampleRate));
    }

    // To float samples at the same rate and channels, with SDL's converter.
    SDL_AudioCVT convert;
    // Channels and rate are the same on both sides, so only the sample format changes. A negative
    // result is an error; zero means the samples already are floats.
    if (SDL_BuildAudioCVT(&convert, spec.format, spec.channels, spec.freq, AUDIO_F32SYS, spec.channels,
                          spec.freq) < 0) {
        throw fail(fmt::format("samples cannot be converted: {}", SDL_GetError()));
    }
    // SDL converts in place, so the buffer must hold the result as well as the input: 1000 bytes
    // of 16-bit samples become 2000 bytes of floats.
    std::vector<Uint8> work(static_cast<size_t>(length) * static_cast<size_t>(std::max(convert.len_mult, 1)));
    std::copy_n(decoded, length, work.begin());
    convert.buf = work.data();
    convert.len = static_cast<int>(length);
    if (convert.needed && SDL_ConvertAudio(&convert) != 0) {
        throw fail(fmt::format("samples cannot be converted: {}", SDL_GetError()));
    }
    // len_cvt is set by the conversion, so without one the decoded length is the size to use.
    const size_t converted = convert.needed ? static_cast<size_t>(convert.len_cvt) : length;
    std::vector<float> samples(converted / sizeof(float));
    std::memcpy(samples.data(), work.data(), samples.size() * sizeof(float));
    return std::make_unique<AudioClip>(std::move(name), spec.freq, spec.channels, std::move(samples));
}

std::unique_ptr<AudioClip> AudioClip::LoadWav(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw AudioClipError(path.string(), "cannot be opened");
    }
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    if (file.bad()) {
        throw AudioClipError(path.string(), "cannot be read");
    }
    return ParseWav(bytes, path.stem().string(), path.string());
}

// Writes a 44-byte header and then two bytes per sample. 100 stereo frames are 200 samples and 400
// data bytes, which makes a file of 444 bytes.
std::vector<uint8_t> AudioClip::EncodeWav16() const {
    const auto& samples = m_data->Samples;
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    const auto channels = static_cast<uint32_t>(m_data->Channels);
    const auto rate = static_cast<uint32_t>(m_data->SampleRate);
    std::vector<uint8_t> out;
    out.reserve(44 + dataBytes);
    WriteTag(out, "RIFF");
    // The RIFF size leaves out the tag and the size field themselves, 8 bytes of the 44.
    WriteU32(out, 36 + dataBytes);
    WriteTag(out, "WAVE");
    WriteTag(out, "fmt ");
    WriteU32(out, 16);
    WriteU16(out, FormatPcm);
    WriteU16(out, channels);
    WriteU32(out, rate);
    // Bytes per second, then bytes per frame: 44100 Hz stereo gives 176400 and 4.
    WriteU32(out, rate * channels * 2);
    WriteU16(out, channels * 2);
    WriteU16(out, 16);
    WriteTag(out, "data");
    WriteU32(out, dataBytes);
    for (const float sample : samples) {
        const float clamped = std::clamp(sample, -1.0f, 1.0f);
        // Scaling by 32768 maps -1 to the lowest 16-bit value exactly, but +1 would land on 32768,
        // one too many, and is held at 32767. A sample of 0.5 becomes 16384.
        const auto value = static_cast<int16_t>(std::lround(std::min(clamped * 32768.0f, 32767.0f)));
        WriteU16(out, static_cast<uint16_t>(value));
    }
    return out;
}

}  // namespace engine
