/*
 * Packs one module's settings, art and music into a single archive file. Each input is read and
 * reported on in turn, and the first failure ends the run with a message and false. The output is
 * touched only after the archive has been built in memory and read back, so bad input leaves an
 * existing file as it was.
 */
#include "pack/PackModule.h"

#include "module/ModuleArchive.h"
#include "module/ModuleFile.h"
#include "module/ModuleKeys.h"
#include "module/ModuleSettings.h"
#include "platform/BuildSettings.h"
#include "platform/ReplacingFile.h"
#include "runtime/ArtLoader.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>

namespace pack {

namespace {

// An empty file gives an empty vector; nullopt means that it could not be opened or that reading
// broke off.
std::optional<std::vector<std::uint8_t>> readBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad())
        return std::nullopt;
    return bytes;
}

// Returns false so that a caller can report and give up in one statement.
bool fail(const std::string& message)
{
    std::cerr << "gg-pack: " << message << "\n";
    return false;
}

// The links a module carries need their values in the build's settings, and those settings may
// name only modules that exist.
bool checkLinkSettings(const frame::ModuleSettings& module, const std::string& file)
{
    auto build = platform::BuildSettings::load(file);
    if (!build.settings)
        return fail(build.error);
    // Every key in the build settings is checked, not just this module's, so a misspelt key fails
    // the packing of any module.
    for (const auto& [key, tracking] : build.settings->moduleLinks)
        if (!frame::isModuleKey(key))
            return fail(file + ": field 'moduleLinks." + key + "': not one of the twelve module keys");
    // Only tracked links need an entry; a module without them passes even when the build settings
    // do not mention it.
    bool tracked = module.carries(frame::LinkKind::TrackedFamily) || module.carries(frame::LinkKind::TrackedHome);
    if (tracked && !build.settings->moduleLinks.count(module.key))
        return fail(file + ": field 'moduleLinks." + module.key + "': missing, and module " + module.key +
                    " carries tracked links");
    return true;
}

} // namespace

bool packModule(const PackRequest& request)
{
    if (!frame::isModuleKey(request.key))
        return fail("\"" + request.key + "\" is not one of the twelve module keys");

    auto settingsBytes = readBytes(request.settingsFile);
    if (!settingsBytes)
        return fail(request.settingsFile + ": cannot be read");
    std::string settingsText(settingsBytes->begin(), settingsBytes->end());
    // The parsed settings serve for checking and for the music's name. The archive gets the
    // original text, which is why the text is kept until it is moved into the contents below.
    auto settings = frame::loadModuleSettings(settingsText, request.settingsFile, request.key);
    if (!settings)
        return fail(settings.error->toString());
    // No message here, as the check has already printed its own.
    if (!checkLinkSettings(*settings.value, request.buildSettingsFile))
        return false;

    auto art = readBytes(request.artFile);
    if (!art)
        return fail(request.artFile + ": cannot be read");
    // The art is loaded only to prove that it can be; the bytes packed are those read from the
    // file. The loader may fail without giving an error, hence the fallback message.
    if (auto library = runtime::loadArtCbor(*art, request.artFile); !library)
        return fail(library.error ? library.error->toString() : request.artFile + ": cannot be loaded");

    auto music = readBytes(request.musicFile);
    if (!music)
        return fail(request.musicFile + ": cannot be read");

    frame::ModuleArchiveContents contents;
    contents.key = request.key;
    contents.settingsText = std::move(settingsText);
    contents.art = std::move(*art);
    contents.musicName = settings.value->music;
    contents.music = std::move(*music);
    std::string error;
    auto bytes = frame::packModuleArchive(contents, &error);
    if (!bytes)
        return fail(request.outputFile + ": " + error);

    // What the program will load is read back through the program's own loader first.
    if (auto check = frame::readModuleArchive(*bytes, request.key, request.outputFile); !check)
        return fail(check.error);

    std::error_code ec;
    // The error code is left unchecked on purpose: a bare file name has no parent to create, and
    // opening the file below decides whether the output can be written.
    std::filesystem::create_directories(std::filesystem::path(request.outputFile).parent_path(), ec);
    auto file = platform::ReplacingFile::open(request.outputFile);
    // The steps run in order and stop at the first failure. Closing counts too, so success is
    // reported only once it has gone through.
    if (!file || !file->write(*bytes) || !file->close())
        return fail(request.outputFile + ": cannot be written");
    return true;
}

} // namespace pack
