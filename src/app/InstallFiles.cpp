/*
 * Loads what a start needs from the install folder into one InstallFiles. The settings step
 * creates the object and sets its folder, which the host-file step then uses to find the art and
 * the music, so the settings come first. A failure comes back as a reason written through the
 * error pointer, except for missing music, which is reported as a diagnostic and does not stop the
 * start.
 */
#include "app/InstallFiles.h"

#include "chapters/ChapterClasses.h"
#include "host/HostClasses.h"
#include "module/FrameClasses.h"
#include "module/InstallLayout.h"
#include "runtime/ArtLoader.h"
#include "runtime/Diagnostics.h"

#include <fstream>
#include <iterator>

namespace app {

std::filesystem::path InstallFiles::gamesFolder() const { return folder / frame::installGamesFolder; }

std::optional<InstallFiles> InstallFiles::read(const std::filesystem::path& folder, std::string* error)
{
    // The art is tried only once the settings are good, so error holds the reason of the step that
    // failed. It must point to a string, as the failing paths write through it.
    std::optional<InstallFiles> files = readSettings(folder, error);
    if (!files || !files->readHostFiles(error))
        return std::nullopt;
    return files;
}

std::optional<InstallFiles> InstallFiles::readSettings(const std::filesystem::path& folder, std::string* error)
{
    InstallFiles files;
    files.folder = folder;
    platform::BuildSettings::Result settings = platform::BuildSettings::load(folder / frame::installBuildSettings);
    if (!settings.settings) {
        *error = settings.error;
        return std::nullopt;
    }
    files.settings = std::move(*settings.settings);
    return files;
}

bool InstallFiles::readHostFiles(std::string* error)
{
    const std::filesystem::path artFile = folder / frame::installHostArt;
    runtime::Loaded<const runtime::ArtLibrary> art = runtime::loadArtFile(artFile.string());
    if (!art) {
        *error = art.error ? art.error->toString() : "cannot read the host art " + artFile.string();
        return false;
    }
    hostArt = art.value;

    const std::filesystem::path musicFile = folder / frame::installHostMusic;
    // A file that opens but is empty gives an empty vector, not a null pointer; lineUpMusic stays
    // null when the file cannot be opened.
    std::ifstream in(musicFile, std::ios::binary);
    if (in)
        lineUpMusic = std::make_shared<const std::vector<std::uint8_t>>(std::istreambuf_iterator<char>(in),
                                                                        std::istreambuf_iterator<char>());
    else
        runtime::diagnostic("the line-up music " + musicFile.string() + " is missing; the line-up stays silent");
    return true;
}

std::shared_ptr<runtime::ClassRegistry> gameClasses()
{
    auto classes = std::make_shared<runtime::ClassRegistry>();
    frame::registerClasses(*classes);
    chapters::registerClasses(*classes);
    host::registerClasses(*classes);
    return classes;
}

} // namespace app
