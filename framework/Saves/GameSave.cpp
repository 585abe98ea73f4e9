// The file store of saved records.
#include "framework/Saves/GameSave.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "engine/base/Log.h"
#include "engine/platform/DataFolder.h"

namespace Corvane {

namespace {

// Stores each record as a JSON file and sorts load failures by what should happen to the file.
// Writing goes through a temporary file that is flushed, closed and then renamed over the old one,
// in that order. Reading throws `LeftInPlace` when the file must stay put; other exceptions make
// `Load` call `KeepBroken`, which renames the file to a numbered copy. The helpers throw, and the
// templates in the header turn those exceptions into log lines.
[[noreturn]] void ThrowErrno(const std::string& what) {
    throw std::system_error(errno, std::generic_category(), what);
}

/// An open file descriptor, closed on every path out.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : m_fd(fd) {}
    ~FileDescriptor() {
        // Negative means there is nothing to close: either the open failed or `Close` has already
        // taken the descriptor.
        if (m_fd >= 0) {
            ::close(m_fd);
        }
    }
    // Two owners of one descriptor would close the same number twice, and the second close could
    // hit a file opened in between.
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int Get() const { return m_fd; }
    /// Closes now and reports a failure (a delayed write error surfaces here).
    void Close(const std::string& path) {
        const int fd = m_fd;
        // Given up before the close, so the destructor does not close it again when the failure
        // below throws.
        m_fd = -1;
        if (::close(fd) != 0) {
            ThrowErrno("cannot close " + path);
        }
    }

private:
    int m_fd;
};

void WriteAll(int fd, const std::string& text, const std::string& path) {
    const char* data = text.data();
    size_t left = text.size();
    while (left > 0) {
        // `write` may take only part of the text. With 10 bytes left and a return of 4, `data`
        // moves on by 4 and the loop goes round again for the other 6.
        const ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            // A signal arrived before anything was written, so the same bytes are tried again.
            if (errno == EINTR) {
                continue;
            }
            ThrowErrno("cannot write " + path);
        }
        data += written;
        left -= static_cast<size_t>(written);
    }
}

/// Flushes the folder entry of a rename to disk; best effort (some file systems refuse it).
void SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

}  // namespace

// Only builds the path; the folder itself is created by `WriteSaveFile`.
std::filesystem::path GameSave::GetDirectory() {
    return engine::DataFolder::Path() / "saves";
}

std::filesystem::path GameSave::FilePathFor(std::string_view prefix, const std::string& shortName) {
    // The prefix names a file inside the saves folder; it must not lead anywhere else.
    if (prefix.find('/') != std::string_view::npos || prefix.find('\0') != std::string_view::npos ||
        prefix == "." || prefix == "..") {
        // `Save` and `Load` catch this and log it. `Load` then returns at once, since there is no
        // path whose file could be kept aside.
        throw std::invalid_argument("the save file prefix '" + std::string(prefix) +
                                    "' is not a plain file name part");
    }
    // Prefix "slot1_" with short name "GameData" gives "slot1_GameData.save"; an empty prefix
    // gives "GameData.save".
    return GetDirectory() / (std::string(prefix) + shortName + ".save");
}

