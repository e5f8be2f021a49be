#include "render/Painter.h"

#include "render/MaskPainter.h"
#include "render/NodeExtras.h"
#include "render/ShapePainter.h"
#include "render/TextPainter.h"
#include "runtime/PictureObject.h"
#include "runtime/Shape.h"
#include "runtime/TextField.h"

#include <cmath>

namespace render {

using runtime::ObjectKind;

Painter::Painter(cairo_t* cr, PixelRect area, bool smoothing, RenderStats* stats)
    : m_cr(cr), m_area(area), m_smoothing(smoothing), m_stats(stats)
{
}

void Painter::useShapeRasters(RasterBudget* budget, PixelRect limit)
{
    m_budget = budget;
    m_limit = limit;
}

void Painter::paint(RenderNode& node, const Paint& paint)
{
    if (!node.drawn || !m_area.intersects(node.bounds))
        return;
    const NodeState& s = node.state;
    Paint inner = paint;
    inner.smoothing = m_smoothing;
    bool tinted = paint.tint.has_value();
    if (!tinted && s.tint)
        inner.tint = s.tint;
    cairo_operator_t op = tinted ? CAIRO_OPERATOR_OVER : operatorFor(s.blend);
    const runtime::DisplayObject* mask = s.mask.object;
    bool complexMask = mask && !node.simpleMask;
    // A mask limits what its object shows as a whole: a container or several primitives are
    // painted into a group first, and the group goes through the mask once. (A clip of curved
    // outline also makes every primitive under it slow; and a container's mask edge must look
    // the same however many children it has, since a child that comes or goes only damages its
    // own area.)
    bool maskAfter = mask && (complexMask || node.isContainer() || node.primitives > 1);
    bool isolated = !node.foldable && (op != CAIRO_OPERATOR_OVER || s.alpha < 1);
    bool group = maskAfter || isolated;
    // A group made only for the mask must not change how its content blends: it starts as a copy
    // of what lies below, and replaces that within the mask.
    bool passThrough = group && !isolated && node.blendsWithBackdrop;

    if (!group) {
        inner.alpha *= s.alpha;
        if (op != CAIRO_OPERATOR_OVER)
            inner.op = op;
        if (!mask) {
            paintContent(node, inner);
            return;
        }
        cairo_save(m_cr);
        clipToMask(m_cr, *mask, s.mask.matrix);
        ++m_maskClips;
        paintContent(node, inner);
        --m_maskClips;
        cairo_restore(m_cr);
        return;
    }

    cairo_save(m_cr);
    // The group only needs the part of the node inside the area being drawn.
    PixelRect area = PixelRect::covering(node.bounds.inflated(1)).intersected(m_area);
    cairo_identity_matrix(m_cr);
    cairo_new_path(m_cr);
    cairo_rectangle(m_cr, area.x, area.y, area.width, area.height);
    cairo_clip(m_cr);
    cairo_surface_t* backdrop = cairo_get_group_target(m_cr);
    cairo_push_group(m_cr);
    if (passThrough) {
        cairo_set_operator(m_cr, CAIRO_OPERATOR_SOURCE);
        cairo_set_source_surface(m_cr, backdrop, 0, 0);
        cairo_paint(m_cr);
        cairo_set_operator(m_cr, CAIRO_OPERATOR_OVER);
    }
    Paint content;
    content.tint = inner.tint;
    content.smoothing = m_smoothing;
    paintContent(node, content);
    PatternHandle pattern(cairo_pop_group(m_cr));
    double alpha = s.alpha * paint.alpha;
    if (op == CAIRO_OPERATOR_OVER)
        op = paint.op;
    if (passThrough)
        op = CAIRO_OPERATOR_SOURCE;
    if (mask && !complexMask)
        clipToMask(m_cr, *mask, s.mask.matrix);
    cairo_identity_matrix(m_cr);
    if (complexMask) {
        PatternHandle coverage = maskPattern(m_cr, *mask, s.mask.matrix);
        cairo_identity_matrix(m_cr);
        if (alpha < 1) {
            cairo_push_group(m_cr);
            cairo_set_source(m_cr, pattern.get());
            cairo_mask(m_cr, coverage.get());
            cairo_pop_group_to_source(m_cr);
            cairo_set_operator(m_cr, op);
            cairo_paint_with_alpha(m_cr, alpha);
        } else {
            cairo_set_operator(m_cr, op);
            cairo_set_source(m_cr, pattern.get());
            cairo_mask(m_cr, coverage.get());
        }
    } else {
        cairo_set_operator(m_cr, op);
        cairo_set_source(m_cr, pattern.get());
        cairo_paint_with_alpha(m_cr, alpha);
    }
    cairo_restore(m_cr);
}

void Painter::paintContent(RenderNode& node, const Paint& paint)
{
    if (node.cached) {
        paintCached(node, paint);
        return;
    }
    switch (node.kind) {
    case ObjectKind::Shape:
        // Under a curved clip cairo cuts a fill's outline exactly but a copied raster only by
        // coverage; their edges differ, so a shape there is always filled, as on first sight.
        if (m_budget && m_maskClips == 0 && paintShapeRaster(node, paint))
            return;
        if (const auto& g = static_cast<const runtime::Shape&>(*node.object).geometry()) {
            paintGeometry(m_cr, node.matrix, *g, paint);
            if (m_stats)
                m_stats->primitivesPainted += static_cast<std::uint64_t>(node.primitives);
        }
        return;
    case ObjectKind::Text:
        paintText(m_cr, node.matrix, static_cast<const runtime::TextField&>(*node.object), node.contentStamp,
                  node.ensureExtras().text, paint);
        if (m_stats)
            ++m_stats->primitivesPainted;
        return;
    case ObjectKind::Picture:
        paintPicture(node, paint);
        return;
    default:
        for (RenderNode& child : node.children)
            this->paint(child, paint);
        return;
    }
}

namespace {

// Paints a picture's pattern through the current clip: as it is, or, under a tint, as the tint
// colour masked by the picture's opacity.
void paintPattern(cairo_t* cr, cairo_pattern_t* pattern, const Paint& paint)
{
    if (paint.tint) {
        cairo_set_source_rgba(cr, paint.tint->r / 255.0, paint.tint->g / 255.0, paint.tint->b / 255.0, paint.alpha);
        cairo_mask(cr, pattern);
    } else {
        cairo_set_source(cr, pattern);
        cairo_paint_with_alpha(cr, paint.alpha);
    }
}

// A bitmap cairo can read in place, or null when its fields do not describe its pixels.
SurfaceHandle wrapBitmap(const runtime::Bitmap& b)
{
    if (b.width <= 0 || b.height <= 0 || b.stride < b.width * 4 || b.stride % 4 != 0 ||
        b.pixels.size() < static_cast<std::size_t>(b.stride / 4) * static_cast<std::size_t>(b.height))
        return nullptr;
    // cairo only reads the pixels of a source surface.
    auto* data = reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(b.pixels.data()));
    SurfaceHandle s(cairo_image_surface_create_for_data(data, CAIRO_FORMAT_ARGB32, b.width, b.height, b.stride));
    if (cairo_surface_status(s.get()) != CAIRO_STATUS_SUCCESS)
        return nullptr;
    return s;
}

} // namespace

