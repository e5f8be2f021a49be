/*
 * Times the building of a display tree from symbols, and the reading of a large library from JSON
 * and from CBOR. The art is computed from small integers, so each run gets the same data and needs
 * no files. One library nests a clip inside a screen for the instantiation benchmark; the other is
 * built once and saved in both formats, so the two loaders work on the same content.
 */
#include "runtime/ArtLoader.h"
#include "runtime/ArtWriter.h"
#include "runtime/Clip.h"

#include <benchmark/benchmark.h>

#include <cmath>

using namespace runtime;

namespace {

// The angle index starts at seed * 31, so seeds share no index while commands stays at 31 or
// below: with 12 commands, seed 0 uses 0 to 11 and seed 1 uses 31 to 42.
std::shared_ptr<const VectorGeometry> curvyShape(int seed, int commands)
{
    std::string data = "M0 0";
    for (int i = 0; i < commands; ++i) {
        const double a = (seed * 31 + i) * 0.37;
        data += " C" + std::to_string(std::cos(a) * 40) + " " + std::to_string(std::sin(a) * 40) + " " +
                std::to_string(std::cos(a + 1) * 50) + " " + std::to_string(std::sin(a + 1) * 50) + " " +
                std::to_string(std::cos(a + 2) * 30) + " " + std::to_string(std::sin(a + 2) * 30);
    }
    data += " Z";
    std::string error;
    ShapeItem body;
    body.path = parseSvgPath(data, &error).value_or(Path{});
    body.fill.kind = Fill::Kind::Linear;
    body.fill.from = {0, -40};
    body.fill.to = {0, 40};
    body.fill.stops = {{0, {255, 200, 220, 1}}, {128, {250, 120, 170, 1}}, {255, {200, 60, 120, 1}}};
    body.stroke = {1.5, {120, 40, 80, 1}};
    // The copy keeps the path and the three colour stops, so only the gradient's form and the
    // stroke differ.
    ShapeItem shine = body;
    shine.fill.kind = Fill::Kind::Radial;
    shine.fill.center = {5, -10};
    shine.fill.radius = 30;
    shine.fill.focal = shine.fill.center;
    shine.stroke = {};
    return std::make_shared<const VectorGeometry>(std::vector<ShapeItem>{body, shine});
}

InstanceDef shapeInstance(const std::string& shape, int i)
{
    InstanceDef d;
    d.name = "part_" + std::to_string(i);
    d.ref = shape;
    // Integer arithmetic puts 50 in a row: i = 99 falls in column 49 of row 1, so x is 808.5 and y
    // is 12.25.
    d.x = i % 50 * 16.5;
    d.y = i / 50 * 12.25;
    d.scaleX = d.scaleY = 0.5 + i % 7 * 0.125;
    d.rotation = i % 13 * 7.5;
    return d;
}

// A screen of 100 nested clips of 49 shapes each: 5,000 objects, as a dense dressing screen.
std::shared_ptr<const ArtLibrary> screenLibrary()
{
    auto lib = std::make_shared<ArtLibrary>();
    lib->shapes["petal"] = curvyShape(1, 8);
    auto part = std::make_shared<SymbolDef>();
    part->name = "part";
    part->kind = SymbolDef::Kind::Clip;
    part->lookCount = 3;
    for (int i = 0; i < 49; ++i) {
        InstanceDef d = shapeInstance("petal", i);
        d.firstLook = 1;
        // Every third instance, 17 of the 49, ends at look 1; the others last to look 3.
        d.lastLook = i % 3 == 0 ? 1 : 3;
        part->instances.push_back(d);
    }
    auto screen = std::make_shared<SymbolDef>();
    screen->name = "screen";
    screen->kind = SymbolDef::Kind::Clip;
    for (int i = 0; i < 100; ++i) {
        InstanceDef d = shapeInstance("", i);
        d.kind = InstanceDef::Kind::Symbol;
        d.ref = "part";
        screen->instances.push_back(d);
    }
    lib->symbols["part"] = part;
    lib->symbols["screen"] = screen;
    return lib;
}

int countObjects(const DisplayObject& object)
{
    int n = 1;
    if (const auto* c = dynamic_cast<const Container*>(&object))
        for (const auto& child : c->children())
            n += countObjects(*child);
    return n;
}

void BM_InstantiateSymbol5000(benchmark::State& state)
{
    const auto lib = screenLibrary();
    int objects = 0;
    for (auto _ : state) {
        DisplayObjectPtr screen = instantiate(lib, "screen");
        benchmark::DoNotOptimize(screen.get());
        state.PauseTiming();
        // The screen itself is left out: 1 + 100 * (1 + 49) is 5,001, which gives 5,000.
        objects = countObjects(*screen) - 1;
        // Releasing the tree here keeps its destruction out of the measured time; left to the end
        // of the pass, it would be counted.
        screen.reset();
        state.ResumeTiming();
    }
    state.counters["objects"] = objects;
}
BENCHMARK(BM_InstantiateSymbol5000)->Unit(benchmark::kMillisecond);

// An art library of the size a girl's module carries: many shapes of curves and gradients and
// many symbols of placed instances, about 2 MB as JSON.
const ArtLibrary& bigLibrary()
{
    static const ArtLibrary lib = [] {
        ArtLibrary l;
        for (int s = 0; s < 540; ++s)
            l.shapes["shape_" + std::to_string(s)] = curvyShape(s, 12);
        for (int k = 0; k < 250; ++k) {
            auto symbol = std::make_shared<SymbolDef>();
            symbol->name = "symbol_" + std::to_string(k);
            symbol->kind = SymbolDef::Kind::Clip;
            symbol->lookCount = 4;
            for (int i = 0; i < 40; ++i) {
                // Symbols take 40 shapes in turn and wrap round: k = 13 uses 520 to 539, then 0 to
                // 19. The 10,000 instances thus reach every shape.
                InstanceDef d = shapeInstance("shape_" + std::to_string((k * 40 + i) % 540), i);
                d.firstLook = 1 + i % 4;
                d.lastLook = 4;
                symbol->instances.push_back(d);
            }
            l.symbols[symbol->name] = symbol;
        }
        return l;
    }();
    return lib;
}

void BM_LoadArtJson(benchmark::State& state)
{
    const std::string text = saveArtJson(bigLibrary());
    for (auto _ : state) {
        // The result is destroyed at the end of each pass with the clock running, so the figure
        // covers freeing as well as reading.
        auto loaded = loadArtJson(text, "big.json");
        if (!loaded)
            state.SkipWithError(loaded.error->toString().c_str());
        benchmark::DoNotOptimize(loaded.value.get());
    }
    state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_LoadArtJson)->Unit(benchmark::kMillisecond);

void BM_LoadArtCbor(benchmark::State& state)
{
    const std::vector<std::uint8_t> bytes = saveArtCbor(bigLibrary());
    for (auto _ : state) {
        auto loaded = loadArtCbor(bytes, "big.cbor");
        if (!loaded)
            state.SkipWithError(loaded.error->toString().c_str());
        benchmark::DoNotOptimize(loaded.value.get());
    }
    state.counters["bytes"] = static_cast<double>(bytes.size());
    state.counters["jsonBytes"] = static_cast<double>(saveArtJson(bigLibrary()).size());
}
BENCHMARK(BM_LoadArtCbor)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
