#pragma once

#include "platform/BuildSettings.h"
#include "runtime/ArtTypes.h"
#include "runtime/ClassRegistry.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace app {

// What the game reads from its install folder before it starts: the build's settings, the host's
// art and the line-up music. The module files are read later, one at each choice.
struct InstallFiles {
    std::filesystem::path folder;
    platform::BuildSettings settings;
    std::shared_ptr<const runtime::ArtLibrary> hostArt;
    std::shared_ptr<const std::vector<std::uint8_t>> lineUpMusic; // none: the line-up stays silent

    std::filesystem::path gamesFolder() const;

    // None, with the reason, when the settings or the host art cannot be used.
    static std::optional<InstallFiles> read(const std::filesystem::path& folder, std::string* error);
    // The same in two steps: the settings, then the host's art and music, which take longer and
    // may be read while the window opens. False, with the reason, when the art cannot be used.
    static std::optional<InstallFiles> readSettings(const std::filesystem::path& folder, std::string* error);
    [[nodiscard]] bool readHostFiles(std::string* error);
};

// Every class the art of the host and the modules names, bound to its code.
std::shared_ptr<runtime::ClassRegistry> gameClasses();

} // namespace app
