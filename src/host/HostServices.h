#pragma once

#include "platform/Platform.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace platform {
struct BuildSettings;
}
namespace runtime {
class ClassRegistry;
class Stage;
struct ArtLibrary;
} // namespace runtime

namespace host {

class ModuleSource;

// Everything the game is given by the program that starts it. All of it outlives the game.
struct HostServices {
    runtime::Stage& stage;
    platform::Platform platform;
    const platform::BuildSettings& settings;
    std::shared_ptr<const runtime::ArtLibrary> art;         // the host's art: title, line-up, share panel
    std::shared_ptr<const runtime::ClassRegistry> classes;  // the host's classes and every module's
    std::shared_ptr<const std::vector<std::uint8_t>> lineUpMusic; // the `Music` asset, OGG Vorbis
    ModuleSource& modules;
};

} // namespace host
