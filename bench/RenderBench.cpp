// Drawing a dressed-figure screen: a full redraw with cold caches, the frame one garment's tint
// change causes, an unchanged frame, capture with PNG encoding and pixel reads; and the same
// screen as SVG drawn by librsvg, as a plain reference measured in the same run.
#include "render/DressedFigureScene.h"
#include "render/SvgSceneWriter.h"

#include "render/Picture.h"
#include "render/Renderer.h"

#include <benchmark/benchmark.h>

#ifdef GG_HAVE_RSVG
#include <librsvg/rsvg.h>
#endif

#include <cstdio>

using renderbench::DressedFigureScene;

namespace {

// The counts come from building the scene, not from drawing it; they put the measured time in
// relation to the scene's size.
void describe(benchmark::State& state, const DressedFigureScene& scene)
{
    state.counters["shapes"] = scene.shapes;
    state.counters["gradients"] = scene.gradients;
}

void BM_FullRedrawCold(benchmark::State& state)
{
    int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    DressedFigureScene scene = DressedFigureScene::build(w, h);
    // The renderer is made inside the loop so that no round profits from what an earlier one
    // cached. Its construction and destruction are therefore part of the measured time.
    for (auto _ : state) {
        render::Renderer renderer;
        benchmark::DoNotOptimize(renderer.render(*scene.root, w, h));
    }
    describe(state, scene);
}
BENCHMARK(BM_FullRedrawCold)->Args({1920, 1080})->Args({800, 600})->Unit(benchmark::kMillisecond);

// The same with the static backdrop cached as a bitmap, as its art may ask.
void BM_FullRedrawColdBackdropCached(benchmark::State& state)
{
    int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    DressedFigureScene scene = DressedFigureScene::build(w, h);
    // Set once on the scene, while the renderer is new in each round, so nothing the renderer
    // itself holds carries over.
    scene.backdrop->setCacheAsBitmap(true);
    for (auto _ : state) {
        render::Renderer renderer;
        benchmark::DoNotOptimize(renderer.render(*scene.root, w, h));
    }
}
BENCHMARK(BM_FullRedrawColdBackdropCached)->Args({1920, 1080})->Unit(benchmark::kMillisecond);

// Shared body of the two warm tint benchmarks, which differ just in whether the backdrop is cached
// as a bitmap.
void oneGarment(benchmark::State& state, bool cacheBackdrop)
{
    const int w = 1920, h = 1080;
    DressedFigureScene scene = DressedFigureScene::build(w, h);
    scene.backdrop->setCacheAsBitmap(cacheBackdrop);
    // This renderer lives through the whole run and draws once before timing starts, so the loop
    // sees warm caches and a single changed part.
    render::Renderer renderer;
    (void)renderer.render(*scene.root, w, h);
    std::uint8_t shade = 0;
    std::int64_t pixels = 0;
    for (auto _ : state) {
        // Steps through 37, 74, 111, 148, 185, 222 and then 259 - 256 = 3. The step is odd, so a
        // shade returns after 256 rounds and each round really changes the tint.
        shade = static_cast<std::uint8_t>(shade + 37);
        scene.tintedPart->setTint(runtime::Rgb{shade, 90, 160});
        auto update = renderer.render(*scene.root, w, h);
        for (const auto& a : update.areas)
            pixels += a.area();
    }
    // kAvgIterations divides the sum by the number of rounds, giving the pixels redrawn per frame.
    state.counters["redrawnPixels"] = benchmark::Counter(static_cast<double>(pixels), benchmark::Counter::kAvgIterations);
}

void BM_OneGarmentTintWarm(benchmark::State& state) { oneGarment(state, false); }
BENCHMARK(BM_OneGarmentTintWarm)->Unit(benchmark::kMillisecond);

void BM_OneGarmentTintWarmBackdropCached(benchmark::State& state) { oneGarment(state, true); }
BENCHMARK(BM_OneGarmentTintWarmBackdropCached)->Unit(benchmark::kMillisecond);

// Nothing changes between the rounds, so this is the price of finding out that there is nothing to
// draw.
void BM_Unchanged(benchmark::State& state)
{
    const int w = 1920, h = 1080;
    DressedFigureScene scene = DressedFigureScene::build(w, h);
    render::Renderer renderer;
    (void)renderer.render(*scene.root, w, h);
    for (auto _ : state)
        benchmark::DoNotOptimize(renderer.render(*scene.root, w, h));
}
BENCHMARK(BM_Unchanged)->Unit(benchmark::kMicrosecond);

// Creating the picture, drawing into it and encoding it are all timed together; BM_Capture and
// BM_PngEncode below split that cost.
void BM_CaptureAndPng(benchmark::State& state)
{
    const int w = 1920, h = 1080;
    DressedFigureScene scene = DressedFigureScene::build(w, h);
    std::size_t bytes = 0;
    for (auto _ : state) {
        auto made = render::Picture::create(w, h, render::PictureFill::OpaqueWhite);
        if (!made || !made.picture->drawScreen(*scene.root)) {
            state.SkipWithError("capture failed");
            return;
        }
        auto png = made.picture->encodePng();
        // Keeps the size from the last round, or 0 if the encoding failed.
        bytes = png ? png->size() : 0;
    }
    state.counters["pngBytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_CaptureAndPng)->Unit(benchmark::kMillisecond);

// The picture is created anew in each round, so its creation counts as well as the drawing.
void BM_Capture(benchmark::State& state)
{
    const int w = 1920, h = 1080;
    DressedFigureScene scene = DressedFigureScene::build(w, h);
    for (auto _ : state) {
        auto made = render::Picture::create(w, h, render::PictureFill::OpaqueWhite);
        benchmark::DoNotOptimize(made.picture->drawScreen(*scene.root));
    }
}
BENCHMARK(BM_Capture)->Unit(benchmark::kMillisecond);

// The screen is drawn once before the loop; the rounds encode the same pixels again and again.
void BM_PngEncode(benchmark::State& state)
{
    const int w = 1920, h = 1080;
    DressedFigureScene scene = DressedFigureScene::build(w, h);
    auto made = render::Picture::create(w, h, render::PictureFill::OpaqueWhite);
    (void)made.picture->drawScreen(*scene.root);
    for (auto _ : state)
        benchmark::DoNotOptimize(made.picture->encodePng());
}
BENCHMARK(BM_PngEncode)->Unit(benchmark::kMillisecond);

void BM_PixelReads10000(benchmark::State& state)
{
    const int w = 1920, h = 1080;
    DressedFigureScene scene = DressedFigureScene::build(w, h);
    auto made = render::Picture::create(w, h, render::PictureFill::OpaqueWhite);
    (void)made.picture->drawScreen(*scene.root);
    const render::Picture& picture = *made.picture;
    for (auto _ : state) {
        // Starting values are set inside the round, so each round reads the same 10000 points and
        // the rounds stay comparable.
        unsigned sum = 0, x = 17, y = 5;
        for (int i = 0; i < 10000; ++i) {
            // Unsigned arithmetic wraps at 2^32, so the overflow is well defined. The first point
            // is (466, 756); an x of 1920 to 1929 or a y of 1080 to 1089 lies outside the picture.
            x = (x * 1103515245u + 12345u) % 1930u; // a few reads fall outside, as pointer reads may
            y = (y * 22695477u + 1u) % 1090u;
            runtime::Rgb c = picture.pixel(static_cast<int>(x), static_cast<int>(y));
            // The sum is handed to DoNotOptimize below, so the compiler cannot drop the reads.
            sum += c.r + c.g + c.b;
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_PixelReads10000)->Unit(benchmark::kMicrosecond);

#ifdef GG_HAVE_RSVG
// librsvg: the SVG is parsed once; each iteration draws the whole document into a cairo image
// surface of the screen's size, which is all it can do for any change.
void librsvg(benchmark::State& state, int w, int h, bool garmentAreaOnly)
{
    DressedFigureScene scene = DressedFigureScene::build(w, h);
    std::string svg = renderbench::writeSvg(*scene.root, w, h);
    GError* error = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error);
    if (!handle) {
        state.SkipWithError(error ? error->message : "librsvg cannot read the scene");
        return;
    }
    // Where the tinted garment lies, for a redraw limited to it by a clip.
    runtime::Rect area = scene.tintedPart->boundsIn(nullptr).inflated(2);
    // One surface serves all rounds and is not cleared between them; each round draws over the
    // last.
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    RsvgRectangle viewport{0, 0, double(w), double(h)};
    for (auto _ : state) {
        cairo_t* cr = cairo_create(surface);
        if (garmentAreaOnly) {
            // Rounding the origin down moves the far edge too, hence the extra 1: x 10.9 with
            // width 20 ends at 30.9, while 10 + 20 would stop at 30; with the 1 it reaches 31.
            cairo_rectangle(cr, std::floor(area.x), std::floor(area.y), std::ceil(area.width) + 1, std::ceil(area.height) + 1);
            // The clip belongs to the cairo context, which is new in each round, so it has to be
            // set again each time.
            cairo_clip(cr);
        }
        if (!rsvg_handle_render_document(handle, cr, &viewport, &error)) {
            state.SkipWithError("librsvg failed to draw");
            cairo_destroy(cr);
            // Leaves the loop rather than the function, so the surface and the handle are still
            // released below.
            break;
        }
        // Makes cairo finish any pending drawing inside the timed round.
        cairo_surface_flush(surface);
        cairo_destroy(cr);
    }
    // Runs after the loop, so writing the files is not timed. The width in the names keeps the two
    // screen sizes apart, as in "-ours-1920.png" and "-ours-800.png".
    if (const char* out = std::getenv("GG_RENDER_BENCH_PNG"); out && !garmentAreaOnly) {
        // To compare the two drawings by eye: librsvg's and ours, side by side in two files.
        cairo_surface_write_to_png(surface, (std::string(out) + "-librsvg-" + std::to_string(w) + ".png").c_str());
        render::Renderer renderer;
        (void)renderer.render(*scene.root, w, h);
        const runtime::Bitmap& f = renderer.frame();
        // Cairo uses the renderer's own pixels here without copying them, so this surface must be
        // destroyed before the renderer goes or draws again. The const is cast away because cairo
        // asks for a writable pointer; writing the PNG just reads.
        cairo_surface_t* ours = cairo_image_surface_create_for_data(
            reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(f.pixels.data())), CAIRO_FORMAT_ARGB32, f.width, f.height, f.stride);
        cairo_surface_write_to_png(ours, (std::string(out) + "-ours-" + std::to_string(w) + ".png").c_str());
        cairo_surface_destroy(ours);
    }
    cairo_surface_destroy(surface);
    g_object_unref(handle);
    state.counters["svgBytes"] = static_cast<double>(svg.size());
}

void BM_LibrsvgFull(benchmark::State& state)
{
    librsvg(state, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), false);
}
BENCHMARK(BM_LibrsvgFull)->Args({1920, 1080})->Args({800, 600})->Unit(benchmark::kMillisecond);

// Compares with the warm tint benchmarks: the clip limits the painted pixels, but librsvg is still
// given the whole document.
void BM_LibrsvgGarmentAreaOnly(benchmark::State& state) { librsvg(state, 1920, 1080, true); }
BENCHMARK(BM_LibrsvgGarmentAreaOnly)->Unit(benchmark::kMillisecond);
#endif

} // namespace

BENCHMARK_MAIN();
