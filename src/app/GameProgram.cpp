#include "app/GameProgram.h"

#include "app/DesktopLoop.h"
#include "app/InstallFiles.h"
#include "host/Game.h"
#include "host/ModuleFileSource.h"
#include "platform/sdl/SdlPlatform.h"
#include "runtime/Diagnostics.h"
#include "runtime/Stage.h"

#include <chrono>
#include <cstdlib>
#include <future>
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
    std::optional<InstallFiles> install = InstallFiles::readSettings(programFolder(), &error);
    if (!install)
        return fail(error);
    // The host's art is read while the window opens, the two slowest steps of a start side by
    // side. The reader touches nothing but its own InstallFiles until it is joined, before any
    // game object exists.
    std::string artError;
    std::future<bool> hostFiles = std::async(std::launch::async, [&install, &artError] { return install->readHostFiles(&artError); });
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
    const bool artRead = hostFiles.get();
    if (!sdl)
        return fail("cannot open a window");
    if (!artRead)
        return fail(artError);

    runtime::Stage stage;
    host::ModuleFileSource modules(install->gamesFolder(), sdl->platform(), install->settings, classes);
    DesktopLoop loop(*sdl, stage);
    // For the cold-start measurement (bench/measure_cold_start.sh): when the first frame is up.
    if (std::getenv("GG_REPORT_FIRST_FRAME"))
        loop.whenFirstFrameShown([] {
            const auto now = std::chrono::system_clock::now().time_since_epoch();
            std::cerr << "girlgames: first frame shown at " << std::chrono::duration_cast<std::chrono::milliseconds>(now).count()
                      << " ms\n";
        });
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
