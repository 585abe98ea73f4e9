// The per-user folder where the game keeps its saves (there is no log file).
#pragma once

#include <filesystem>

namespace engine {

/// `$XDG_DATA_HOME/quellar`, else `~/.local/share/quellar`, unless overridden (`--data-dir`, tests).
/// The folder is not created here; writers create what they need.
class DataFolder {
public:
    static std::filesystem::path Path();
    /// Replaces the folder for the rest of the run; an empty path goes back to the default.
    static void SetOverride(std::filesystem::path path);
    /// The default location from the environment, ignoring any override.
    static std::filesystem::path DefaultPath();
};

/// Points the data folder somewhere else for the life of the object (tests).
class ScopedDataFolder {
public:
    explicit ScopedDataFolder(std::filesystem::path path);
    ~ScopedDataFolder();
    ScopedDataFolder(const ScopedDataFolder&) = delete;
    ScopedDataFolder& operator=(const ScopedDataFolder&) = delete;

private:
    std::filesystem::path m_previous;
};

}  // namespace engine
