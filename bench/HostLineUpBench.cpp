#include "HostBench.h"

#include "runtime/ScrollController.h"

#include <algorithm>

namespace {

// One frame of the line-up while its strip moves, on a 1920 by 1080 screen: the display step and
// the drawing of what changed. The entries are cached as bitmaps, so after the first frame the
// strip moves as pictures.
void HostLineUpScrollFrame1920x1080(benchmark::State& state)
{
    host_bench::HostProgram program(1920, 1080);
    if (!program.ready(state))
        return;
    program.toLineUp();
    std::shared_ptr<host::LineUpScreen> lineUp = program.game->screen();
    runtime::ScrollController* scroll = lineUp ? lineUp->scroll() : nullptr;
    if (!scroll) {
        state.SkipWithError("the line-up did not show");
        return;
    }
    const double end = scroll->maxPosition();
    double position = 0, stepUnits = 9;
    for (auto _ : state) {
        position += stepUnits;
        if (position > end || position < 0) {
            stepUnits = -stepUnits;
            position += 2 * stepUnits;
        }
        scroll->scrollTo(position, false);
        program.stage.runStep();
        if (!program.drawFrame()) {
            state.SkipWithError("a frame could not be drawn");
            return;
        }
    }
    const render::RenderStats& stats = program.renderer.stats();
    state.counters["strip_units"] = end;
    state.counters["cache_redraws"] = static_cast<double>(stats.cacheRedraws);
    state.counters["Mpixels_per_frame"] = static_cast<double>(stats.pixelsDrawn) / std::max<double>(1, stats.framesDrawn) / 1e6;
    state.counters["primitives_per_frame"] = static_cast<double>(stats.primitivesPainted) / std::max<double>(1, stats.framesDrawn);
}
BENCHMARK(HostLineUpScrollFrame1920x1080)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
