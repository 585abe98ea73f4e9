// Decoding WAV files into clips, the errors of broken ones, and encoding back.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/ContentFolder.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioRegistration.h"
#include "engine/audio/WavBuilder.h"
#include "engine/data/ContentError.h"

namespace engine {
namespace {

using testing::WavBuilder;

// Feeds WAV data to the clip decoder, from bytes built in memory, from files on disk and from
// assets loaded by address. Two tables drive the parser tests: one pairs a sound with the rate,
// channels and samples it must decode to, the other pairs a broken file with text its error must
// contain. The later tests encode clips and read them back through a path or an address. A
// decoding fault arrives as AudioClipError from the clip itself and as ContentError from the asset
// database.
struct DecodeCase {
    const char* Name;
    std::vector<uint8_t> Bytes;
    int Rate;
    int Channels;
    // Interleaved, one value per channel in each frame: the 16-bit stereo case lists frame 0 as
    // 0.25 and -0.25, then frame 1.
    std::vector<float> Samples;
};

TEST(AudioClipWav, DecodesPcmOfEachSupportedShape) {
    // Integer samples are divided by half their range, and 8-bit ones are unsigned around 128:
    // byte 0 gives (0 - 128) / 128 = -1 and byte 255 gives 127/128. The 24-bit samples are written
    // low bytes first, so U16(0) and U8(0x40) make 0x400000, which over 0x800000 is 0.5. A chunk
    // of odd size is followed by a pad byte that its size leaves out, so the 8-bit case declares
    // three bytes, writes four and expects three samples.
    const DecodeCase cases[] = {
        {"8-bit mono",
         WavBuilder().Header().Format(1, 1, 8000, 8).Chunk("data", 3).U8(0).U8(128).U8(255).U8(0).Finish(),
         8000,
         1,
         {-1.0f, 0.0f, 127.0f / 128.0f}},
        {"16-bit mono",
         WavBuilder().Header().Format(1, 1, 22050, 16).Chunk("data", 4).I16(-32768).I16(16384).Finish(),
         22050,
         1,
         {-1.0f, 0.5f}},
        {"16-bit stereo",
         WavBuilder()
             .Header()
             .Format(1, 2, 44100, 16)
             .Chunk("data", 8)
             .I16(8192)
             .I16(-8192)
             .I16(32767)
             .I16(0)
             .Finish(),
         44100,
         2,
         {0.25f, -0.25f, 32767.0f / 32768.0f, 0.0f}},
        {"extensible PCM",
         WavBuilder()
             .Header()
             .Chunk("fmt ", 40)
             .U16(0xFFFE)
             .U16(1)
             .U32(48000)
             .U32(96000)
             .U16(2)
             .U16(16)
             .U16(22)
             .U16(16)
             .U32(4)
             .U16(1)
             .U16(0)
             .U32(0x00100000)
             .U32(0xAA000080)
             .U32(0x719B3800)
             .Chunk("data", 2)
             .I16(-16384)
             .Finish(),
         48000,
         1,
         {-0.5f}},
        {"other chunks around, odd sizes padded",
         WavBuilder()
             .Header()
             .Chunk("LIST", 3)
             .U8(1)
             .U8(2)
             .U8(3)
             .U8(0)
             .Format(1, 1, 11025, 16)
             .Chunk("LIST", 1)
             .U8(9)
             .U8(0)
             .Chunk("data", 2)
             .I16(16384)
             .Finish(),
         11025,
         1,
         {0.5f}},
        {"32-bit float",
         WavBuilder()
             .Header()
             .Format(3, 2, 44100, 32)
             .Chunk("data", 8)
             .U32(0x3F000000)
             .U32(0xBE800000)
             .Finish(),
         44100,
         2,
         {0.5f, -0.25f}},
        {"24-bit",
         WavBuilder()
             .Header()
             .Format(1, 1, 8000, 24)
             .Chunk("data", 6)
             .U16(0)
             .U8(0x40)
             .U16(0)
             .U8(0xC0)
             .Finish(),
         8000,
         1,
         {0.5f, -0.5f}},
        {"32-bit integer",
         WavBuilder().Header().Format(1, 1, 8000, 32).Chunk("data", 4).U32(0xC0000000).Finish(),
         8000,
         1,
         {-0.5f}},
        {"mu-law (silence, the loudest positive and negative codes)",
         WavBuilder()
             .Header()
             .Format(7, 1, 8000, 8)
             .Chunk("data", 3)
             .U8(0xFF)
             .U8(0x80)
             .U8(0x00)
             .U8(0)
             .Finish(),
         8000,
         1,
         {0.0f, 32124.0f / 32768.0f, -32124.0f / 32768.0f}},
    };
    for (const DecodeCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // The second argument becomes the clip's name; the third is the label that errors start
        // with, and no such file needs to exist.
        const auto clip = AudioClip::ParseWav(c.Bytes, "blip", "blip.wav");
        EXPECT_EQ(clip->Name(), "blip");
        EXPECT_EQ(clip->SampleRate(), c.Rate);
        EXPECT_EQ(clip->Channels(), c.Channels);
        // Fatal on a mismatch, because the loop below indexes the decoded samples by the expected
        // count.
        ASSERT_EQ(clip->Data()->Samples.size(), c.Samples.size());
        for (size_t i = 0; i < c.Samples.size(); ++i) {
            // Integer samples of 8 and 16 bits convert exactly; wider ones to within a float's precision.
            EXPECT_NEAR(clip->Data()->Samples[i], c.Samples[i], 2e-7f) << "sample " << i;
        }
        // Length counts frames, not samples: the 16-bit stereo case has 4 samples in 2 channels,
        // so 2 frames, lasting 2/44100 s.
        EXPECT_DOUBLE_EQ(clip->Length(),
                         static_cast<double>(c.Samples.size() / static_cast<size_t>(c.Channels)) / c.Rate);
    }
}

struct MalformedCase {
    const char* Name;
    std::vector<uint8_t> Bytes;
    // Looked for anywhere in the error text, so a case may give only the part it cares about; the
    // unknown encoding gives just the shared prefix.
    std::string Message;
};

// Each case breaks one thing in an otherwise plausible file. In "half a frame" the 6 data bytes
// are one and a half stereo frames of 4 bytes, and in "data cut short" the chunk declares 100
// bytes but 4 follow.
TEST(AudioClipWav, RefusesMalformedFilesNamingTheFileAndTheFault) {
    // Each call starts a new builder that already holds the header and a valid format chunk, so
    // cases can append their own fault without affecting one another.
    const auto pcm16 = [] { return WavBuilder().Header().Format(1, 1, 8000, 16); };
    // Starts the messages for faults met while decoding. Empty input and an unsupported channel
    // count are reported in words of their own, without it.
    const std::string undecodable = "cannot be decoded as a WAV file: ";
    const MalformedCase cases[] = {
        {"empty", {}, "empty (a WAV file expected)"},
        {"too short", WavBuilder().Bytes("RIFF").Finish(), undecodable + "Could not read RIFF header"},
        {"not RIFF", WavBuilder().Bytes("RIFX").U32(4).Bytes("WAVE").Finish(),
         undecodable + "Could not find RIFF or WAVE identifiers"},
        {"not WAVE", WavBuilder().Bytes("RIFF").U32(4).Bytes("AVI ").Finish(),
         undecodable + "RIFF form type is not WAVE"},
        {"no fmt", WavBuilder().Header().Chunk("data", 2).I16(0).Finish(), undecodable + "Missing fmt chunk"},
        {"no data", pcm16().Finish(), undecodable + "Missing data chunk"},
        {"data before fmt", WavBuilder().Header().Chunk("data", 2).I16(0).Format(1, 1, 8000, 16).Finish(),
         undecodable + "fmt chunk after data chunk"},
        {"fmt too short", WavBuilder().Header().Chunk("fmt ", 4).U16(1).U16(1).Chunk("data", 0).Finish(),
         undecodable + "Invalid WAVE fmt chunk length (too small)"},
        {"unknown encoding", WavBuilder().Header().Format(0x55, 1, 8000, 16).Chunk("data", 2).I16(0).Finish(),
         undecodable},
        {"three channels",
         WavBuilder().Header().Format(1, 3, 8000, 16).Chunk("data", 6).U16(0).U16(0).U16(0).Finish(),
         "3 channels (1 or 2 expected)"},
        {"zero rate", WavBuilder().Header().Format(1, 1, 0, 16).Chunk("data", 2).I16(0).Finish(),
         undecodable + "Invalid sample rate"},
        {"data cut short", pcm16().Chunk("data", 100).I16(0).I16(0).Finish(),
         undecodable + "Could not read data of WAVE data chunk"},
        {"half a frame",
         WavBuilder().Header().Format(1, 2, 8000, 16).Chunk("data", 6).U16(0).U16(0).U16(0).Finish(),
         undecodable + "Truncated data chunk"},
        {"chunk header cut short", pcm16().Bytes("da").Finish(), undecodable + "Missing data chunk"},
    };
    for (const MalformedCase& c : cases) {
        SCOPED_TRACE(c.Name);
        try {
            AudioClip::ParseWav(c.Bytes, "bad", "sounds/bad.wav");
            // Reached only when nothing was thrown; an exception of another type passes the catch
            // below and fails the test as well.
            ADD_FAILURE() << "accepted";
        } catch (const AudioClipError& error) {
            const std::string message = error.what();
            // With a start position of 0, rfind can match only at the very beginning, so this
            // tests for a prefix.
            EXPECT_EQ(message.rfind("sounds/bad.wav: ", 0), 0u) << message;
            EXPECT_NE(message.find(c.Message), std::string::npos) << message;
        }
    }
}

// Six interleaved samples in two channels make three frames. Writing them as 16-bit and reading
// them back must return the same floats, apart from the one outside the range.
TEST(AudioClipWav, EncodesSixteenBitAndLoadsFromFileUnderTheFileStem) {
    const AudioClip original("tone", 16000, 2, {0.0f, 0.5f, -0.5f, 1.5f, -1.0f, 0.25f});
    // The process id keeps test processes that run at the same time out of each other's folder.
    const auto dir = std::filesystem::temp_directory_path() / ("quellar-audio-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const auto path = dir / "tone.wav";
    {
        const auto bytes = original.EncodeWav16();
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before LoadWav opens the file.
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    const auto loaded = AudioClip::LoadWav(path);
    EXPECT_EQ(loaded->Name(), "tone");
    EXPECT_EQ(loaded->SampleRate(), 16000);
    EXPECT_EQ(loaded->Channels(), 2);
    ASSERT_EQ(loaded->FrameCount(), 3);
    // The comparison can be exact because these values are whole steps of 1/32768: 0.25 is stored
    // as 8192 and -1.0 as -32768. The largest 16-bit value is 32767, so full positive scale comes
    // back slightly below 1.
    const std::vector<float> expected = {0.0f, 0.5f, -0.5f, 32767.0f / 32768.0f, -1.0f, 0.25f};  // 1.5 clamps
    EXPECT_EQ(loaded->Data()->Samples, expected);

    // Removing the folder also sets up the next check, which loads the same path once the file is
    // gone.
    std::filesystem::remove_all(dir);
    try {
        AudioClip::LoadWav(path);
        ADD_FAILURE() << "loaded a missing file";
    } catch (const AudioClipError& error) {
        EXPECT_EQ(std::string(error.what()), path.string() + ": cannot be opened");
    }
}

TEST(AudioClipAsset, WavFilesLoadByAddressAndBrokenOnesAreContentErrors) {
    testing::ContentFolder content;
    const auto good = AudioClip("moo", 8000, 1, {0.5f, -0.5f}).EncodeWav16();
    // Built from an iterator pair because the encoded bytes contain zeros, at which a C string
    // would end. The broken file holds just four bytes, too few for the RIFF header.
    content.Write("sounds/moo.wav", std::string(good.begin(), good.end())).Write("sounds/broken.wav", "RIFF");
    AssetDatabase assets(content.Root());
    // Has to come before the first Load, since this is what teaches the database to turn WAV files
    // into clips.
    RegisterAudioClipLoader(assets);

    AudioClip& clip = assets.Load<AudioClip>("sounds/moo");
    EXPECT_EQ(clip.Address(), "sounds/moo");
    EXPECT_EQ(clip.Name(), "moo");
    EXPECT_EQ(clip.FrameCount(), 2);
    try {
        assets.Load("sounds/broken");
        ADD_FAILURE() << "loaded a broken clip";
    } catch (const ContentError& error) {
        // ContentError keeps the file apart from the message, so the text has no leading path,
        // unlike that of AudioClipError.
        EXPECT_EQ(error.File(), content.Path("sounds/broken.wav"));
        EXPECT_EQ(error.Message(), "cannot be decoded as a WAV file: Could not read RIFF header");
    }
}

TEST(AudioClipAsset, EveryBundledSoundDecodes) {
    const std::filesystem::path folder = std::filesystem::path(QUELLAR_SOURCE_DIR) / "content" / "sounds";
    ASSERT_TRUE(std::filesystem::is_directory(folder)) << folder;
    // Without this flag a folder with no WAV files would pass, as the loop would check nothing.
    bool any = false;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        // Other files in the folder are skipped. The comparison is case-sensitive and subfolders
        // are not entered.
        if (entry.path().extension() != ".wav") {
            continue;
        }
        any = true;
        SCOPED_TRACE(entry.path().string());
        const auto clip = AudioClip::LoadWav(entry.path());
        EXPECT_GT(clip->Length(), 0.0);
    }
    EXPECT_TRUE(any);
}

}  // namespace
}  // namespace engine
