// The file store: paths, round trips, missing and broken files, and writes that fail half-way.
#include "framework/Saves/GameSave.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/platform/DataFolder.h"
#include "framework/Saves/IGameSave.h"

namespace Corvane::savetests {

// Element type of the profile's list, there to prove that nested records survive a round trip.
struct Slot {
    std::string Item;
    int Count = 0;

    // The strings are the keys used in the file, and each field is passed by reference, so one
    // function can serve both writing and reading.
    template <class V>
    void VisitFields(V& v) {
        v("Item", Item);
        v("Count", Count);
    }
    // Compares both fields; the round-trip test needs it to compare whole vectors of slots.
    bool operator==(const Slot&) const = default;
};

// Covers the kinds of field the store must handle: integer, float, string, a list of records and a
// map. The defaults matter as well, because tests set other values to tell a loaded record from a
// fresh one.
struct Profile : IGameSave {
    int Level = 1;
    float Volume = 0.5f;
    std::string Name;
    std::vector<Slot> Slots;
    std::map<std::string, int> Counters;

    template <class V>
    void VisitFields(V& v) {
        // The base visits its own fields first; an override that skipped this call would leave
        // them out of the record.
        IGameSave::VisitFields(v);
        v("Level", Level);
        v("Volume", Volume);
        v("Name", Name);
        v("Slots", Slots);
        v("Counters", Counters);
    }
};

// Neither this nested record nor `other::Data` derives from `IGameSave`, so the tests also show
// that the store accepts plain types with a `VisitFields`.
struct Outer {
    /// A nested record: its file is named after its own name only.
    struct Data {
        int Launches = 0;
        template <class V>
        void VisitFields(V& v) {
            v("Launches", Launches);
        }
    };
};

namespace other {
/// Shares the short name "Data" with `Outer::Data`.
struct Data {
    std::string Text;
    template <class V>
    void VisitFields(V& v) {
        v("Text", Text);
    }
};
}  // namespace other

/// A fresh data folder per test, and the log lines written meanwhile.
class GameSaveFixture : public ::testing::Test {
protected:
    // Static because it initialises a member, before the fixture is fully built. An exception here
    // fails the test instead of letting it run on a shared folder.
    static std::filesystem::path MakeTemporaryFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "quellar-saves-XXXXXX").string();
        // `mkdtemp` replaces the six X characters in place, so the buffer must be writable and
        // afterwards holds the real path.
        if (::mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("mkdtemp failed");
        }
        return pattern;
    }
    ~GameSaveFixture() override {
        // The overload taking an error code reports failure without throwing, which a destructor
        // must not do.
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }

    // Gives an empty string both for an empty file and for one that cannot be opened, so tests
    // that care about the difference check existence separately.
    static std::string ReadText(const std::filesystem::path& path) {
        std::ifstream stream(path, std::ios::binary);
        std::ostringstream text;
        text << stream.rdbuf();
        return text.str();
    }
    static void WriteText(const std::filesystem::path& path, const std::string& text) {
        std::filesystem::create_directories(path.parent_path());
        // The temporary stream is destroyed at the end of the statement, which flushes and closes
        // the file before the store looks at it.
        std::ofstream(path, std::ios::binary) << text;
    }
    // Warnings and other channels are left out, so tests compare this with the full line count
    // when nothing else may be logged.
    std::vector<std::string> ErrorLines() const {
        std::vector<std::string> lines;
        for (const auto& line : m_log.Lines()) {
            if (line.Channel == engine::LogChannel::Error) {
                lines.push_back(line.Text);
            }
        }
        return lines;
    }

    // The next member takes this path, so the folder must be declared first; in reverse, the
    // folder override ends before the path is destroyed.
    std::filesystem::path m_folder = MakeTemporaryFolder();
    engine::ScopedDataFolder m_dataFolder{m_folder};
    engine::ScopedLogCapture m_log;
};

