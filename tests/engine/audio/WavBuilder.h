// Builds WAV files byte by byte for tests, including broken ones.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine::testing {

/// Little-endian byte writer with RIFF chunk helpers.
class WavBuilder {
public:
    WavBuilder& Bytes(const std::string& text) {
        m_bytes.insert(m_bytes.end(), text.begin(), text.end());
        return *this;
    }
    WavBuilder& U8(uint8_t value) {
        m_bytes.push_back(value);
        return *this;
    }
    WavBuilder& U16(uint32_t value) {
        return U8(static_cast<uint8_t>(value & 0xFF)).U8(static_cast<uint8_t>(value >> 8));
    }
    WavBuilder& U32(uint32_t value) { return U16(value & 0xFFFF).U16(value >> 16); }
    WavBuilder& I16(int16_t value) { return U16(static_cast<uint16_t>(value)); }
    /// "RIFF", a size (the rest of the file once `Finish` runs), "WAVE".
    WavBuilder& Header() { return Bytes("RIFF").U32(0).Bytes("WAVE"); }
    /// A plain 16-byte PCM format chunk.
    WavBuilder& Format(uint32_t tag, uint32_t channels, uint32_t rate, uint32_t bits) {
        const uint32_t block = channels * bits / 8;
        return Bytes("fmt ").U32(16).U16(tag).U16(channels).U32(rate).U32(rate * block).U16(block).U16(bits);
    }
    /// A chunk header with a size; the body follows with the other calls.
    WavBuilder& Chunk(const std::string& id, uint32_t size) { return Bytes(id).U32(size); }

    /// The bytes, with the RIFF size filled in when there is room for it.
    std::vector<uint8_t> Finish() const {
        std::vector<uint8_t> out = m_bytes;
        if (out.size() >= 8) {
            const auto size = static_cast<uint32_t>(out.size() - 8);
            for (int i = 0; i < 4; ++i) {
                out[4 + static_cast<size_t>(i)] = static_cast<uint8_t>(size >> (8 * i));
            }
        }
        return out;
    }

private:
    std::vector<uint8_t> m_bytes;
};

}  // namespace engine::testing
