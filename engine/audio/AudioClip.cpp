// WAV decoding and encoding for sound clips.
#include "engine/audio/AudioClip.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <optional>

namespace engine {
namespace {

constexpr int MaxSampleRate = 384000;
constexpr uint16_t FormatPcm = 1;
constexpr uint16_t FormatExtensible = 0xFFFE;

uint16_t ReadU16(std::span<const uint8_t> bytes, size_t at) {
    return static_cast<uint16_t>(bytes[at] | (bytes[at + 1] << 8));
}

uint32_t ReadU32(std::span<const uint8_t> bytes, size_t at) {
    return static_cast<uint32_t>(bytes[at]) | (static_cast<uint32_t>(bytes[at + 1]) << 8) |
           (static_cast<uint32_t>(bytes[at + 2]) << 16) | (static_cast<uint32_t>(bytes[at + 3]) << 24);
}

bool HasTag(std::span<const uint8_t> bytes, size_t at, const char* tag) {
    return std::equal(tag, tag + 4, bytes.begin() + static_cast<std::ptrdiff_t>(at));
}

// A chunk id as text, with anything unprintable escaped, for error messages.
std::string TagText(std::span<const uint8_t> bytes, size_t at) {
    std::string text;
    for (size_t i = at; i < at + 4; ++i) {
        const uint8_t c = bytes[i];
        text += (c >= 0x20 && c < 0x7F) ? std::string(1, static_cast<char>(c)) : fmt::format("\\x{:02x}", c);
    }
    return text;
}

void WriteU16(std::vector<uint8_t>& out, uint32_t value) {
    out.push_back(static_cast<uint8_t>(value & 0xFF));
    out.push_back(static_cast<uint8_t>((value >> 8) & 0xFF));
}

void WriteU32(std::vector<uint8_t>& out, uint32_t value) {
    WriteU16(out, value & 0xFFFF);
    WriteU16(out, value >> 16);
}

void WriteTag(std::vector<uint8_t>& out, const char* tag) {
    out.insert(out.end(), tag, tag + 4);
}

}  // namespace

AudioClip::AudioClip(std::string name, int sampleRate, int channels, std::vector<float> samples)
    : m_name(std::move(name)) {
    if (sampleRate <= 0 || (channels != 1 && channels != 2) ||
        samples.size() % static_cast<size_t>(channels)) {
        throw std::invalid_argument(
            fmt::format("AudioClip '{}': {} Hz, {} channels and {} samples do not make a clip", m_name,
                        sampleRate, channels, samples.size()));
    }
    auto data = std::make_shared<AudioClipData>();
    data->SampleRate = sampleRate;
    data->Channels = channels;
    data->Samples = std::move(samples);
    m_data = std::move(data);
}

std::unique_ptr<AudioClip> AudioClip::ParseWav(std::span<const uint8_t> bytes, std::string name,
                                               const std::string& sourceName) {
    auto fail = [&](const std::string& what) -> AudioClipError { return AudioClipError(sourceName, what); };
    if (bytes.size() < 12) {
        throw fail(fmt::format("too short for a RIFF header (12 bytes expected, {} found)", bytes.size()));
    }
    if (!HasTag(bytes, 0, "RIFF")) {
        throw fail("not a RIFF file ('RIFF' expected at byte 0)");
    }
    if (!HasTag(bytes, 8, "WAVE")) {
        throw fail("not a WAVE file ('WAVE' expected at byte 8)");
    }

    std::optional<std::span<const uint8_t>> format;
    std::optional<std::span<const uint8_t>> data;
    size_t at = 12;
    while (at < bytes.size() && !(format && data)) {
        if (bytes.size() - at < 8) {
            throw fail(
                fmt::format("chunk header at byte {} is cut short ({} of 8 bytes)", at, bytes.size() - at));
        }
        const uint32_t size = ReadU32(bytes, at + 4);
        const size_t remaining = bytes.size() - at - 8;
        if (size > remaining) {
            throw fail(fmt::format("chunk '{}' at byte {} declares {} bytes but only {} remain",
                                   TagText(bytes, at), at, size, remaining));
        }
        const auto body = bytes.subspan(at + 8, size);
        if (HasTag(bytes, at, "fmt ") && !format) {
            format = body;
        } else if (HasTag(bytes, at, "data") && !data) {
            data = body;
        }
        at += 8 + size + (size & 1u);  // chunks are padded to an even length
    }
    if (!format) {
        throw fail("no 'fmt ' chunk");
    }
    if (!data) {
        throw fail("no 'data' chunk");
    }
    if (format->size() < 16) {
        throw fail(fmt::format("'fmt ' chunk is {} bytes (at least 16 expected)", format->size()));
    }

    uint16_t formatTag = ReadU16(*format, 0);
    const uint16_t channels = ReadU16(*format, 2);
    const uint32_t sampleRate = ReadU32(*format, 4);
    const uint16_t blockAlign = ReadU16(*format, 12);
    const uint16_t bitsPerSample = ReadU16(*format, 14);
    if (formatTag == FormatExtensible && format->size() >= 26) {
        formatTag = ReadU16(*format, 24);  // the first two bytes of the sub-format identifier
    }
    if (formatTag != FormatPcm) {
        throw fail(fmt::format("format tag {} is not supported (1, integer PCM, expected)", formatTag));
    }
    if (channels != 1 && channels != 2) {
        throw fail(fmt::format("{} channels (1 or 2 expected)", channels));
    }
    if (bitsPerSample != 8 && bitsPerSample != 16) {
        throw fail(fmt::format("{} bits per sample (8 or 16 expected)", bitsPerSample));
    }
    if (sampleRate == 0 || sampleRate > MaxSampleRate) {
        throw fail(fmt::format("sample rate {} Hz (1 to {} expected)", sampleRate, MaxSampleRate));
    }
    const size_t frameBytes = static_cast<size_t>(channels) * bitsPerSample / 8;
    if (blockAlign != frameBytes) {
        throw fail(fmt::format("block align {} ({} expected for {} channels of {} bits)", blockAlign,
                               frameBytes, channels, bitsPerSample));
    }
    if (data->size() % frameBytes != 0) {
        throw fail(fmt::format("'data' chunk of {} bytes is not a whole number of {}-byte frames",
                               data->size(), frameBytes));
    }

    std::vector<float> samples;
    if (bitsPerSample == 8) {
        samples.reserve(data->size());
        for (const uint8_t byte : *data) {
            samples.push_back((static_cast<float>(byte) - 128.0f) / 128.0f);
        }
    } else {
        samples.reserve(data->size() / 2);
        for (size_t i = 0; i < data->size(); i += 2) {
            samples.push_back(static_cast<float>(static_cast<int16_t>(ReadU16(*data, i))) / 32768.0f);
        }
    }
    return std::make_unique<AudioClip>(std::move(name), static_cast<int>(sampleRate), channels,
                                       std::move(samples));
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

std::vector<uint8_t> AudioClip::EncodeWav16() const {
    const auto& samples = m_data->Samples;
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    const auto channels = static_cast<uint32_t>(m_data->Channels);
    const auto rate = static_cast<uint32_t>(m_data->SampleRate);
    std::vector<uint8_t> out;
    out.reserve(44 + dataBytes);
    WriteTag(out, "RIFF");
    WriteU32(out, 36 + dataBytes);
    WriteTag(out, "WAVE");
    WriteTag(out, "fmt ");
    WriteU32(out, 16);
    WriteU16(out, FormatPcm);
    WriteU16(out, channels);
    WriteU32(out, rate);
    WriteU32(out, rate * channels * 2);
    WriteU16(out, channels * 2);
    WriteU16(out, 16);
    WriteTag(out, "data");
    WriteU32(out, dataBytes);
    for (const float sample : samples) {
        const float clamped = std::clamp(sample, -1.0f, 1.0f);
        const auto value = static_cast<int16_t>(std::lround(std::min(clamped * 32768.0f, 32767.0f)));
        WriteU16(out, static_cast<uint16_t>(value));
    }
    return out;
}

}  // namespace engine