TEST_F(GameSaveFixture, PathsAreTheShortTypeNameUnderSavesWithTheOptionalPrefix) {
    EXPECT_EQ(GameSave::GetDirectory(), m_folder / "saves");
    EXPECT_EQ(GameSave::GetFilePath<Profile>(), m_folder / "saves" / "Profile.save");
    EXPECT_EQ(GameSave::GetFilePath<Profile>("Level_2_"), m_folder / "saves" / "Level_2_Profile.save");
    EXPECT_EQ(GameSave::GetFilePath<Outer::Data>(), m_folder / "saves" / "Data.save");
    // The namespace and the enclosing type do not take part in the file name, so the two records
    // collide on purpose; a later test shows how the store tells them apart.
    EXPECT_EQ(GameSave::GetFilePath<other::Data>(), GameSave::GetFilePath<Outer::Data>());
    EXPECT_EQ(GameSave::GetName(Profile{}), "Corvane::savetests::Profile");
    // Asking for a path with a prefix that leaves the folder throws, while `Save` and `Load` turn
    // the same refusal into a log line.
    EXPECT_THROW(GameSave::GetFilePath<Profile>("../"), std::invalid_argument);
}

TEST_F(GameSaveFixture, ASavedRecordReadsBackWholeAndTheSavesFolderIsCreatedFirst) {
    ASSERT_FALSE(std::filesystem::exists(m_folder / "saves"));
    Profile profile;
    profile.Level = 7;
    profile.Volume = 0.1f;
    // The quotes inside the name check that text is escaped on writing and restored on reading.
    profile.Name = "Saucer \"Zed\"";
    profile.Slots = {{"Corn", 3}, {"Cow", 1}};
    profile.Counters = {{"Launches", 4}, {"Wins", 2}};
    GameSave::Save(profile);
    // The prefix gives the same record a second file, so neither save overwrites the other.
    GameSave::Save(profile, "Backup_");

    const std::string text = ReadText(GameSave::GetFilePath<Profile>());
    // The file name holds only the short type name, but the content holds the qualified one, which
    // is what allows a record of another type to be refused.
    EXPECT_NE(text.find("\"$type\": \"Corvane::savetests::Profile\""), std::string::npos) << text;
    // The temporary file used for writing must be gone once a save has succeeded.
    EXPECT_FALSE(std::filesystem::exists(GameSave::GetFilePath<Profile>().string() + ".tmp"));

    for (const char* prefix : {"", "Backup_"}) {
        std::optional<Profile> loaded = GameSave::Load<Profile>(prefix);
        ASSERT_TRUE(loaded.has_value()) << prefix;
        EXPECT_EQ(loaded->Level, 7);
        // Exact equality is intended: 0.1 has no exact binary form, so the written text must carry
        // enough digits to give back the same float.
        EXPECT_EQ(loaded->Volume, 0.1f);
        EXPECT_EQ(loaded->Name, profile.Name);
        EXPECT_EQ(loaded->Slots, profile.Slots);
        EXPECT_EQ(loaded->Counters, profile.Counters);
    }

    // Saving again replaces the whole record.
    profile.Slots.clear();
    // The first file held two slots. If the new record were merged into the old one, they would
    // reappear in the load below.
    GameSave::Save(profile);
    Profile again;
    ASSERT_TRUE(GameSave::TryLoad(again));
    EXPECT_TRUE(again.Slots.empty());
    EXPECT_TRUE(m_log.Lines().empty());
}

// A missing file is the normal state before the first save, so it is no error: nothing is logged
// and the caller's record keeps its values.
TEST_F(GameSaveFixture, AMissingFileGivesNothingSilentlyAndTryLoadKeepsTheFreshRecord) {
    EXPECT_FALSE(GameSave::Load<Profile>().has_value());
    Profile fresh;
    fresh.Level = 3;
    EXPECT_FALSE(GameSave::TryLoad(fresh));
    EXPECT_EQ(fresh.Level, 3);
    EXPECT_TRUE(m_log.Lines().empty());
}

