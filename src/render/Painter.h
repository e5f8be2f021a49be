#pragma once

#include "render/NodeExtras.h"
#include "render/Paint.h"
#include "render/PixelRect.h"
#include "render/RenderNode.h"
#include "render/RenderStats.h"

#include <cairo.h>

namespace render {

// Paints the records of a synced RenderTree with cairo, skipping everything outside `area`.
// Opacity of a subtree composites the subtree as one group, unless it paints a single primitive,
// which then takes the opacity itself; the same holds for blend modes. A tint needs no group:
// inside a tinted subtree only coverage counts, so every primitive is painted in the tint's colour
// with its own opacity, and blend modes inside it fall back to normal (they do not change
// coverage). Groups are cut to the node's bounds so they never cost the whole screen.
class Painter {
public:
    Painter(cairo_t* cr, PixelRect area, bool smoothing, RenderStats* stats);

    // Keeps rasters of unchanged shapes within `budget`, cut to `limit` (the target's extent).
    void useShapeRasters(RasterBudget* budget, PixelRect limit);

    void paint(RenderNode& node, const Paint& paint = {});

private:
    void paintContent(RenderNode& node, const Paint& paint);
    void paintPicture(const RenderNode& node, const Paint& paint);
    void paintCached(RenderNode& node, const Paint& paint);
    bool refreshCache(RenderNode& node);
    bool paintShapeRaster(RenderNode& node, const Paint& paint);
    void blit(cairo_surface_t* surface, double x, double y, const Paint& paint);

    cairo_t* m_cr;
    PixelRect m_area;
    bool m_smoothing;
    RenderStats* m_stats;
    RasterBudget* m_budget = nullptr;
    PixelRect m_limit;
    int m_maskClips = 0; // mask outlines clipping what is painted now
};

} // namespace render
