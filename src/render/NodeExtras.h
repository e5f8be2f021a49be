#pragma once

#include "render/CairoHandles.h"
#include "render/PixelRect.h"
#include "runtime/Geometry.h"

#include <pango/pango.h>

#include <cstdint>
#include <memory>

namespace render {

struct LayoutRelease {
    void operator()(PangoLayout* l) const { g_object_unref(l); }
};
using LayoutHandle = std::unique_ptr<PangoLayout, LayoutRelease>;

// A subtree kept as a bitmap. It stays good while the subtree's stamp and the linear part of
// its transform stay the same; a move by whole pixels reuses it as it is.
struct BitmapCache {
    SurfaceHandle surface;
    PixelRect area;                  // device pixels the bitmap covered when drawn
    std::uint64_t stamp = 0;
    runtime::Matrix matrix;          // the node's device transform when drawn
};

// What the renderer may spend on shape rasters, in bytes.
struct RasterBudget {
    std::int64_t limit = 0;
    std::int64_t used = 0;
};

// Bytes of a budget held by one raster, given back when the raster goes.
class RasterCharge {
public:
    RasterCharge() = default;
    RasterCharge(RasterBudget* budget, std::int64_t bytes) : m_budget(budget), m_bytes(bytes) { m_budget->used += bytes; }
    RasterCharge(RasterCharge&& o) noexcept : m_budget(o.m_budget), m_bytes(o.m_bytes) { o.m_budget = nullptr; }
    RasterCharge& operator=(RasterCharge&& o) noexcept
    {
        if (this != &o) {
            release();
            m_budget = o.m_budget;
            m_bytes = o.m_bytes;
            o.m_budget = nullptr;
        }
        return *this;
    }
    ~RasterCharge() { release(); }

private:
    void release()
    {
        if (m_budget)
            m_budget->used -= m_bytes;
        m_budget = nullptr;
    }
    RasterBudget* m_budget = nullptr;
    std::int64_t m_bytes = 0;
};

// A shape's own pixels at its exact device transform, made the second time the shape is painted
// unchanged, so that a shape lying under an area drawn again is copied, not filled again.
struct ShapeRaster {
    SurfaceHandle surface;
    PixelRect area;                // device pixels the raster covers
    PixelRect limit;               // the target area it was cut to
    runtime::Matrix matrix;
    std::uint64_t stamp = 0;       // with `matrix` and `limit`: where the shape was last painted
    RasterCharge charge;
};

// A text field's laid-out text, kept until its content changes.
struct TextLayout {
    LayoutHandle layout;
    std::uint64_t stamp = 0;
    double offsetX = 0;              // where the layout starts inside the box
};

struct NodeExtras {
    BitmapCache cache;
    ShapeRaster raster;
    TextLayout text;
};

} // namespace render
