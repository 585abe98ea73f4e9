// A throwaway content folder for asset tests: files are written into a fresh temporary directory.
#pragma once

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace engine::testing {

// Builds a unique directory under the system temp path from the process id and a process-wide
// counter, so several folders can live side by side, and deletes it with everything in it on
// destruction.
class ContentFolder {
public:
    ContentFolder() {
        static std::atomic<int> counter{0};
        m_root = std::filesystem::temp_directory_path() /
                 ("quellar-content-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        // A directory left by an earlier process with the same id could still hold files, so it is
        // emptied first.
        std::filesystem::remove_all(m_root);
        std::filesystem::create_directories(m_root);
    }
    ~ContentFolder() {
        // The error_code overload keeps a failed delete from throwing out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(m_root, ignored);
    }
    ContentFolder(const ContentFolder&) = delete;
    ContentFolder& operator=(const ContentFolder&) = delete;

    /// Writes `text` to `relative` (folders are created).
    ContentFolder& Write(const std::string& relative, const std::string& text) {
        const std::filesystem::path file = m_root / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
        return *this;
    }

    const std::filesystem::path& Root() const { return m_root; }
    std::string Path(const std::string& relative) const { return (m_root / relative).string(); }

private:
    std::filesystem::path m_root;
};

}  // namespace engine::testing
