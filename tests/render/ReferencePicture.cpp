/*
 * Compares drawings with PNG files on disk and carries pixels between runtime::Bitmap and cairo
 * surfaces. Both PNG readers end in fromSurface, so a decoded bitmap has premultiplied 32-bit
 * pixels in tightly packed rows and can be compared with a drawing number by number.
 * matchesReference finds the file from the name, then either stores the drawing there or reads the
 * file and compares. toSurface goes the other way, for the PNGs that are written.
 */
#include "ReferencePicture.h"

#include "render/CairoHandles.h"

#include <cairo.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace rendertest {

namespace {

// The bitmap gets its own copy of the pixels, so the caller may destroy the surface afterwards.
// Cairo reports a failed load as a surface with an error status, not as null; that becomes the
// empty bitmap the readers return.
runtime::Bitmap fromSurface(cairo_surface_t* s)
{
    runtime::Bitmap b;
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS)
        return b;
    cairo_surface_flush(s);
    render::SurfaceHandle argb;
    if (cairo_image_surface_get_format(s) != CAIRO_FORMAT_ARGB32) {
        // PNGs without opacity decode as RGB24; bring them to the drawing's format.
        argb.reset(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, cairo_image_surface_get_width(s), cairo_image_surface_get_height(s)));
        render::ContextHandle cr(cairo_create(argb.get()));
        cairo_set_source_surface(cr.get(), s, 0, 0);
        // SOURCE copies the pixels instead of blending them; those of an RGB24 surface arrive with
        // opacity 255.
        cairo_set_operator(cr.get(), CAIRO_OPERATOR_SOURCE);
        cairo_paint(cr.get());
        cairo_surface_flush(argb.get());
        // From here s is borrowed from argb, which is declared outside this block so that the
        // converted surface lives until the copy below is done.
        s = argb.get();
    }
    b.width = cairo_image_surface_get_width(s);
    b.height = cairo_image_surface_get_height(s);
    // The stride counts bytes while pixels holds 32-bit values: a width of 30 gives a stride of
    // 120.
    b.stride = b.width * 4;
    b.pixels.resize(static_cast<std::size_t>(b.width) * static_cast<std::size_t>(b.height));
    const unsigned char* data = cairo_image_surface_get_data(s);
    int stride = cairo_image_surface_get_stride(s);
    // Copied row by row because cairo may pad its rows beyond width * 4 bytes.
    for (int y = 0; y < b.height; ++y)
        std::memcpy(&b.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(b.width)], data + y * stride,
                    static_cast<std::size_t>(b.width) * 4);
    return b;
}

render::SurfaceHandle toSurface(const runtime::Bitmap& b)
{
    render::SurfaceHandle s(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, b.width, b.height));
    unsigned char* data = cairo_image_surface_get_data(s.get());
    int stride = cairo_image_surface_get_stride(s.get());
    // Rows start b.stride / 4 values apart here, so a bitmap with padded rows is read correctly
    // too.
    for (int y = 0; y < b.height; ++y)
        std::memcpy(data + y * stride, &b.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(b.stride / 4)],
                    static_cast<std::size_t>(b.width) * 4);
    // Cairo has to be told that its pixels were written behind its back.
    cairo_surface_mark_dirty(s.get());
    return s;
}

std::filesystem::path referencePath(const std::string& name)
{
    return std::filesystem::path(GG_SOURCE_DIR) / "tests" / "render" / "references" / (name + ".png");
}

// The largest difference in one of the four channels: 0xff102030 against 0xff0e2035 gives 2 for
// red and 5 for blue, so 5. The casts to int keep a negative difference from wrapping around.
int channelDifference(std::uint32_t a, std::uint32_t b)
{
    int worst = 0;
    for (int shift = 0; shift < 32; shift += 8)
        worst = std::max(worst, std::abs(int((a >> shift) & 0xff) - int((b >> shift) & 0xff)));
    return worst;
}

} // namespace

runtime::Bitmap readPng(const std::string& path)
{
    render::SurfaceHandle s(cairo_image_surface_create_from_png(path.c_str()));
    return fromSurface(s.get());
}

