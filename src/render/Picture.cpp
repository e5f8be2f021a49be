/*
 * Draws display trees into a bitmap in memory and reads its pixels back. A drawing wraps the
 * bitmap's own memory as a cairo surface, syncs a temporary tree and runs a painter over it, so
 * new content lands on top of what earlier drawings left. When the bitmap has other holders, the
 * drawing first moves to a copy.
 */
#include "render/Picture.h"

#include "render/CairoHandles.h"
#include "render/Painter.h"
#include "render/PngEncoder.h"
#include "render/RenderTree.h"
#include "render/ShapePainter.h"
#include "runtime/Diagnostics.h"

#include <cmath>
#include <new>

namespace render {

namespace {

constexpr int maxSide = 32767;                    // cairo's own limit for an image
constexpr std::int64_t maxPixels = std::int64_t(1) << 28; // 1 GiB of pixels

} // namespace

PictureResult Picture::create(int width, int height, PictureFill fill)
{
    if (width < 1 || height < 1)
        return {std::nullopt, PictureError::TooSmall};
    // Sides and total are both limited: 16384 by 16384 is exactly 2^28 pixels and passes, 32767 by
    // 8193 is refused for its total.
    if (width > maxSide || height > maxSide || std::int64_t(width) * height > maxPixels)
        return {std::nullopt, PictureError::TooLarge};
    auto bitmap = std::make_shared<runtime::Bitmap>();
    bitmap->width = width;
    bitmap->height = height;
    bitmap->stride = width * 4;
    try {
        bitmap->pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height),
                              fill == PictureFill::OpaqueWhite ? 0xffffffffu : 0u);
    } catch (const std::bad_alloc&) {
        return {std::nullopt, PictureError::OutOfMemory};
    }
    return {Picture(std::move(bitmap)), std::nullopt};
}

bool Picture::drawScreen(const runtime::DisplayObject& root, const DrawOptions& options)
{
    return draw(root, false, options);
}

bool Picture::drawObject(const runtime::DisplayObject& object, const DrawOptions& options)
{
    return draw(object, true, options);
}

bool Picture::draw(const runtime::DisplayObject& root, bool ownUnits, const DrawOptions& options)
{
    if (!std::isfinite(options.scale) || !std::isfinite(options.offsetX) || !std::isfinite(options.offsetY)) {
        runtime::diagnostic("cannot draw into a picture at a scale or offset that is not a number: " + root.path());
        return false;
    }
    // cairo writes straight into these pixels, so a shared bitmap is left to its other holders.
    // This must come before the surface takes the pixels' address.
    if (m_bitmap.use_count() > 1) {
        try {
            m_bitmap = std::make_shared<runtime::Bitmap>(*m_bitmap);
        } catch (const std::bad_alloc&) {
            runtime::diagnostic("cannot draw into a picture: out of memory");
            return false;
        }
    }
    runtime::Bitmap& b = *m_bitmap;
    SurfaceHandle surface(cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(b.pixels.data()),
                                                              CAIRO_FORMAT_ARGB32, b.width, b.height, b.stride));
    ContextHandle cr(cairo_create(surface.get()));

    // Scale first, then offset: at scale 2 and offset 10, x = 5 lands on pixel 20.
    runtime::Matrix base = runtime::Matrix::translation(options.offsetX, options.offsetY) *
                           runtime::Matrix::scaling(options.scale, options.scale);
    RenderTree tree;
    tree.sync(root, ownUnits ? RenderTree::Mode::Object : RenderTree::Mode::Screen, base, false, nullptr);

    PixelRect area{0, 0, b.width, b.height};
    if (ownUnits) {
        auto inverse = base.inverted();
        if (!inverse)
            return true; // a scale of 0 draws nothing
        // Cut at the origin in the object's own units: the quadrant right of and below it, out
        // to where the picture ends.
        runtime::Rect own = inverse->mapRect(runtime::Rect::fromEdges(0, 0, b.width, b.height));
        // At scale 2 and width 100, an offset of 10 gives a right edge of 45; an offset of 120
        // gives -10, with the origin past the picture.
        if (own.right() <= 0 || own.bottom() <= 0)
            return true;
        // The extra unit moves the far clip edges beyond the picture, so that only the edges at
        // the origin cut.
        setCairoMatrix(cr.get(), base);
        cairo_rectangle(cr.get(), 0, 0, own.right() + 1, own.bottom() + 1);
        cairo_clip(cr.get());
        area = area.intersected(PixelRect::covering(base.mapRect(runtime::Rect::fromEdges(0, 0, own.right() + 1, own.bottom() + 1))));
    }
    Painter painter(cr.get(), area, options.smoothing, nullptr);
    painter.paint(tree.root());
    cairo_surface_flush(surface.get());
    // Errors stay on a cairo context, and one created on a failed surface starts with its error,
    // so a single check here is enough. Pixels painted before a failure may remain.
    if (cairo_status_t status = cairo_status(cr.get()); status != CAIRO_STATUS_SUCCESS) {
        runtime::diagnostic(std::string("drawing into a picture failed: ") + cairo_status_to_string(status) + ": " + root.path());
        return false;
    }
    return true;
}

// Colours are premultiplied by alpha, as cairo stores them; outside the picture the result is 0.
std::uint32_t Picture::argb(int x, int y) const
{
    const runtime::Bitmap& b = *m_bitmap;
    if (x < 0 || y < 0 || x >= b.width || y >= b.height)
        return 0;
    return b.at(x, y);
}

runtime::Rgb Picture::pixel(int x, int y) const
{
    std::uint32_t p = argb(x, y);
    unsigned a = p >> 24;
    if (a == 0)
        return {};
    // Undoes the premultiplying, rounding to nearest: 64 at alpha 128 gives (16320 + 64) / 128 =
    // 128. The cap stops a channel above its alpha from wrapping round.
    auto straight = [a](unsigned c) { return static_cast<std::uint8_t>(std::min(255u, (c * 255 + a / 2) / a)); };
    return {straight((p >> 16) & 0xff), straight((p >> 8) & 0xff), straight(p & 0xff)};
}

std::optional<std::vector<std::uint8_t>> Picture::encodePng() const { return render::encodePng(*m_bitmap); }

} // namespace render
