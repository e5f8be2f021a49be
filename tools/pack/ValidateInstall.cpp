/*
 * Checks the art of an install folder, host art first, then one module file per key. A file that
 * fails to load or validate makes the overall result false but does not end the run, so later
 * files are still checked.
 */
#include "pack/ValidateInstall.h"

#include "module/ArtValidator.h"
#include "module/InstallLayout.h"
#include "module/ModuleFile.h"
#include "module/ModuleKeys.h"
#include "runtime/ArtLoader.h"

#include <iostream>

namespace pack {

namespace {

bool report(const frame::ArtValidationReport& result)
{
    for (const std::string& note : result.notes)
        std::cout << "note: " << note << "\n";
    for (const frame::ArtFailure& failure : result.failures)
        std::cout << failure.toString() << "\n";
    return result.ok();
}

} // namespace

bool validateInstall(const std::string& installFolder, bool everySection)
{
    frame::ArtValidationOptions options;
    // Raises every section's mode to Required; otherwise the modes keep the defaults of
    // ArtValidationOptions.
    if (everySection)
        for (auto& [section, mode] : options.modes)
            mode = frame::SectionMode::Required;

    bool ok = true;
    std::string hostPath = installFolder + "/" + frame::installHostArt;
    auto host = runtime::loadArtFile(hostPath);
    if (!host) {
        std::cout << (host.error ? host.error->toString() : hostPath + ": cannot be loaded") << "\n";
        ok = false;
    } else {
        // report() stands left of && so that it runs, and prints, even when ok is already false.
        // Swapped, one early failure would silence the output of every later file.
        ok = report(frame::validateHostArt(*host.value, options)) && ok;
    }

    for (std::string_view key : frame::moduleKeys) {
        auto module = frame::loadModuleFile(installFolder + "/" + frame::installGamesFolder, std::string(key));
        if (!module) {
            std::cout << module.error << "\n";
            ok = false;
            continue;
        }
        ok = report(frame::validateModuleArt(*module.module->art, module.module->settings, options)) && ok;
    }
    std::cout << (ok ? "The host art and all twelve modules pass.\n" : "Validation failed.\n");
    return ok;
}

} // namespace pack
