#include "module/DataStore.h"
#include "module/FrameClasses.h"
#include "module/GirlGame.h"
#include "module/GirlGameRoot.h"
#include "module/InstallLayout.h"
#include "module/ModuleFile.h"
#include "module/ModuleOpener.h"
#include "module/CoveringTransition.h"
#include "platform/BuildSettings.h"
#include "platform/headless/HeadlessPlatform.h"
#include "render/Renderer.h"
#include "runtime/ClassRegistry.h"
#include "runtime/Diagnostics.h"
#include "runtime/Stage.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

// The build's own module files: run after a normal build, which makes them.
const std::string games = std::string(GG_BINARY_DIR) + "/install/" + frame::installGamesFolder;
constexpr const char* key = "varnel";

struct Program {
    platform::HeadlessPlatform device;
    platform::BuildSettings build;
    frame::DataStore flags;
    std::shared_ptr<runtime::ClassRegistry> classes = std::make_shared<runtime::ClassRegistry>();
    runtime::Stage stage{60};

    Program()
    {
        frame::registerClasses(*classes);
        // The chapters' own classes are not here; their symbols build as plain clips.
        runtime::setDiagnosticSink([](const std::string&) {});
    }
    ~Program() { runtime::setDiagnosticSink({}); }
    frame::ModuleServices services() { return {device.music, device.activity, device.browser, device.application, build, flags}; }
};

// The same without the drawing: file, tree, start step and showing.
void ModuleFrameOpenToChapterScreen(benchmark::State& state)
{
    if (!std::filesystem::exists(games + "/" + key)) {
        state.SkipWithError("no module files in the install folder: build the default preset first");
        return;
    }
    Program program;
    for (auto _ : state) {
        frame::ModuleLoadResult loaded = frame::loadModuleFile(games, key);
        auto root = loaded ? frame::openModule(loaded.module, program.services(), program.classes) : nullptr;
        if (!root) {
            state.SkipWithError("the module does not open");
            return;
        }
        program.stage.root()->addChild(root);
        state.PauseTiming();
        program.stage.root()->removeChild(root.get());
        root.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(ModuleFrameOpenToChapterScreen)->Unit(benchmark::kMillisecond);

// Choosing a girl as the player sees it: the module file read and checked, its tree built and
// started at the chapter screen, shown, and the first frame drawn.
void ModuleFrameOpenToChapterScreenDrawn(benchmark::State& state)
{
    if (!std::filesystem::exists(games + "/" + key)) {
        state.SkipWithError("no module files in the install folder: build the default preset first");
        return;
    }
    Program program;
    render::Renderer renderer;
    for (auto _ : state) {
        frame::ModuleLoadResult loaded = frame::loadModuleFile(games, key);
        auto root = loaded ? frame::openModule(loaded.module, program.services(), program.classes) : nullptr;
        if (!root) {
            state.SkipWithError("the module does not open");
            return;
        }
        program.stage.root()->addChild(root);
        renderer.invalidate();
        render::FrameUpdate frame = renderer.render(*program.stage.root(), 800, 600);
        benchmark::DoNotOptimize(frame);
        state.PauseTiming();
        program.stage.root()->removeChild(root.get());
        root.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(ModuleFrameOpenToChapterScreenDrawn)->Unit(benchmark::kMillisecond);

// One display step of the chapter screen while the covering transition runs, without drawing:
// the stage's delayed calls and tweens, and the transition's step. The transition is started
// again before it would reach its covering step, so the chapter screen stays.
void ModuleFrameChapterScreenStepDuringTransition(benchmark::State& state)
{
    if (!std::filesystem::exists(games + "/" + key)) {
        state.SkipWithError("no module files in the install folder: build the default preset first");
        return;
    }
    Program program;
    frame::ModuleLoadResult loaded = frame::loadModuleFile(games, key);
    auto root = loaded ? frame::openModule(loaded.module, program.services(), program.classes) : nullptr;
    if (!root) {
        state.SkipWithError("the module does not open");
        return;
    }
    program.stage.root()->addChild(root);
    std::shared_ptr<frame::CoveringTransition> cover = root->game()->transition();
    cover->start();
    for (auto _ : state) {
        if (cover->step() >= frame::CoveringTransition::coveringStep - 1)
            cover->start();
        program.stage.runStep();
        program.stage.clearRedraw();
    }
}
BENCHMARK(ModuleFrameChapterScreenStepDuringTransition)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
