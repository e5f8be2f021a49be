// Drawing the dressing screen of a real module file with a dressed girl: three garments worn,
// each coloured and patterned, at 1920 x 1080: a full redraw, and the frame after one colour move.

#include "module/InstallLayout.h"
#include "module/ModuleFile.h"
#include "render/Renderer.h"
#include "runtime/ArtLoader.h"
#include "runtime/Clip.h"
#include "runtime/Container.h"
#include "runtime/Diagnostics.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>

namespace {

// Points into the build tree, so the benchmarks here need a build that has already filled its
// install folder.
const std::string games = std::string(GG_BINARY_DIR) + "/install/" + frame::installGamesFolder;

// Gives null when the start is null or no container, so lookups can be nested, as clothOf does,
// without a check at each level.
runtime::DisplayObjectPtr find(const runtime::DisplayObjectPtr& from, const std::string& name)
{
    const runtime::Container* c = from ? runtime::asContainer(from.get()) : nullptr;
    return c ? c->child(name) : nullptr;
}

// Does nothing when the name is not found or belongs to something other than a clip.
void look(const runtime::DisplayObjectPtr& from, const std::string& name, int n)
{
    if (auto clip = std::dynamic_pointer_cast<runtime::Clip>(find(from, name)))
        clip->gotoLook(n);
}

// Walks holder, "garment", "c" and takes the first child there. A clip's look can change what it
// shows, so ask for the cloth after look() has been called on the holder.
runtime::DisplayObjectPtr clothOf(const runtime::DisplayObjectPtr& screen, const std::string& holder)
{
    auto part = find(find(find(screen, holder), "garment"), "c");
    const runtime::Container* c = part ? runtime::asContainer(part.get()) : nullptr;
    return c ? c->childAt(0) : nullptr;
}

// Both pointers are null when loading failed or no dressing screen was found; callers test root
// for that.
struct DressedScreen {
    runtime::DisplayObjectPtr root;   // the module's root, showing the dressing screen
    runtime::DisplayObjectPtr bodice; // the shape the picker colours
};

DressedScreen dressedScreen(const std::string& key, int width, int height)
{
    DressedScreen d;
    frame::ModuleLoadResult loaded = frame::loadModuleFile(games, key);
    if (!loaded)
        return d;
    d.root = runtime::instantiate(loaded.module->art, "GirlGameRoot");
    auto game = find(d.root, "game");
    // The look has to be chosen before the search below, which goes through the children the game
    // has at that moment.
    look(d.root, "game", 3);
    runtime::DisplayObjectPtr screen;
    // The dressing screen is recognised by its "pickerMc" child rather than by a name of its own.
    // With several matches the last one wins.
    if (const runtime::Container* g = game ? runtime::asContainer(game.get()) : nullptr)
        for (const auto& child : g->children())
            if (find(child, "pickerMc"))
                screen = child;
    // Returns an empty struct instead of d, whose root is already set and would pass for success.
    if (!screen)
        return {};
    const char* slots[] = {"bottom", "bodice", "sleeves"};
    const int garments[] = {3, 4, 1};
    // Holder and mask take the same look, so the mask fits the garment worn. The overlays are
    // numbered from 1 and take look s + 2: the bodice, s = 1, uses "overlay2" at look 3 and a
    // green of 0x60 + 0x30 = 0x90.
    for (int s = 0; s < 3; ++s) {
        look(screen, std::string(slots[s]) + "_holder", garments[s]);
        look(screen, std::string(slots[s]) + "_mask", garments[s]);
        look(screen, "overlay" + std::to_string(s + 1), s + 2);
        find(screen, "overlay" + std::to_string(s + 1))->setBlendMode(runtime::BlendMode::Overlay);
        if (auto cloth = clothOf(screen, std::string(slots[s]) + "_holder"))
            cloth->setTint(runtime::Rgb{0x40, static_cast<std::uint8_t>(0x60 + 0x30 * s), 0xc0});
    }
    find(screen, "pickerMc")->setPosition(-4, 396.25);
    find(screen, "overlay_Mc")->setY(491);
    // Fits the 800 by 600 stage whole and centres it: 1920 by 1080 gives min(2.4, 1.8) = 1.8, so
    // the stage is 1440 wide with 240 left free on each side.
    double scale = std::min(width / 800.0, height / 600.0);
    d.root->setScale(scale);
    d.root->setPosition((width - 800 * scale) / 2, (height - 600 * scale) / 2);
    d.bodice = clothOf(screen, "bodice_holder");
    return d;
}

void ModuleDressingScreenFullRedraw(benchmark::State& state)
{
    const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    runtime::setDiagnosticSink([](const std::string&) {});
    DressedScreen scene = dressedScreen("varnel", w, h);
    if (!scene.root) {
        state.SkipWithError("no module files in the install folder: build the default preset first");
        return;
    }
    render::Renderer renderer;
    for (auto _ : state) {
        // Without this, rounds after the first would find nothing changed and measure an idle
        // frame.
        renderer.invalidate();
        render::FrameUpdate frame = renderer.render(*scene.root, w, h);
        benchmark::DoNotOptimize(frame);
    }
    runtime::setDiagnosticSink({});
}
BENCHMARK(ModuleDressingScreenFullRedraw)->Args({1920, 1080})->Args({800, 600})->Unit(benchmark::kMillisecond);

// A pointer move over the picker: the bodice takes a new colour, the frame is brought up to date.
void ModuleDressingScreenColourMove(benchmark::State& state)
{
    runtime::setDiagnosticSink([](const std::string&) {});
    DressedScreen scene = dressedScreen("varnel", 1920, 1080);
    if (!scene.root || !scene.bodice) {
        state.SkipWithError("no module files in the install folder: build the default preset first");
        return;
    }
    // The first full drawing happens before the loop, so the rounds time just the update after a
    // colour change.
    render::Renderer renderer;
    (void)renderer.render(*scene.root, 1920, 1080);
    std::uint8_t red = 0;
    for (auto _ : state) {
        scene.bodice->setTint(runtime::Rgb{red, 0x80, 0x90});
        // Wraps at 256. As 7 is odd, 256 rounds pass before a red value returns, so two rounds in
        // a row never set the same tint.
        red = static_cast<std::uint8_t>(red + 7);
        render::FrameUpdate frame = renderer.render(*scene.root, 1920, 1080);
        benchmark::DoNotOptimize(frame);
    }
    runtime::setDiagnosticSink({});
}
BENCHMARK(ModuleDressingScreenColourMove)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
