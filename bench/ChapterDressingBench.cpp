// The dressing chapter of a real module file, played on the headless platform and drawn at
// 1920 x 1080: the frame the player causes most (a pointer move over the colour field recolouring
// a worn garment, then the frame drawn), the pointer move alone, and the screen's display step
// while the picker and the pattern panel slide, with and without drawing.

#include "chapters/ChapterClasses.h"
#include "chapters/dressing/ColourTarget.h"
#include "chapters/dressing/DressingEngine.h"
#include "module/CoveringTransition.h"
#include "module/DataStore.h"
#include "module/FrameClasses.h"
#include "module/GirlGame.h"
#include "module/GirlGameRoot.h"
#include "module/InstallLayout.h"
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
constexpr const char* key = "varnel";
constexpr int width = 1920, height = 1080;

// The module at its dressing screen, the girl in a bodice, a bottom and sleeves, each coloured and
// patterned, the bodice the colour target and the picker shown.
struct DressingScreen {
    platform::HeadlessPlatform device;
    platform::BuildSettings build;
    frame::DataStore flags;
    std::shared_ptr<runtime::ClassRegistry> classes = std::make_shared<runtime::ClassRegistry>();
    runtime::Stage stage{60};
    std::shared_ptr<frame::GirlGameRoot> root;
    std::shared_ptr<chapters::DressingEngine> screen;
    runtime::Point fieldA, fieldB; // two points of the colour field of different colours

    DressingScreen()
    {
        runtime::setDiagnosticSink([](const std::string&) {});
        frame::registerClasses(*classes);
        chapters::registerClasses(*classes);
        frame::ModuleLoadResult loaded = frame::loadModuleFile(games, key);
        if (!loaded)
            return;
        root = frame::openModule(loaded.module, {device.music, device.activity, device.browser, device.application, build, flags},
                                 classes);
        if (!root)
            return;
        stage.setScreenSize(width, height);
        stage.root()->addChild(root);
        tapIn(*root->game(), "door_1");
        for (int i = 0; i < 600 && !dressing(); ++i)
            stage.advance(0.05);
        stage.advance(2);
        screen = dressing();
        if (!screen)
            return;
        const char* tabs[] = {"bottom_2", "sleeves_3", "bodice_1"};
        const char* garments[] = {"bottom_2", "sleeves_3", "bodice_2"};
        for (int i = 0; i < 3; ++i) {
            tap(screen->child(tabs[i]));
            stage.advance(0.6);
            tap(screen->find(std::string("cat_buttons/") + garments[i]));
            stage.advance(0.6);
            tap(screen->find("overlay_Mc/b" + std::to_string(i + 2)));
        }
        stage.advance(0.6);
        auto field = screen->find("pickerMc/cp/colorPicker");
        if (!field || !screen->target().toColor()) {
            screen.reset();
            return;
        }
        runtime::Rect box = field->boundsIn(nullptr);
        fieldA = {box.x + box.width * 0.3, box.y + box.height * 0.5};
        fieldB = {box.x + box.width * 0.7, box.y + box.height * 0.4};
    }
    ~DressingScreen() { runtime::setDiagnosticSink({}); }

    std::shared_ptr<chapters::DressingEngine> dressing() const
    {
        for (const runtime::DisplayObjectPtr& child : root->game()->children())
            if (auto s = std::dynamic_pointer_cast<chapters::DressingEngine>(child))
                return s;
        return nullptr;
    }
    void tapIn(const runtime::Container& from, const std::string& name)
    {
        for (const runtime::DisplayObjectPtr& child : from.children())
            if (auto c = std::dynamic_pointer_cast<runtime::Container>(child); c && c->child(name))
                tap(c->child(name));
    }
    void tap(const runtime::DisplayObjectPtr& object)
    {
        if (!object)
            return;
        runtime::Rect r = object->boundsIn(nullptr);
        runtime::Point p{r.x + r.width / 2, r.y + r.height / 2};
        stage.pointerDown(p);
        stage.pointerUp(p);
    }
};

bool ready(benchmark::State& state, const DressingScreen& d)
{
    if (!d.screen)
        state.SkipWithError("no dressing screen to play: build the default preset first, which makes the module files");
    return d.screen != nullptr;
}

// A drag over the colour field: each move picks the colour under the pointer and puts it on the
// worn bodice, and the frame is drawn again.
void ChapterDressingPickerDragFrame(benchmark::State& state)
{
    DressingScreen d;
    if (!ready(state, d))
        return;
    render::Renderer renderer;
    (void)renderer.render(*d.stage.root(), width, height);
    bool flip = false;
    for (auto _ : state) {
        d.stage.pointerMove((flip = !flip) ? d.fieldA : d.fieldB);
        d.stage.runStep();
        render::FrameUpdate frame = renderer.render(*d.stage.root(), width, height);
        benchmark::DoNotOptimize(frame);
    }
}
BENCHMARK(ChapterDressingPickerDragFrame)->Unit(benchmark::kMillisecond);

// The pointer move alone: the area's picture, the pixel read, the tint.
void ChapterDressingColourMove(benchmark::State& state)
{
    DressingScreen d;
    if (!ready(state, d))
        return;
    bool flip = false;
    for (auto _ : state) {
        d.stage.pointerMove((flip = !flip) ? d.fieldA : d.fieldB);
        d.stage.clearRedraw();
    }
}
BENCHMARK(ChapterDressingColourMove)->Unit(benchmark::kMicrosecond);

// The screen's display step while the picker and the pattern panel slide in and out, without
// drawing and with the frame drawn.
void slideSteps(benchmark::State& state, bool draw)
{
    DressingScreen d;
    if (!ready(state, d))
        return;
    render::Renderer renderer;
    (void)renderer.render(*d.stage.root(), width, height);
    auto tab = d.screen->child("bodice_1");
    int step = 0;
    for (auto _ : state) {
        // A tab sends both panels out, a tap on the worn bodice brings them back.
        if (step++ % 30 == 0)
            d.tap((step / 30) % 2 ? tab : d.screen->target().toColor());
        d.stage.runStep();
        if (draw) {
            render::FrameUpdate frame = renderer.render(*d.stage.root(), width, height);
            benchmark::DoNotOptimize(frame);
        } else {
            d.stage.clearRedraw();
        }
    }
}

void ChapterDressingSlideStep(benchmark::State& state) { slideSteps(state, false); }
BENCHMARK(ChapterDressingSlideStep)->Unit(benchmark::kMicrosecond);

void ChapterDressingSlideFrame(benchmark::State& state) { slideSteps(state, true); }
BENCHMARK(ChapterDressingSlideFrame)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
