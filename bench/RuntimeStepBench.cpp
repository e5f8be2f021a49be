#include "runtime/Container.h"
#include "runtime/Shape.h"
#include "runtime/Stage.h"

#include <benchmark/benchmark.h>

#include <vector>

using namespace runtime;

namespace {

// One display step of a stage on which every object runs a tween of position and opacity, as a
// busy screen does while its panels and buttons animate. The tweens outlast the benchmark.
void BM_DisplayStepWithRunningTweens(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    Stage stage(60);
    auto layer = Container::create();
    stage.root()->addChild(layer);
    auto geometry = VectorGeometry::rectangle(Rect::fromEdges(0, 0, 20, 20), Fill{Fill::Kind::Solid, {}});
    std::vector<ShapePtr> objects;
    for (int i = 0; i < count; ++i) {
        auto shape = Shape::create(geometry);
        shape->setPosition(i % 40 * 20, i / 40 * 20);
        layer->addChild(shape);
        stage.scheduler().tween(shape, 1e6, {.x = 800.0 - i % 40 * 20, .y = 600, .alpha = 0}, {.ease = Ease::QuadOut});
        objects.push_back(shape);
    }
    stage.runStep(); // the tweens take their start values
    for (auto _ : state) {
        stage.runStep();
        stage.clearRedraw();
    }
    state.counters["tweens"] = count;
}
BENCHMARK(BM_DisplayStepWithRunningTweens)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The same, with every object's position tweened twice at once, so the overlap rule decides.
void BM_DisplayStepWithOverlappingTweens(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    Stage stage(60);
    auto geometry = VectorGeometry::rectangle(Rect::fromEdges(0, 0, 20, 20), Fill{Fill::Kind::Solid, {}});
    std::vector<ShapePtr> objects;
    for (int i = 0; i < count / 2; ++i) {
        auto shape = Shape::create(geometry);
        stage.root()->addChild(shape);
        stage.scheduler().tween(shape, 1e6, {.x = 800});
        stage.scheduler().tween(shape, 2e6, {.x = 0, .scaleX = 2});
        objects.push_back(shape);
    }
    stage.runStep();
    for (auto _ : state) {
        stage.runStep();
        stage.clearRedraw();
    }
    state.counters["tweens"] = count;
}
BENCHMARK(BM_DisplayStepWithOverlappingTweens)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The tweens alone, without the rest of the display step, to see the scheduler's own share.
void BM_TweenUpdateOnly(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    Scheduler scheduler;
    std::vector<ContainerPtr> objects;
    for (int i = 0; i < count; ++i) {
        auto box = Container::create();
        scheduler.tween(box, 1e6, {.x = 800, .y = 600, .alpha = 0});
        objects.push_back(box);
    }
    double now = 0;
    for (auto _ : state) {
        now += 1.0 / 60;
        scheduler.runTweens(now);
    }
    state.counters["tweens"] = count;
}
BENCHMARK(BM_TweenUpdateOnly)->Arg(1000)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
