// The make-up chapter of a real module file on a 1920 x 1080 screen: drawing the end picture at
// done (F = 2 and F = 2.6), the frame after a tap on her face, the frame after a pointer move
// with the tool in hand, and full redraws of the editing view and of the end screen.

#include "chapters/makeup/EndPicture.h"
#include "chapters/makeup/MakeUp.h"
#include "chapters/makeup/MakeUpClasses.h"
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

#include <memory>

namespace {

const std::string games = std::string(GG_BINARY_DIR) + "/install/" + frame::installGamesFolder;
constexpr int screenWidth = 1920, screenHeight = 1080;

// One module shown on a stage at its make-up chapter, dressed and styled, a shade in hand.
struct MakeUpScene {
    // Members are destroyed in reverse order: the references to the screen and the root go first,
    // then the stage, while device, build and flags, which openModule is given, outlast them. Keep
    // these three at the top.
    platform::HeadlessPlatform device;
    platform::BuildSettings build;
    frame::DataStore flags;
    runtime::Stage stage{60};
    std::shared_ptr<frame::GirlGameRoot> root;
    std::shared_ptr<chapters::MakeUp> screen;
    frame::ModuleSettings settings;

    // Any step that fails returns early and leaves screen null, which operator bool reports. Test
    // the scene before calling child or zoneCentre, since both go through screen.
    explicit MakeUpScene(const std::string& key)
    {
        frame::ModuleLoadResult loaded = frame::loadModuleFile(games, key);
        if (!loaded)
            return;
        // Kept as a copy in the scene, because the end picture benchmark needs the module's scale
        // factor long after loaded has gone.
        settings = loaded.module->settings;
        auto classes = std::make_shared<runtime::ClassRegistry>();
        frame::registerClasses(*classes);
        chapters::registerMakeUpClasses(*classes);
        root = frame::openModule(loaded.module, {device.music, device.activity, device.browser, device.application, build, flags},
                                 classes);
        if (!root)
            return;
        stage.setScreenSize(screenWidth, screenHeight);
        stage.root()->addChild(root);
        frame::GirlGame& game = *root->game();
        // The saved look is filled in before showPlace, so it is already there when the chapter
        // opens. Entry 2 of makeUpArray starts at 0, and the zone tap benchmark relies on that to
        // see its first tap change it.
        game.savedLook().frameNr = {3, 4, 1, 0};
        game.savedLook().overlayNr = {2, 3, 4, 0};
        game.savedLook().frameHairNr = {3, 5, 2, 0};
        game.savedLook().frameHairColorNr = {2, 3, 4, 0};
        game.savedLook().makeUpArray = {2, 4, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0};
        game.data().makeUpPlayed = true;
        game.showPlace(frame::places::MakeUp);
        screen = game.childAs<chapters::MakeUp>("makeup");
        if (!screen)
            return;
        stage.advance(0.6);
        // The category is opened before an item is picked from it, with stage time passing before
        // each call: 0.6 seconds, then 1 more.
        screen->showSubCats(4);
        stage.advance(1);
        screen->startChangeItem(3);
    }
    explicit operator bool() const { return screen != nullptr; }
    std::shared_ptr<runtime::Container> child(const std::string& path) const
    {
        // Gives null both when the path finds nothing and when the object found is not a
        // container.
        return std::dynamic_pointer_cast<runtime::Container>(screen->find(path));
    }
    runtime::Point zoneCentre() const
    {
        // The bounds are taken in the coordinates the stage's pointer calls use. A box at x = 800
        // that is 300 wide has its centre at 950. The zone must exist, as the result of find is
        // used directly.
        runtime::Rect r = screen->find("bodyMc/zone")->boundsIn(nullptr);
        return {r.x + r.width / 2, r.y + r.height / 2};
    }
};

void ChapterMakeUpEndPicture(benchmark::State& state, const char* key)
{
    // Silenced before the scene is built, so that messages from loading the module are dropped
    // too.
    runtime::setDiagnosticSink([](const std::string&) {});
    MakeUpScene scene(key);
    if (!scene) {
        state.SkipWithError("no module files in the install folder: build the default preset first");
        return;
    }
    auto body = scene.child("bodyMc");
    auto toDraw = scene.child("end2/toDraw");
    // Hidden once ahead of the loop, so that every pass draws the body without the zone.
    scene.screen->find("bodyMc/zone")->setVisible(false);
    for (auto _ : state) {
        bool drawn = chapters::EndPicture::draw(*body, *toDraw, scene.settings.endPicture);
        benchmark::DoNotOptimize(drawn);
        state.PauseTiming();
        // Each draw leaves its picture as the last child of toDraw. Taking it off keeps pictures
        // from piling up from pass to pass, and the paused clock leaves the removal out of the
        // figure.
        toDraw->removeChildAt(toDraw->numChildren() - 1);
        state.ResumeTiming();
    }
    const runtime::Rect own = body->localBounds();
    const double f = scene.settings.endPicture.scaleFactor;
    // The factor counts twice on each side, so the area grows with its fourth power. A body of 300
    // by 500 at f = 2 becomes 1200 by 2000, or 2.4 megapixels; at f = 2.6 it is about 6.85.
    state.counters["megapixels"] = f * f * own.width * f * f * own.height / 1e6;
    runtime::setDiagnosticSink({});
}
BENCHMARK_CAPTURE(ChapterMakeUpEndPicture, varnel, "varnel")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ChapterMakeUpEndPicture, imbrel, "imbrel")->Unit(benchmark::kMillisecond);

