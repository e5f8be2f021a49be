/*
 * Keeps one cairo image surface laid directly over the pixels of m_frame and redraws only its
 * damaged parts. render() clamps the size, calls resize() when the size differs or no surface
 * exists, syncs the tree to collect damage, then paints each damaged rectangle under its own clip.
 * A failure drops the surface, and a missing surface is what makes the next call start again. The
 * surface borrows the frame's memory, so the two have to be replaced together and in the right
 * order.
 */
#include "render/Renderer.h"

#include "render/CairoHandles.h"
#include "render/Painter.h"
#include "runtime/Diagnostics.h"

#include <new>

namespace render {

struct Renderer::Surface {
    SurfaceHandle surface;
    ContextHandle cr;
};

Renderer::Renderer() = default;
Renderer::~Renderer() = default;

void Renderer::setBackground(runtime::Rgba color)
{
    if (color == m_background)
        return;
    m_background = color;
    m_drawAll = true;
}

// Leaves m_surface null on each failure, so the next render() with a non-empty size tries again
// even if the size is the same.
bool Renderer::resize(int width, int height)
{
    // The surface points into m_frame's pixels, so it goes before they are freed.
    m_surface.reset();
    m_tree.clear();
    m_frame = runtime::Bitmap{};
    // Cairo image surfaces take at most 32767 pixels a side.
    if (width > 32767 || height > 32767) {
        runtime::diagnostic("the screen is too large to draw: " + std::to_string(width) + " x " + std::to_string(height));
        return false;
    }
    try {
        m_frame.pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0u);
    } catch (const std::bad_alloc&) {
        runtime::diagnostic("out of memory for a frame of " + std::to_string(width) + " x " + std::to_string(height));
        m_frame = runtime::Bitmap{};
        return false;
    }
    m_frame.width = width;
    m_frame.height = height;
    m_frame.stride = width * 4;
    auto s = std::make_unique<Surface>();
    s->surface.reset(cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(m_frame.pixels.data()),
                                                         CAIRO_FORMAT_ARGB32, width, height, m_frame.stride));
    s->cr.reset(cairo_create(s->surface.get()));
    // cairo_create returns a context in error rather than null, also when its surface failed, so
    // one check covers both calls.
    if (cairo_status(s->cr.get()) != CAIRO_STATUS_SUCCESS) {
        runtime::diagnostic("cannot draw a frame of " + std::to_string(width) + " x " + std::to_string(height));
        return false;
    }
    m_surface = std::move(s);
    // Shape rasters may take as much as four frames.
    m_rasterBudget.limit = std::int64_t(width) * height * 4 * 4;
    m_drawAll = true;
    return true;
}

FrameUpdate Renderer::render(const runtime::DisplayObject& root, int width, int height)
{
    FrameUpdate update;
    width = std::max(0, width);
    height = std::max(0, height);
    if (width != m_frame.width || height != m_frame.height || !m_surface) {
        if (width == 0 || height == 0) {
            // A window with no area shows nothing; there is nothing to draw.
            m_surface.reset();
            m_tree.clear();
            m_frame = runtime::Bitmap{};
            return update;
        }
        if (!resize(width, height)) {
            update.outcome = FrameUpdate::Outcome::Failed;
            return update;
        }
    }

    PixelRect frame{0, 0, width, height};
    DamageRegion damage(frame);
    // Runs before m_drawAll is looked at, so the tree is up to date even when the whole frame is
    // painted.
    m_tree.sync(root, RenderTree::Mode::Screen, runtime::Matrix{}, true, &damage);
    if (m_drawAll)
        damage.addAll();
    if (damage.isEmpty())
        return update;

    cairo_t* cr = m_surface->cr.get();
    update.areas = damage.rects();
    for (const PixelRect& area : update.areas) {
        cairo_save(cr);
        cairo_identity_matrix(cr);
        cairo_new_path(cr);
        cairo_rectangle(cr, area.x, area.y, area.width, area.height);
        cairo_clip(cr);
        // SOURCE replaces the old pixels; with OVER a translucent background would build up on
        // what was drawn before.
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        cairo_set_source_rgba(cr, m_background.r / 255.0, m_background.g / 255.0, m_background.b / 255.0, m_background.alpha);
        cairo_paint(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
        Painter painter(cr, area, true, &m_stats);
        painter.useShapeRasters(&m_rasterBudget, frame);
        painter.paint(m_tree.root());
        cairo_restore(cr);
        ++m_stats.passes;
        m_stats.pixelsDrawn += static_cast<std::uint64_t>(area.area());
    }
    // Finishes pending drawing before anyone reads m_frame's pixels directly.
    cairo_surface_flush(m_surface->surface.get());
    if (cairo_status_t status = cairo_status(cr); status != CAIRO_STATUS_SUCCESS) {
        runtime::diagnostic(std::string("drawing the frame failed: ") + cairo_status_to_string(status));
        // A context in error stays in error: start again with a new one next time.
        m_surface.reset();
        m_tree.clear();
        update.outcome = FrameUpdate::Outcome::Failed;
        update.areas.clear();
        return update;
    }
    // Cleared only after a good frame. After a failure, resize() sets it again along with the new
    // surface.
    m_drawAll = false;
    ++m_stats.framesDrawn;
    update.outcome = FrameUpdate::Outcome::Drawn;
    return update;
}

} // namespace render
