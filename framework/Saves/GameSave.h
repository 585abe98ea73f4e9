// The file store of saved records: one JSON file per record type under "saves" in the data folder.
#pragma once

#include <exception>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "engine/base/TypeName.h"
#include "engine/data/Fields.h"

namespace Corvane {

/// Writes and reads records whole, one file per record type: `<data folder>/saves/<prefix><short name of
/// T>.save`. Records of two types that share a short name share a file; the file holds the full type
/// name as "$type" beside the record's fields, so a file written for the other type is refused.
///
/// Writing never throws and never leaves a half-written file: the text goes to `<file>.tmp` in the same
/// folder, is flushed to disk and renamed over the old file. A failure is one error line "Cannot save
/// {0}. Reason {1}" (full type name, failure) and the old file stays as it was.
///
/// Reading never throws: a missing file gives nothing silently. Any other failure gives nothing and one
/// error line "Save parse error. Reason: {0}". A file that cannot be opened or read (permission
/// denied, a read error, a folder in its place) or that holds a record of another type sharing the
/// short name is left in place untouched. A file that was read and does not parse as the record (not
/// JSON, truncated, no "$type", a mistyped field) is kept aside as `<file>.broken.<n>` before the owner's
/// fresh record replaces it: numbers rise, the last `KeptBrokenCopies` copies stay (the oldest is
/// dropped first), no kept copy is ever overwritten, and a warning line names the copy written.
/// A temporary file left by a kill in the middle of a write is removed by the next write of that record.
/// Polymorphic fields read and write through `engine::TypeRegistry::Default()`.
/// Main thread only; every call completes before it returns.
class GameSave {
public:
    /// How many kept copies of broken files of one record stay beside it.
    static constexpr int KeptBrokenCopies = 3;

    /// `<data folder>/saves`.
    static std::filesystem::path GetDirectory();

    /// The file of `T`. A prefix is part of the file name: one holding a path separator, a NUL or being
    /// ".." is refused with `std::invalid_argument`.
    template <class T>
    static std::filesystem::path GetFilePath(std::string_view filePrefix = {}) {
        return FilePathFor(filePrefix, engine::TypeNameOf<T>().Short);
    }

    /// The full (namespace-qualified) name of `T`, the static type of `save`.
    template <class T>
    static const std::string& GetName(const T& save) {
        (void)save;
        return engine::TypeNameOf<T>().Full;
    }

    /// Writes `save` to the file of `T` (see the class comment).
    template <class T>
    static void Save(const T& save, std::string_view prefix = {}) {
        const std::string& name = GetName(save);
        try {
            const std::filesystem::path path = GetFilePath<T>(prefix);
            WriteSaveFile(path, name, engine::WriteRecord(save));
        } catch (const std::exception& error) {
            LogSaveError(name, error.what());
        } catch (...) {
            LogSaveError(name, "unknown error");
        }
    }

    /// The record read from the file of `T`, or nothing (see the class comment).
    template <class T>
    static std::optional<T> Load(std::string_view prefix = {}) {
        std::filesystem::path path;
        try {
            path = GetFilePath<T>(prefix);
        } catch (const std::exception& error) {
            LogParseError(error.what());
            return std::nullopt;
        }
        try {
            std::optional<engine::Json> json = ReadSaveFile(path, engine::TypeNameOf<T>().Full);
            if (!json) {
                return std::nullopt;
            }
            // Read into a fresh record: nothing half-read reaches the caller.
            std::optional<T> record(std::in_place);
            engine::ReadRecord(*json, *record, path.string());
            return record;
        } catch (const LeftInPlace& error) {
            LogParseError(error.what());
            return std::nullopt;
        } catch (const std::exception& error) {
            LogParseError(error.what());
        } catch (...) {
            LogParseError("unknown error");
        }
        KeepBroken(path);
        return std::nullopt;
    }

    /// Reads the file of `T` into `save`; true when something was read. On false `save` is left as it
    /// was, so a caller that passes a fresh record keeps a fresh record.
    template <class T>
    static bool TryLoad(T& save, std::string_view prefix = {}) {
        std::optional<T> loaded = Load<T>(prefix);
        if (!loaded) {
            return false;
        }
        save = std::move(*loaded);
        return true;
    }

    /// Deletes the file of `T` if there is one (unprefixed). Never throws; a failure is logged.
    template <class T>
    static void Delete() {
        DeleteFile(GetFilePath<T>());
    }
    /// The same, for `T` the static type of `save`.
    template <class T>
    static void Delete(const T& save) {
        (void)save;
        Delete<T>();
    }

private:
    /// A load failure that says nothing about the file's own content (it could not be read, or it
    /// belongs to another type): the file stays where it is.
    class LeftInPlace : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    static std::filesystem::path FilePathFor(std::string_view prefix, const std::string& shortName);
    /// Writes `{"$type": typeName, ...fields}` through a temporary file renamed over `path`; throws on
    /// failure after removing the temporary file.
    static void WriteSaveFile(const std::filesystem::path& path, const std::string& typeName,
                              engine::Json fields);
    /// Nothing when there is no file; the parsed document when it holds a record of `typeName`; throws
    /// `LeftInPlace` when the file cannot be read or holds another type, another error when it does not
    /// parse.
    static std::optional<engine::Json> ReadSaveFile(const std::filesystem::path& path,
                                                    const std::string& typeName);
    /// Renames `path` to the next `path` + ".broken.<n>", dropping the oldest copies beyond
    /// `KeptBrokenCopies`; the copy written, or a failure, is a warning line.
    static void KeepBroken(const std::filesystem::path& path);
    static void KeepBrokenCopy(const std::filesystem::path& path);
    static void DeleteFile(const std::filesystem::path& path);
    static void LogSaveError(const std::string& typeName, std::string_view reason);
    static void LogParseError(std::string_view reason);
};

}  // namespace Corvane