// The cases share one folder, so the numbered copies pile up from one case to the next, and a
// case's position in the list decides the number its copy gets.
TEST_F(GameSaveFixture, AFileThatDoesNotParseIsKeptAsTheNextNumberedCopyAndTheOldestIsDropped) {
    struct Case {
        const char* Name;
        std::string Text;
        const char* Reason;  // part of the reason text
    };
    const std::vector<Case> cases = {
        {"truncated", R"({"$type": "Corvane::savetests::Profile", "Level": 4, "Sl)", "not valid JSON"},
        {"empty", "", "not valid JSON"},
        {"not an object", "[1, 2]", "expected an object"},
        {"no type", R"({"Level": 4})", "expected \"$type\""},
        {"mistyped field", R"({"$type": "Corvane::savetests::Profile", "Level": "four"})",
         "at /Level: expected an integer"},
        {"number too large for a double", R"({"$type": "Corvane::savetests::Profile", "Level": 1e999})",
         "at /Level: number overflow parsing '1e999'"},
    };
    // Ties the test to a limit of three: with six cases the dropping of old copies is exercised
    // several times.
    static_assert(GameSave::KeptBrokenCopies == 3);
    const std::filesystem::path file = GameSave::GetFilePath<Profile>();
    const auto copy = [&](int number) {
        return std::filesystem::path(file.string() + ".broken." + std::to_string(number));
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.Name);
        m_log.Clear();
        WriteText(file, c.Text);

        Profile profile;
        profile.Level = 9;
        EXPECT_FALSE(GameSave::TryLoad(profile));
        // The truncated text already contains a level of 4, and the record must still say 9: a
        // failed read may not leave some fields changed.
        EXPECT_EQ(profile.Level, 9);  // nothing half-read

        const std::vector<std::string> errors = ErrorLines();
        ASSERT_EQ(errors.size(), 1u);
        // `rfind` with position 0 can match only at the start, so comparing with 0 tests for a
        // prefix.
        EXPECT_EQ(errors[0].rfind("Save parse error. Reason: ", 0), 0u) << errors[0];
        EXPECT_NE(errors[0].find(c.Reason), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find(file.string()), std::string::npos) << errors[0];

        // The file goes aside under the next number, and a warning names the copy written.
        const int number = static_cast<int>(i) + 1;
        EXPECT_FALSE(std::filesystem::exists(file));
        EXPECT_EQ(ReadText(copy(number)), c.Text);
        // Exactly two lines in a fixed order: the error with the reason, then the warning about
        // the copy.
        ASSERT_EQ(m_log.Lines().size(), 2u);
        EXPECT_EQ(m_log.Lines()[1].Channel, engine::LogChannel::Warning);
        EXPECT_EQ(m_log.Lines()[1].Text,
                  "Kept the broken save " + file.string() + " as " + copy(number).string());
        // The copies kept before are never overwritten; beyond three the oldest is dropped first.
        for (int older = 1; older < number; ++older) {
            // At number 4 the limit is 4 - 3 = 1, so copy 1 is gone and copies 2 and 3 remain
            // beside the new one. At number 6 only 4, 5 and 6 are left.
            EXPECT_EQ(std::filesystem::exists(copy(older)), older > number - GameSave::KeptBrokenCopies)
                << older;
            if (std::filesystem::exists(copy(older))) {
                // Copy n was made by case n - 1, so matching text shows that numbers are not
                // reused or shifted.
                EXPECT_EQ(ReadText(copy(older)), cases[static_cast<size_t>(older - 1)].Text) << older;
            }
        }
        // The broken file has been moved away, so a second load meets a missing file and stays
        // silent instead of reporting the same damage again.
        m_log.Clear();
        EXPECT_FALSE(GameSave::Load<Profile>().has_value());
        EXPECT_TRUE(m_log.Lines().empty());
    }
}