runtime::Bitmap decodePng(const std::vector<std::uint8_t>& bytes)
{
    struct Reader {
        const std::vector<std::uint8_t>* bytes;
        std::size_t at = 0;
    } reader{&bytes};
    // Without captures the lambda converts to the plain function pointer cairo takes, so the
    // reading position travels through closure.
    auto read = [](void* closure, unsigned char* data, unsigned int length) -> cairo_status_t {
        auto* r = static_cast<Reader*>(closure);
        // Too few bytes left is an error, not a short copy; a truncated PNG thus ends as an empty
        // bitmap.
        if (r->at + length > r->bytes->size())
            return CAIRO_STATUS_READ_ERROR;
        std::memcpy(data, r->bytes->data() + r->at, length);
        r->at += length;
        return CAIRO_STATUS_SUCCESS;
    };
    render::SurfaceHandle s(cairo_image_surface_create_from_png_stream(read, &reader));
    return fromSurface(s.get());
}

::testing::AssertionResult matchesReference(const runtime::Bitmap& actual, const std::string& name, int tolerance)
{
    std::filesystem::path ref = referencePath(name);
    // This branch returns before any comparison, so with the variable set to 1 the check fails
    // only when the file cannot be written.
    if (const char* update = std::getenv("GG_UPDATE_REFERENCES"); update && std::string(update) == "1") {
        std::filesystem::create_directories(ref.parent_path());
        render::SurfaceHandle s = toSurface(actual);
        if (cairo_surface_write_to_png(s.get(), ref.c_str()) != CAIRO_STATUS_SUCCESS)
            return ::testing::AssertionFailure() << "cannot write " << ref;
        return ::testing::AssertionSuccess() << "reference written: " << ref;
    }
    if (!std::filesystem::exists(ref))
        return ::testing::AssertionFailure() << "no reference picture " << ref
                                             << " (run with GG_UPDATE_REFERENCES=1 to make it, and look at it)";
    runtime::Bitmap expected = readPng(ref.string());
    // The loop below reads both bitmaps at the same coordinates, so the sizes have to agree first.
    if (expected.width != actual.width || expected.height != actual.height)
        return ::testing::AssertionFailure() << name << ": drawn " << actual.width << "x" << actual.height << ", reference "
                                             << expected.width << "x" << expected.height;

    int bad = 0, worst = 0, firstX = -1, firstY = -1;
    runtime::Bitmap diff = expected;
    for (int y = 0; y < actual.height; ++y)
        for (int x = 0; x < actual.width; ++x) {
            int d = channelDifference(actual.at(x, y), expected.at(x, y));
            worst = std::max(worst, d);
            std::uint32_t e = expected.at(x, y);
            // A third of the sum is the average, halved and raised by 64: the grey stays between
            // 64 and 191, so the red pixels stand out.
            unsigned grey = (((e >> 16) & 0xff) + ((e >> 8) & 0xff) + (e & 0xff)) / 6 + 64;
            if (d > tolerance) {
                if (bad++ == 0) {
                    firstX = x;
                    firstY = y;
                }
                // With a tolerance of 3 the faintest mark is 128 + 4 = 132; differences of 127 and
                // more reach full red.
                unsigned red = std::min(255, 128 + d);
                diff.at(x, y) = 0xff000000u | (red << 16);
            } else {
                diff.at(x, y) = 0xff000000u | (grey << 16) | (grey << 8) | grey;
            }
        }
    if (bad == 0)
        return ::testing::AssertionSuccess();

    std::filesystem::path out = std::filesystem::path(GG_BINARY_DIR) / "render-test-output";
    std::filesystem::create_directories(out);
    render::SurfaceHandle a = toSurface(actual), d = toSurface(diff);
    cairo_surface_write_to_png(a.get(), (out / (name + "-actual.png")).c_str());
    cairo_surface_write_to_png(d.get(), (out / (name + "-difference.png")).c_str());
    return ::testing::AssertionFailure() << name << ": " << bad << " pixels differ by more than " << tolerance
                                         << " (worst " << worst << ", first at " << firstX << "," << firstY
                                         << "); drawing and difference written to " << out;
}

} // namespace rendertest
