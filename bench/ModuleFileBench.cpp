#include "module/ArtValidator.h"
#include "module/InstallLayout.h"
#include "module/ModuleFile.h"
#include "runtime/ArtLoader.h"
#include "runtime/Diagnostics.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

// The build's own module files: run after a normal build, which makes them.
const std::string games = std::string(GG_BINARY_DIR) + "/install/" + frame::installGamesFolder;
constexpr const char* key = "varnel";

void ModuleFileLoad(benchmark::State& state)
{
    if (!std::filesystem::exists(games + "/" + key)) {
        state.SkipWithError("no module files in the install folder: build the default preset first");
        return;
    }
    for (auto _ : state) {
        auto module = frame::loadModuleFile(games, key);
        benchmark::DoNotOptimize(module);
    }
}
BENCHMARK(ModuleFileLoad)->Unit(benchmark::kMillisecond);

// What choosing a girl costs: the module file read and checked, then its root built as a tree.
void ModuleFileLoadIntoDisplayTree(benchmark::State& state)
{
    if (!std::filesystem::exists(games + "/" + key)) {
        state.SkipWithError("no module files in the install folder: build the default preset first");
        return;
    }
    // No classes are registered here, so every bound symbol would report it on every round.
    runtime::setDiagnosticSink([](const std::string&) {});
    for (auto _ : state) {
        auto module = frame::loadModuleFile(games, key);
        auto root = module ? runtime::instantiate(module.module->art, "GirlGameRoot") : nullptr;
        benchmark::DoNotOptimize(root);
    }
    runtime::setDiagnosticSink({});
}
BENCHMARK(ModuleFileLoadIntoDisplayTree)->Unit(benchmark::kMillisecond);

void ModuleArtValidation(benchmark::State& state)
{
    auto module = frame::loadModuleFile(games, key);
    if (!module) {
        state.SkipWithError("no module files in the install folder: build the default preset first");
        return;
    }
    for (auto _ : state) {
        auto report = frame::validateModuleArt(*module.module->art, module.module->settings);
        benchmark::DoNotOptimize(report);
    }
}
BENCHMARK(ModuleArtValidation)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