// A record of another type is sound data with a different owner, so unlike a broken file it must
// not be moved aside: that would take the save away from the type that wrote it.
TEST_F(GameSaveFixture, TypesSharingAShortNameShareAFileAndRefuseEachOthersRecordLeavingItInPlace) {
    Outer::Data data;
    data.Launches = 5;
    GameSave::Save(data);
    const std::filesystem::path file = GameSave::GetFilePath<Outer::Data>();
    const std::string owned = ReadText(file);

    // Two mismatches in a row: each is reported, neither moves or copies the owner's file.
    for (int attempt = 0; attempt < 2; ++attempt) {
        m_log.Clear();
        EXPECT_FALSE(GameSave::Load<other::Data>().has_value());
        // A single line means the error came without the warning about a kept copy.
        ASSERT_EQ(m_log.Lines().size(), 1u);
        const std::vector<std::string> errors = ErrorLines();
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0].rfind("Save parse error. Reason: ", 0), 0u) << errors[0];
        EXPECT_NE(errors[0].find("expected a saved Corvane::savetests::other::Data"), std::string::npos)
            << errors[0];
        EXPECT_EQ(ReadText(file), owned);
    }
    // The folder may hold only the owner's file, which rules out numbered copies and leftover
    // temporary files.
    for (const auto& entry : std::filesystem::directory_iterator(file.parent_path())) {
        EXPECT_EQ(entry.path(), file);
    }
    std::optional<Outer::Data> loaded = GameSave::Load<Outer::Data>();
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(loaded->Launches, 5);
}

TEST_F(GameSaveFixture, AFileThatCannotBeOpenedIsReportedAndLeftInPlace) {
    // A folder stands where the file should be: it cannot be read, and stays as it is.
    const std::filesystem::path file = GameSave::GetFilePath<Profile>();
    std::filesystem::create_directories(file);
    // Something inside the folder makes a removal or replacement visible.
    WriteText(file / "inside", "kept");

    EXPECT_FALSE(GameSave::Load<Profile>().has_value());
    const std::vector<std::string> errors = ErrorLines();
    ASSERT_EQ(errors.size(), 1u);
    // The reason is "cannot read" for a folder and "cannot open" for the file without permission
    // in the next test; in both cases nothing is known to be wrong with the content, so no copy is
    // made.
    EXPECT_EQ(errors[0].rfind("Save parse error. Reason: cannot read " + file.string(), 0), 0u) << errors[0];
    EXPECT_EQ(m_log.Lines().size(), 1u);
    EXPECT_TRUE(std::filesystem::is_directory(file));
    EXPECT_EQ(ReadText(file / "inside"), "kept");
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".broken.1"));
}

TEST_F(GameSaveFixture, AFileWithoutReadPermissionIsReportedAndLeftInPlace) {
    // The effective user decides file access, and root bypasses the permission bits, so the load
    // would succeed and the test would prove nothing.
    if (::geteuid() == 0) {
        GTEST_SKIP() << "running as root: file permissions do not deny reads (the folder case covers "
                        "the unreadable file)";
    }
    Profile profile;
    profile.Level = 6;
    GameSave::Save(profile);
    const std::filesystem::path file = GameSave::GetFilePath<Profile>();
    std::filesystem::permissions(file, std::filesystem::perms::none);

    EXPECT_FALSE(GameSave::Load<Profile>().has_value());
    const std::vector<std::string> errors = ErrorLines();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].rfind("Save parse error. Reason: cannot open " + file.string(), 0), 0u) << errors[0];
    EXPECT_EQ(m_log.Lines().size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".broken.1"));

    // Access is given back so that the second load can show the record was left intact by the
    // failed one.
    std::filesystem::permissions(file,
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    std::optional<Profile> loaded = GameSave::Load<Profile>();
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(loaded->Level, 6);
}

