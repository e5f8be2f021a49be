#include "HostBench.h"

namespace {

// The program's own part of a cold start, without the window: the install folder's settings and
// host art read, the classes bound, the game built and the title screen's first frame drawn at
// 800 by 600.
void HostStartToFirstTitleFrame(benchmark::State& state)
{
    for (auto _ : state) {
        host_bench::HostProgram program(800, 600);
        if (!program.ready(state))
            return;
        if (!program.drawFrame()) {
            state.SkipWithError("the title could not be drawn");
            return;
        }
    }
}
BENCHMARK(HostStartToFirstTitleFrame)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