void Painter::paintPicture(const RenderNode& node, const Paint& paint)
{
    const auto& object = static_cast<const runtime::PictureObject&>(*node.object);
    if (!object.bitmap())
        return;
    SurfaceHandle surface = wrapBitmap(*object.bitmap());
    if (!surface)
        return;
    const runtime::Bitmap& b = *object.bitmap();
    PatternHandle pattern(cairo_pattern_create_for_surface(surface.get()));
    cairo_pattern_set_filter(pattern.get(), paint.smoothing && object.smoothing() ? CAIRO_FILTER_GOOD : CAIRO_FILTER_NEAREST);
    // Padding keeps the picture's edge pixels whole when filtered; the clip ends it at its edge.
    cairo_pattern_set_extend(pattern.get(), CAIRO_EXTEND_PAD);

    cairo_save(m_cr);
    setCairoMatrix(m_cr, node.matrix);
    cairo_new_path(m_cr);
    cairo_rectangle(m_cr, 0, 0, b.width, b.height);
    cairo_clip(m_cr);
    cairo_set_operator(m_cr, paint.op);
    paintPattern(m_cr, pattern.get(), paint);
    cairo_restore(m_cr);
    if (m_stats)
        ++m_stats->primitivesPainted;
}

bool Painter::refreshCache(RenderNode& node)
{
    BitmapCache& cache = node.ensureExtras().cache;
    const runtime::Matrix& m = node.matrix;
    if (cache.surface && cache.stamp == node.subtreeStamp && cache.matrix.a == m.a && cache.matrix.b == m.b &&
        cache.matrix.c == m.c && cache.matrix.d == m.d)
        return true;

    PixelRect area = PixelRect::covering(node.contentBounds.inflated(1));
    SurfaceHandle surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, area.width, area.height));
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS)
        return false;
    cairo_surface_set_device_offset(surface.get(), -area.x, -area.y);
    {
        ContextHandle cr(cairo_create(surface.get()));
        Painter inner(cr.get(), area, m_smoothing, m_stats);
        if (m_budget)
            inner.useShapeRasters(m_budget, area);
        for (RenderNode& child : node.children)
            inner.paint(child, Paint{});
        if (cairo_status(cr.get()) != CAIRO_STATUS_SUCCESS)
            return false;
    }
    cairo_surface_flush(surface.get());
    cairo_surface_set_device_offset(surface.get(), 0, 0);
    cache.surface = std::move(surface);
    cache.area = area;
    cache.stamp = node.subtreeStamp;
    cache.matrix = m;
    if (m_stats)
        ++m_stats->cacheRedraws;
    return true;
}

