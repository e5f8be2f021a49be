/*
 * Validates the art the build produced, read from the install folder under the build's binary
 * directory: first the host art, then the art in each module file. A build that made none skips
 * both tests instead of failing them. Failures carry the report's or the loader's own text.
 */
#include "module/ArtValidator.h"
#include "module/InstallLayout.h"
#include "module/ModuleFile.h"
#include "module/ModuleKeys.h"
#include "runtime/ArtLoader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>

using namespace frame;

namespace {

std::filesystem::path installFolder() { return std::filesystem::path(GG_BINARY_DIR) / "install"; }

} // namespace

// The art the build made, as the program will load it: every module file and the host art.
TEST(GeneratedArt, HostArtHoldsWhatTheHostReaches)
{
    const auto path = installFolder() / installHostArt;
    if (!std::filesystem::exists(path))
        GTEST_SKIP() << path << " is not built (this build makes no art), so there is nothing to validate";
    auto art = runtime::loadArtFile(path.string());
    ASSERT_TRUE(art) << (art.error ? art.error->toString() : "");
    auto report = validateHostArt(*art.value);
    EXPECT_TRUE(report.ok()) << report.toString();
}

TEST(GeneratedArt, EveryModuleFileLoadsAndHoldsWhatTheCodeReaches)
{
    const auto games = installFolder() / installGamesFolder;
    // One file stands for the whole set. If imbrel is there, the other modules are expected too,
    // and a missing one fails its load in the loop instead of being skipped.
    if (!std::filesystem::exists(games / "imbrel"))
        GTEST_SKIP() << games << " holds no module files (this build makes no art or music), so there is nothing "
                     << "to validate";
    for (std::string_view key : moduleKeys) {
        SCOPED_TRACE(std::string(key));
        auto module = loadModuleFile(games.string(), std::string(key));
        ASSERT_TRUE(module) << module.error;
        // Every screen's art is there now: the whole contract, the wardrobe's row tests included.
        ArtValidationOptions everySection;
        // The binding has to be a reference: with a copy the options would keep their default
        // modes and the validation would run less strictly.
        for (auto& [section, mode] : everySection.modes)
            mode = SectionMode::Required;
        auto report = validateModuleArt(*module.module->art, module.module->settings, everySection);
        EXPECT_TRUE(report.ok()) << report.toString();
        // Notes do not decide the result, so they go to the test output.
        for (const std::string& note : report.notes)
            std::cout << "note: " << note << "\n";
    }
}
