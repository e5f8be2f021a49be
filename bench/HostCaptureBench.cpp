#include "HostBench.h"

#include "module/GirlGame.h"
#include "module/GirlGameRoot.h"

namespace {

// What a save costs before the file is written: the screen captured without the module's controls
// (hidden and shown again) and encoded as PNG, on a 1920 by 1080 screen showing a module.
void HostCaptureAndPng1920x1080(benchmark::State& state)
{
    host_bench::HostProgram program(1920, 1080);
    if (!program.ready(state))
        return;
    program.toLineUp();
    if (!program.choose("varnel")) {
        state.SkipWithError("the module did not show");
        return;
    }
    program.game->girlLoader()->root()->game()->showPlace(5);
    program.advance(0.1);
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::optional<render::Picture> picture = program.game->getImage();
        std::optional<std::vector<std::uint8_t>> png = picture ? picture->encodePng() : std::nullopt;
        if (!png) {
            state.SkipWithError("no picture");
            return;
        }
        bytes = png->size();
    }
    state.counters["png_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(HostCaptureAndPng1920x1080)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
