// Shared helpers of the level tests: a temporary data folder and the game's types in the default registry.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <system_error>

#include "engine/data/TypeRegistry.h"
#include "engine/platform/DataFolder.h"
#include "game/Registration.h"

namespace Quellar::Scripts::levelstests {

/// A fresh data folder, removed with the object; the game's types registered where saves look them up.
class TemporaryDataFolder {
public:
    TemporaryDataFolder() : m_folder(Make()), m_scoped(m_folder) {
        RegisterGameTypes(engine::TypeRegistry::Default());
    }
    ~TemporaryDataFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }
    TemporaryDataFolder(const TemporaryDataFolder&) = delete;
    TemporaryDataFolder& operator=(const TemporaryDataFolder&) = delete;

    const std::filesystem::path& Path() const { return m_folder; }
    std::filesystem::path SaveFile(const std::string& name) const {
        return m_folder / "saves" / (name + ".save");
    }
    std::string Read(const std::string& name) const {
        std::ifstream stream(SaveFile(name), std::ios::binary);
        std::ostringstream text;
        text << stream.rdbuf();
        return text.str();
    }
    void Write(const std::string& name, const std::string& text) const {
        std::filesystem::create_directories(m_folder / "saves");
        std::ofstream(SaveFile(name), std::ios::binary) << text;
    }

private:
    static std::filesystem::path Make() {
        std::string pattern = (std::filesystem::temp_directory_path() / "quellar-levels-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("mkdtemp failed");
        }
        return pattern;
    }

    std::filesystem::path m_folder;
    engine::ScopedDataFolder m_scoped;
};

}  // namespace Quellar::Scripts::levelstests
