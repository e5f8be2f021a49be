#include "app/GameProgram.h"

#include "app/DesktopLoop.h"
#include "app/InstallFiles.h"
#include "host/Game.h"
#include "host/ModuleFileSource.h"
#include "platform/sdl/SdlPlatform.h"
#include "runtime/Diagnostics.h"
#include "runtime/Stage.h"

#include <iostream>
#include <system_error>

namespace app {

namespace {

int fail(const std::string& message)
{
    std::cerr << "girlgames: " << message << '\n';
    return 1;
}

// The folder the program lies in: the install folder, with the games, the host's files and the
// build's settings beside it.
std::filesystem::path programFolder()
{
    std::error_code error;
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error || self.empty())
        return std::filesystem::current_path(error);
    return self.parent_path();
}

} // namespace

int runGame(const ProgramOptions& options)
{
    std::string error;
    std::optional<InstallFiles> install = InstallFiles::read(programFolder(), &error);
    if (!install)
        return fail(error);
    std::shared_ptr<runtime::ClassRegistry> classes = gameClasses();

    platform::SdlPlatformOptions sdlOptions;
    sdlOptions.title = "Girl Games";
    sdlOptions.width = options.width;
    sdlOptions.height = options.height;
    sdlOptions.installFolder = install->folder;
    sdlOptions.manufacturer = options.manufacturer;
    sdlOptions.applicationAddress = install->settings.applicationAddress;
    sdlOptions.diagnostics = runtime::diagnostic;
    std::unique_ptr<platform::SdlPlatform> sdl = platform::SdlPlatform::create(std::move(sdlOptions));
    if (!sdl)
        return fail("cannot open a window");

    runtime::Stage stage;
    host::ModuleFileSource modules(install->gamesFolder(), sdl->platform(), install->settings, classes);
    DesktopLoop loop(*sdl, stage);
    std::shared_ptr<host::Game> game = host::Game::create(host::HostServices{
        stage, sdl->platform(), install->settings, install->hostArt, classes, install->lineUpMusic, modules});
    stage.root()->addChild(game);
    const bool good = loop.run();
    // The game goes before the platform whose music and notifications it uses.
    stage.root()->removeAllChildren();
    game.reset();
    return good ? 0 : fail("frames could not be drawn");
}

} // namespace app
