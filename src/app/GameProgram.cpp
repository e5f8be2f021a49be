#include "app/GameProgram.h"

#include "app/DesktopLoop.h"
#include "host/Game.h"
#include "host/HostClasses.h"
#include "host/ModuleFileSource.h"
#include "module/FrameClasses.h"
#include "module/InstallLayout.h"
#include "platform/BuildSettings.h"
#include "platform/sdl/SdlPlatform.h"
#include "runtime/ArtLoader.h"
#include "runtime/ClassRegistry.h"
#include "runtime/Diagnostics.h"
#include "runtime/Stage.h"

#include <fstream>
#include <iostream>
#include <iterator>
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

std::shared_ptr<const std::vector<std::uint8_t>> readBytes(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return nullptr;
    return std::make_shared<const std::vector<std::uint8_t>>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace

int runGame(const ProgramOptions& options)
{
    const std::filesystem::path install = programFolder();
    platform::BuildSettings::Result read = platform::BuildSettings::load(install / frame::installBuildSettings);
    if (!read.settings)
        return fail(read.error);
    const platform::BuildSettings& settings = *read.settings;

    const std::filesystem::path artFile = install / frame::installHostArt;
    runtime::Loaded<const runtime::ArtLibrary> art = runtime::loadArtFile(artFile.string());
    if (!art)
        return fail(art.error ? art.error->toString() : "cannot read the host art " + artFile.string());
    std::shared_ptr<const std::vector<std::uint8_t>> lineUpMusic = readBytes(install / frame::installHostMusic);
    if (!lineUpMusic)
        runtime::diagnostic("the line-up music " + (install / frame::installHostMusic).string() + " is missing; it stays silent");

    auto classes = std::make_shared<runtime::ClassRegistry>();
    frame::registerClasses(*classes);
    host::registerClasses(*classes);

    platform::SdlPlatformOptions sdlOptions;
    sdlOptions.title = "Girl Games";
    sdlOptions.width = options.width;
    sdlOptions.height = options.height;
    sdlOptions.installFolder = install;
    sdlOptions.manufacturer = options.manufacturer;
    sdlOptions.applicationAddress = settings.applicationAddress;
    sdlOptions.diagnostics = runtime::diagnostic;
    std::unique_ptr<platform::SdlPlatform> sdl = platform::SdlPlatform::create(std::move(sdlOptions));
    if (!sdl)
        return fail("cannot open a window");

    runtime::Stage stage;
    host::ModuleFileSource modules(install / frame::installGamesFolder, sdl->platform(), settings, classes);
    DesktopLoop loop(*sdl, stage);
    std::shared_ptr<host::Game> game =
        host::Game::create(host::HostServices{stage, sdl->platform(), settings, art.value, classes, lineUpMusic, modules});
    stage.root()->addChild(game);
    const bool good = loop.run();
    // The game goes before the platform whose music and notifications it uses.
    stage.root()->removeAllChildren();
    game.reset();
    return good ? 0 : fail("frames could not be drawn");
}

} // namespace app