void GameSave::WriteSaveFile(const std::filesystem::path& path, const std::string& typeName,
                             engine::Json fields) {
    engine::Json document = engine::Json::object();
    document["$type"] = typeName;
    for (auto it = fields.begin(); it != fields.end(); ++it) {
        // Fields are copied in after "$type", so a record field of that name would replace the
        // type name and the file would be refused on load.
        document[it.key()] = std::move(it.value());
    }
    // The whole text exists before the disk is touched, so a failure to build it leaves the old
    // file alone.
    const std::string text = document.dump(2) + "\n";

    std::filesystem::create_directories(path.parent_path());
    const std::filesystem::path temporary = path.string() + ".tmp";
    const std::string temporaryName = temporary.string();
    // A temporary file left by a write that was killed half-way goes first.
    std::error_code stale;
    // Errors are dropped here because the open below truncates a leftover file anyway, and reports
    // the problem if it cannot.
    if (std::filesystem::is_regular_file(temporary, stale)) {
        std::filesystem::remove(temporary, stale);
    }
    try {
        FileDescriptor file(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
        if (file.Get() < 0) {
            ThrowErrno("cannot create " + temporaryName);
        }
        WriteAll(file.Get(), text, temporaryName);
        // The data must reach the disk before the rename; otherwise a power cut could leave the
        // final name on a file with missing contents.
        if (::fsync(file.Get()) != 0) {
            ThrowErrno("cannot flush " + temporaryName);
        }
        // Closed by hand because the destructor ignores the result of `close`, and a failed close
        // must stop the rename.
        file.Close(temporaryName);
        // Both names are in one folder, so this replaces the old file in a single step and a
        // reader sees either the old record or the new one.
        std::filesystem::rename(temporary, path);
    } catch (...) {
        std::error_code ignored;
        // A folder sitting at the temporary name was not made by this write, and `remove` would
        // delete it if it were empty.
        if (!std::filesystem::is_directory(temporary, ignored)) {
            std::filesystem::remove(temporary, ignored);
        }
        throw;
    }
    SyncFolder(path.parent_path());
}

std::optional<engine::Json> GameSave::ReadSaveFile(const std::filesystem::path& path,
                                                   const std::string& typeName) {
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    // Tested before `error`, which may also be set for a missing file; the other order would log
    // an error on a first run.
    if (status.type() == std::filesystem::file_type::not_found) {
        return std::nullopt;
    }
    const std::string file = path.string();
    if (error) {
        throw LeftInPlace("cannot read " + file + ": " + error.message());
    }
    if (status.type() != std::filesystem::file_type::regular) {
        throw LeftInPlace("cannot read " + file + ": not a regular file");
    }
    std::ifstream stream(path, std::ios::binary);
    if (!stream) {
        throw LeftInPlace("cannot open " + file + ": " + std::generic_category().message(errno));
    }
    std::ostringstream text;
    text << stream.rdbuf();
    if (stream.bad()) {
        throw LeftInPlace("cannot read " + file + ": " + std::generic_category().message(errno));
    }
    engine::Json document = engine::ParseJson(text.str(), file);
    // From here on the file has been read, so a plain `ContentError` sends it to `KeepBroken`.
    if (!document.is_object()) {
        throw engine::ContentError(
            file, "", "expected an object (a saved " + typeName + "), got " + engine::DescribeJson(document));
    }
    const auto type = document.find("$type");
    if (type == document.end() || !type->is_string()) {
        throw engine::ContentError(file, "", "expected \"$type\" naming the saved type " + typeName);
    }
    if (type->get_ref<const std::string&>() != typeName) {
        // A record of a type that shares the short name: it is that type's good file, not ours to move.
        throw LeftInPlace(
            engine::ContentError(file, "/$type",
                                 "expected a saved " + typeName + ", got " + engine::DescribeJson(*type))
                .what());
    }
    return document;
}

// `Load` calls this outside its try blocks, so an exception let through here would reach the
// caller.
void GameSave::KeepBroken(const std::filesystem::path& path) {
    try {
        KeepBrokenCopy(path);
    } catch (const std::exception& failure) {
        engine::WriteLog(engine::LogChannel::Warning,
                         "Cannot keep the broken save " + path.string() + " aside. Reason " + failure.what());
    }
}

void GameSave::KeepBrokenCopy(const std::filesystem::path& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        return;
    }
    // Kept copies are "<file>.broken.<n>"; the next one takes a number above every copy there.
    const std::string stem = path.filename().string() + ".broken.";
    std::vector<unsigned long long> numbers;
    for (const auto& entry : std::filesystem::directory_iterator(path.parent_path(), error)) {
        const std::string name = entry.path().filename().string();
        if (name.size() <= stem.size() || name.compare(0, stem.size(), stem) != 0) {
            continue;
        }
        const std::string digits = name.substr(stem.size());
        // Skips names such as "GameData.save.broken.old". At most 18 digits always fit in
        // `unsigned long long`, so `stoull` cannot overflow.
        if (digits.size() > 18 || digits.find_first_not_of("0123456789") != std::string::npos) {
            continue;
        }
        numbers.push_back(std::stoull(digits));
    }
    // Folder order is unspecified, and sorting as numbers puts 10 after 9, which sorting names
    // would not.
    std::sort(numbers.begin(), numbers.end());
    const auto copyPath = [&](unsigned long long number) {
        return std::filesystem::path(path.string() + ".broken." + std::to_string(number));
    };
    // Oldest first: drop copies until the new one fits within the kept count.
    size_t dropped = 0;
    // With 3 copies kept and 4, 5 and 6 present, 4 is removed and two remain, leaving room for the
    // new one.
    while (numbers.size() - dropped >= static_cast<size_t>(KeptBrokenCopies)) {
        std::filesystem::remove(copyPath(numbers[dropped]), error);
        ++dropped;
    }
    // `numbers` still holds the dropped entries, so its last is the highest seen: after 4, 5 and 6
    // the new copy is 7. The first copy is 1.
    const std::filesystem::path copy = copyPath(numbers.empty() ? 1 : numbers.back() + 1);
    std::filesystem::rename(path, copy, error);
    // A successful rename clears `error`, so a failed removal above is not mistaken for a failed
    // rename.
    if (error) {
        engine::WriteLog(engine::LogChannel::Warning, "Cannot keep the broken save " + path.string() +
                                                          " aside. Reason " + error.message());
        return;
    }
    engine::WriteLog(engine::LogChannel::Warning,
                     "Kept the broken save " + path.string() + " as " + copy.string());
}

void GameSave::DeleteFile(const std::filesystem::path& path) {
    std::error_code error;
    // A missing file is not an error for `remove`, so deleting a record that was never saved logs
    // nothing.
    std::filesystem::remove(path, error);
    if (error) {
        engine::WriteLog(engine::LogChannel::Error,
                         "Cannot delete " + path.string() + ". Reason " + error.message());
    }
}

void GameSave::LogSaveError(const std::string& typeName, std::string_view reason) {
    engine::WriteLog(engine::LogChannel::Error,
                     "Cannot save " + typeName + ". Reason " + std::string(reason));
}

void GameSave::LogParseError(std::string_view reason) {
    engine::WriteLog(engine::LogChannel::Error, "Save parse error. Reason: " + std::string(reason));
}

}  // namespace Corvane
