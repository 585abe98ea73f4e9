// The per-user data folder.
#include "engine/platform/DataFolder.h"

#include <cstdlib>
#include <mutex>

namespace engine {

namespace {

std::mutex& OverrideMutex() {
    static std::mutex mutex;
    return mutex;
}
std::filesystem::path& Override() {
    static std::filesystem::path path;
    return path;
}

}  // namespace

std::filesystem::path DataFolder::DefaultPath() {
    // Relative values are ignored, as the XDG base directory rules say.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && xdg[0] == '/') {
        return std::filesystem::path(xdg) / "quellar";
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && home[0] != '\0') {
        return std::filesystem::path(home) / ".local" / "share" / "quellar";
    }
    // No home at all (a bare service account): the working folder is the only honest choice.
    return std::filesystem::current_path() / ".quellar";
}

std::filesystem::path DataFolder::Path() {
    {
        std::lock_guard lock(OverrideMutex());
        if (!Override().empty()) {
            return Override();
        }
    }
    return DefaultPath();
}

void DataFolder::SetOverride(std::filesystem::path path) {
    std::lock_guard lock(OverrideMutex());
    Override() = std::move(path);
}

ScopedDataFolder::ScopedDataFolder(std::filesystem::path path) {
    std::lock_guard lock(OverrideMutex());
    m_previous = Override();
    Override() = std::move(path);
}

ScopedDataFolder::~ScopedDataFolder() {
    DataFolder::SetOverride(std::move(m_previous));
}

}  // namespace engine
