#include "HostBench.h"

#include "module/ModuleKeys.h"

#include <fstream>

namespace {

double residentMegabytes()
{
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word)
        if (word == "VmRSS:") {
            double kilobytes = 0;
            status >> kilobytes;
            return kilobytes / 1024;
        }
    return 0;
}

// The memory the program holds once the player has visited all twelve girls on a platform that
// keeps each module loaded (every one but Android), each drawn at 1920 by 1080 on the way.
void HostMemoryAfterTwelveModules(benchmark::State& state)
{
    for (auto _ : state) {
        host_bench::HostProgram program(1920, 1080);
        if (!program.ready(state))
            return;
        program.toLineUp();
        const double atLineUp = residentMegabytes();
        for (std::string_view key : frame::moduleKeys) {
            if (!program.choose(std::string(key))) {
                state.SkipWithError(("module " + std::string(key) + " did not show").c_str());
                return;
            }
            program.advance(0.5);
            program.home();
        }
        state.counters["resident_MB"] = residentMegabytes();
        state.counters["resident_MB_at_line_up"] = atLineUp;
        state.counters["cached_modules"] = static_cast<double>(program.game->girlGameCache().size());
    }
}
BENCHMARK(HostMemoryAfterTwelveModules)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
