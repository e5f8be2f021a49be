// The hair chapter of a real module file, as the player meets it: the display steps while the
// style buttons shrink away and grow in after a category tap (the runtime alone, and with the
// frame drawn), and the frame after a style tap, the change the player makes most.

#include "chapters/ChapterClasses.h"
#include "chapters/hair/HairButtonNames.h"
#include "chapters/hair/HairEngine.h"
#include "module/DataStore.h"
#include "module/FrameClasses.h"
#include "module/GirlGame.h"
#include "module/GirlGameRoot.h"
#include "module/InstallLayout.h"
#include "module/ModuleEvents.h"
#include "module/ModuleFile.h"
#include "module/ModuleOpener.h"
#include "platform/BuildSettings.h"
#include "platform/headless/HeadlessPlatform.h"
#include "render/Renderer.h"
#include "runtime/ClassRegistry.h"
#include "runtime/Diagnostics.h"
#include "runtime/Stage.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

const std::string games = std::string(GG_BINARY_DIR) + "/install/" + frame::installGamesFolder;
constexpr int width = 1920, height = 1080;

// A module open at its hair chapter on a stage of 1920 x 1080, its first pop-in over.
struct HairScene {
    platform::HeadlessPlatform device;
    platform::BuildSettings build;
    frame::DataStore flags;
    std::shared_ptr<runtime::ClassRegistry> classes = std::make_shared<runtime::ClassRegistry>();
    runtime::Stage stage{60};
    std::shared_ptr<frame::GirlGameRoot> root;
    std::shared_ptr<chapters::HairEngine> hair;
    int category = 2;

    explicit HairScene(const std::string& key)
    {
        runtime::setDiagnosticSink([](const std::string&) {});
        frame::registerClasses(*classes);
        chapters::registerClasses(*classes);
        stage.setScreenSize(width, height);
        frame::ModuleLoadResult loaded = frame::loadModuleFile(games, key);
        if (!loaded)
            return;
        root = frame::openModule(loaded.module, {device.music, device.activity, device.browser, device.application, build, flags},
                                 classes);
        if (!root)
            return;
        stage.root()->addChild(root);
        frame::GirlGame& game = *root->game();
        game.data().dressingPlayed = true;
        game.savedLook().frameNr = {3, 4, 1, 0};
        game.progressArray()[2] = 1;
        game.showPlace(frame::places::Hair);
        for (const runtime::DisplayObjectPtr& child : game.children())
            if (auto screen = std::dynamic_pointer_cast<chapters::HairEngine>(child))
                hair = screen;
        stage.advance(1);
    }
    ~HairScene() { runtime::setDiagnosticSink({}); }

    // Once the animation is over, the next category is chosen, as a tap on it does: one step in
    // 108 carries the tap as well.
    void keepAnimating()
    {
        if (!hair->canClickCatBut())
            return;
        category = category == 4 ? 2 : category + 1;
        hair->showSubCats(category);
    }
};

void ChapterHairPopStep(benchmark::State& state, const char* key)
{
    HairScene scene(key);
    if (!scene.hair) {
        state.SkipWithError("no module files in the install folder: build the default preset first");
        return;
    }
    for (auto _ : state) {
        scene.keepAnimating();
        scene.stage.runStep();
    }
}
BENCHMARK_CAPTURE(ChapterHairPopStep, grid_zorath, "zorath")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ChapterHairPopStep, colour_panel_varnel, "varnel")->Unit(benchmark::kMicrosecond);

// The same display steps with each frame brought up to date, as the window shows them.
void ChapterHairPopFrame(benchmark::State& state, const char* key)
{
    HairScene scene(key);
    if (!scene.hair) {
        state.SkipWithError("no module files in the install folder: build the default preset first");
        return;
    }
    render::Renderer renderer;
    (void)renderer.render(*scene.stage.root(), width, height);
    for (auto _ : state) {
        scene.keepAnimating();
        scene.stage.runStep();
        render::FrameUpdate frame = renderer.render(*scene.stage.root(), width, height);
        benchmark::DoNotOptimize(frame);
    }
}
BENCHMARK_CAPTURE(ChapterHairPopFrame, grid_zorath, "zorath")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ChapterHairPopFrame, colour_panel_varnel, "varnel")->Unit(benchmark::kMillisecond);

// A style tap on the zoomed head: the front hair takes another style, and the frame follows.
void ChapterHairStyleTapFrame(benchmark::State& state, const char* key)
{
    HairScene scene(key);
    if (!scene.hair) {
        state.SkipWithError("no module files in the install folder: build the default preset first");
        return;
    }
    const int columns = scene.hair->styleGrid() ? 5 : 1;
    auto panel = std::dynamic_pointer_cast<runtime::Container>(scene.hair->child("buttons"));
    render::Renderer renderer;
    (void)renderer.render(*scene.stage.root(), width, height);
    int row = 1, column = 1;
    for (auto _ : state) {
        scene.hair->startChangeItem(*panel->child(chapters::styleButtonName(row, column)));
        row = row % 6 + 1;
        column = row == 1 ? column % columns + 1 : column;
        render::FrameUpdate frame = renderer.render(*scene.stage.root(), width, height);
        benchmark::DoNotOptimize(frame);
    }
}
BENCHMARK_CAPTURE(ChapterHairStyleTapFrame, grid_zorath, "zorath")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ChapterHairStyleTapFrame, colour_panel_varnel, "varnel")->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