void Painter::paintCached(RenderNode& node, const Paint& paint)
{
    if (!refreshCache(node)) {
        // No bitmap to be had: draw the subtree itself, which looks the same.
        for (RenderNode& child : node.children)
            this->paint(child, paint);
        return;
    }
    const BitmapCache& cache = node.extras->cache;
    // A bitmap drawn at another position lands on whole pixels, as cached subtrees do.
    double x = cache.area.x + std::round(node.matrix.tx - cache.matrix.tx);
    double y = cache.area.y + std::round(node.matrix.ty - cache.matrix.ty);
    blit(cache.surface.get(), x, y, paint);
}

void Painter::blit(cairo_surface_t* surface, double x, double y, const Paint& paint)
{
    cairo_save(m_cr);
    cairo_identity_matrix(m_cr);
    cairo_set_operator(m_cr, paint.op);
    PatternHandle pattern(cairo_pattern_create_for_surface(surface));
    cairo_matrix_t shift;
    cairo_matrix_init_translate(&shift, -x, -y);
    cairo_pattern_set_matrix(pattern.get(), &shift);
    cairo_pattern_set_filter(pattern.get(), CAIRO_FILTER_NEAREST);
    // Only the bitmap's own pixels: painting the whole clip would cost the whole area.
    cairo_new_path(m_cr);
    cairo_rectangle(m_cr, x, y, cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface));
    cairo_clip(m_cr);
    paintPattern(m_cr, pattern.get(), paint);
    cairo_restore(m_cr);
    if (m_stats)
        ++m_stats->primitivesPainted;
}

bool Painter::paintShapeRaster(RenderNode& node, const Paint& paint)
{
    const auto& geometry = static_cast<const runtime::Shape&>(*node.object).geometry();
    if (!geometry)
        return false;
    PixelRect area = PixelRect::covering(node.contentBounds.inflated(1)).intersected(m_limit);
    // Below this many pixels a fill costs no more than copying.
    constexpr std::int64_t smallest = 24 * 24;
    if (area.area() < smallest)
        return false;
    ShapeRaster& r = node.ensureExtras().raster;
    bool current = r.stamp == node.contentStamp && r.matrix == node.matrix && r.limit == m_limit;
    if (!current) {
        // First sight at this transform: paint directly and remember it. A shape that moves
        // every frame never pays for a raster.
        r.surface.reset();
        r.charge = {};
        r.stamp = node.contentStamp;
        r.matrix = node.matrix;
        r.limit = m_limit;
        return false;
    }
    if (!r.surface) {
        std::int64_t bytes = area.area() * 4;
        if (m_budget->used + bytes > m_budget->limit)
            return false;
        SurfaceHandle surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, area.width, area.height));
        if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS)
            return false;
        cairo_surface_set_device_offset(surface.get(), -area.x, -area.y);
        {
            ContextHandle cr(cairo_create(surface.get()));
            paintGeometry(cr.get(), node.matrix, *geometry, Paint{});
            if (cairo_status(cr.get()) != CAIRO_STATUS_SUCCESS)
                return false;
        }
        cairo_surface_flush(surface.get());
        cairo_surface_set_device_offset(surface.get(), 0, 0);
        r.surface = std::move(surface);
        r.area = area;
        r.charge = RasterCharge(m_budget, bytes);
    }
    blit(r.surface.get(), r.area.x, r.area.y, paint);
    return true;
}

} // namespace render