TEST_F(GameSaveFixture, ATemporaryFileLeftByAKilledWriteIsRemovedAtTheNextSave) {
    const std::filesystem::path file = GameSave::GetFilePath<Profile>();
    const std::filesystem::path temporary = file.string() + ".tmp";
    // The text breaks off in the middle of a key, as a write that was cut short would leave it.
    WriteText(temporary, R"({"$type": "Corvane::savetests::Profile", "Lev)");
    // A load does not touch it (it is no record).
    EXPECT_FALSE(GameSave::Load<Profile>().has_value());
    EXPECT_TRUE(std::filesystem::exists(temporary));

    Profile profile;
    profile.Level = 8;
    GameSave::Save(profile);
    EXPECT_FALSE(std::filesystem::exists(temporary));
    std::optional<Profile> loaded = GameSave::Load<Profile>();
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(loaded->Level, 8);
    EXPECT_TRUE(m_log.Lines().empty());
}

// The new record goes to the temporary file first, so a failure at that stage comes before the old
// file is touched: level 2 stays on disk although level 3 was to be saved.
TEST_F(GameSaveFixture, AFailedWriteLogsOnceAndLeavesTheOldFileWhole) {
    Profile profile;
    profile.Level = 2;
    GameSave::Save(profile);
    const std::filesystem::path file = GameSave::GetFilePath<Profile>();
    const std::string before = ReadText(file);

    // The temporary file cannot be created (a folder stands in its place).
    std::filesystem::create_directory(file.string() + ".tmp");
    profile.Level = 3;
    GameSave::Save(profile);

    const std::vector<std::string> errors = ErrorLines();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].rfind("Cannot save Corvane::savetests::Profile. Reason ", 0), 0u) << errors[0];
    EXPECT_EQ(ReadText(file), before);
    std::optional<Profile> loaded = GameSave::Load<Profile>();
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(loaded->Level, 2);
}

TEST_F(GameSaveFixture, SavingWhereTheFolderCannotBeMadeOrWithABadPrefixLogsAndThrowsNothing) {
    // A plain file named like the saves folder prevents the folder from being created.
    WriteText(m_folder / "saves", "a file where the folder should be");
    Profile profile;
    // The three calls fail for different reasons and each logs one error, so the indices below
    // follow this order: folder, prefix on saving, prefix on loading.
    EXPECT_NO_THROW(GameSave::Save(profile));
    EXPECT_NO_THROW(GameSave::Save(profile, "sub/"));
    EXPECT_FALSE(GameSave::Load<Profile>("../").has_value());

    const std::vector<std::string> errors = ErrorLines();
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_EQ(errors[0].rfind("Cannot save Corvane::savetests::Profile. Reason ", 0), 0u) << errors[0];
    EXPECT_NE(errors[1].find("prefix 'sub/'"), std::string::npos) << errors[1];
    EXPECT_EQ(errors[2].rfind("Save parse error. Reason: ", 0), 0u) << errors[2];
    EXPECT_EQ(ReadText(m_folder / "saves"), "a file where the folder should be");
}

TEST_F(GameSaveFixture, DeleteRemovesTheFileOfTheTypeAndIgnoresAMissingOne) {
    Profile profile;
    GameSave::Save(profile);
    Outer::Data data;
    GameSave::Save(data);
    // The record only selects the type, and with it the path; its values play no part. The file of
    // the other type has to remain.
    GameSave::Delete(profile);
    EXPECT_FALSE(std::filesystem::exists(GameSave::GetFilePath<Profile>()));
    EXPECT_TRUE(std::filesystem::exists(GameSave::GetFilePath<Outer::Data>()));
    // The file is already gone here, so this call covers the missing file, which must be neither
    // thrown about nor logged.
    GameSave::Delete<Profile>();
    GameSave::Delete<Outer::Data>();
    EXPECT_FALSE(std::filesystem::exists(GameSave::GetFilePath<Outer::Data>()));
    EXPECT_TRUE(m_log.Lines().empty());
}

}  // namespace Corvane::savetests
