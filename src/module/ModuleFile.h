#pragma once

#include "module/ModuleSettings.h"
#include "runtime/ArtTypes.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace frame {

// One girl's game as read from its module file: settings, art and music.
struct ModuleFile {
    std::string key;
    ModuleSettings settings;
    std::shared_ptr<const runtime::ArtLibrary> art;
    std::string musicName;
    std::vector<std::uint8_t> music; // OGG Vorbis
};

// A module file that could be read, or why not: which file and what is wrong with it.
struct ModuleLoadResult {
    std::shared_ptr<const ModuleFile> module;
    std::string error;
    explicit operator bool() const { return module != nullptr; }
};

// Loads gamesFolder/<key>. The key must be one of the twelve: nothing else ever becomes part of a
// path. A missing, truncated or damaged file, a missing or unexpected entry, another format or
// art version, or settings that do not check out give an error and no module.
ModuleLoadResult loadModuleFile(const std::string& gamesFolder, const std::string& key);

// The same checks on the bytes of a module file already in memory. fileName is for messages.
ModuleLoadResult readModuleArchive(const std::vector<std::uint8_t>& bytes, const std::string& key,
                                   const std::string& fileName);

} // namespace frame