// The frame the player makes most: a tap on her face, which shows the shade and steps its
// opacity, handled and drawn.
void ChapterMakeUpZoneTapFrame(benchmark::State& state)
{
    runtime::setDiagnosticSink([](const std::string&) {});
    MakeUpScene scene("varnel");
    if (!scene) {
        state.SkipWithError("no module files in the install folder: build the default preset first");
        return;
    }
    render::Renderer renderer;
    const runtime::Point face = scene.zoneCentre();
    scene.stage.pointerMove(face);
    scene.stage.pointerDown(face);
    scene.stage.pointerUp(face);
    // A trial tap proves that the point really hits the zone: the entry must have gone from 0 to
    // 3, the number given to startChangeItem. Otherwise the loop would time taps that land on
    // nothing.
    if (scene.root->game()->savedLook().makeUpArray[2] != 3) {
        state.SkipWithError("the tap did not reach her face");
        return;
    }
    (void)renderer.render(*scene.stage.root(), screenWidth, screenHeight);
    // One frame has been drawn before the loop, so the first pass measures an update and not the
    // renderer's first picture.
    for (auto _ : state) {
        scene.stage.pointerDown(face);
        scene.stage.pointerUp(face);
        scene.stage.runStep();
        render::FrameUpdate frame = renderer.render(*scene.stage.root(), screenWidth, screenHeight);
        benchmark::DoNotOptimize(frame);
        // A frame with nothing to draw would be cheap and make the average look too good, so it is
        // reported as an error.
        if (frame.outcome != render::FrameUpdate::Outcome::Drawn)
            state.SkipWithError("the tap changed nothing on the screen");
    }
    runtime::setDiagnosticSink({});
}
BENCHMARK(ChapterMakeUpZoneTapFrame)->Unit(benchmark::kMillisecond);

// The tool following the pointer across her face.
void ChapterMakeUpToolMoveFrame(benchmark::State& state)
{
    runtime::setDiagnosticSink([](const std::string&) {});
    MakeUpScene scene("varnel");
    if (!scene) {
        state.SkipWithError("no module files in the install folder: build the default preset first");
        return;
    }
    render::Renderer renderer;
    runtime::Point p = scene.zoneCentre();
    (void)renderer.render(*scene.stage.root(), screenWidth, screenHeight);
    int i = 0;
    for (auto _ : state) {
        // The offsets run from 0 to 117 across and 0 to 48 down; i = 30 gives 90 and 10. The x
        // offset differs from one pass to the next, so the tool has moved in every frame, and the
        // path repeats after 200 moves.
        scene.stage.pointerMove({p.x + (i % 40) * 3.0, p.y + (i % 25) * 2.0});
        ++i;
        scene.stage.runStep();
        render::FrameUpdate frame = renderer.render(*scene.stage.root(), screenWidth, screenHeight);
        benchmark::DoNotOptimize(frame);
    }
    runtime::setDiagnosticSink({});
}
BENCHMARK(ChapterMakeUpToolMoveFrame)->Unit(benchmark::kMillisecond);

// Whole frames: the editing view zoomed onto her face, and the end screen after done.
void ChapterMakeUpFullRedraw(benchmark::State& state)
{
    runtime::setDiagnosticSink([](const std::string&) {});
    MakeUpScene scene("varnel");
    if (!scene) {
        state.SkipWithError("no module files in the install folder: build the default preset first");
        return;
    }
    if (state.range(0) == 1)
        scene.screen->goEnd();
    render::Renderer renderer;
    for (auto _ : state) {
        // Nothing on the stage changes between passes, so without this call the renderer would
        // have no reason to draw the whole frame again.
        renderer.invalidate();
        render::FrameUpdate frame = renderer.render(*scene.stage.root(), screenWidth, screenHeight);
        benchmark::DoNotOptimize(frame);
    }
    state.SetLabel(state.range(0) == 1 ? "end screen" : "editing view");
    runtime::setDiagnosticSink({});
}
// Argument 0 stays in the editing view and 1 goes to the end screen; each run builds its own
// scene.
BENCHMARK(ChapterMakeUpFullRedraw)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
