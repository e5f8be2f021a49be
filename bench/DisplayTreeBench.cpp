#include "runtime/Container.h"
#include "runtime/Shape.h"
#include "runtime/Stage.h"

#include <benchmark/benchmark.h>

using namespace runtime;

namespace {

// A grid of 1,000 small containers, each holding one round drawing, as a screen full of parts.
ContainerPtr grid(Stage& stage)
{
    auto layer = Container::create();
    stage.root()->addChild(layer);
    Fill fill;
    fill.kind = Fill::Kind::Solid;
    auto geometry = VectorGeometry::ellipse(Rect::fromEdges(0, 0, 20, 20), fill, Stroke{1, {}});
    for (int i = 0; i < 1000; ++i) {
        auto part = Container::create();
        part->addChild(Shape::create(geometry));
        part->setPosition(i % 40 * 20, i / 40 * 24);
        layer->addChild(part);
    }
    return layer;
}

// A display step in which every part has a step listener, half of them in a module that steps
// at its own rate, while the pointer rests over the moving layer.
void BM_StepWithStepListeners(benchmark::State& state)
{
    Stage stage(60);
    ContainerPtr layer = grid(stage);
    layer->setStepRate(24);
    for (const DisplayObjectPtr& part : layer->children())
        part->addListener(events::Step, HandlerKey{nullptr, "step"}, [](Event&) {});
    stage.pointerMove({401, 301});
    for (auto _ : state) {
        layer->setX(layer->x() + 0.01);
        stage.runStep();
        stage.clearRedraw();
    }
}
BENCHMARK(BM_StepWithStepListeners)->Unit(benchmark::kMicrosecond);

// Finding what lies under a moving pointer.
void BM_HitTestUnderMovingPointer(benchmark::State& state)
{
    Stage stage(60);
    grid(stage);
    double x = 0;
    for (auto _ : state) {
        x = x > 790 ? 0 : x + 7.3;
        stage.pointerMove({x, 250});
        benchmark::DoNotOptimize(stage.objectUnderPointer());
    }
}
BENCHMARK(BM_HitTestUnderMovingPointer)->Unit(benchmark::kMicrosecond);

// The width of a large tree after one of its parts moved.
void BM_WidthAfterAChange(benchmark::State& state)
{
    Stage stage(60);
    ContainerPtr layer = grid(stage);
    DisplayObjectPtr first = layer->childAt(0);
    for (auto _ : state) {
        first->setY(first->y() == 0 ? 1 : 0);
        benchmark::DoNotOptimize(layer->width());
    }
}
BENCHMARK(BM_WidthAfterAChange)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
