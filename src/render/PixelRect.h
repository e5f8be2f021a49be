/*
 * Holds the arithmetic for areas of whole device pixels, working from left, top, right and bottom
 * edges, where right and bottom lie one past the last pixel.
 */
#pragma once

#include "runtime/Geometry.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace render {

// A rectangle of whole device pixels; width or height 0 means empty.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;

    bool empty() const { return width <= 0 || height <= 0; }
    int right() const { return x + width; }
    int bottom() const { return y + height; }
    std::int64_t area() const { return empty() ? 0 : std::int64_t(width) * height; }

    // Reversed edges give size 0, which is how disjoint rectangles intersect to an empty one:
    // columns 0 to 10 against 20 to 30 give l 20, r 10, width 0.
    static PixelRect fromEdges(int l, int t, int r, int b) { return {l, t, std::max(0, r - l), std::max(0, b - t)}; }
    // The smallest pixel rectangle covering `r`.
    static PixelRect covering(const runtime::Rect& r)
    {
        if (r.empty || !std::isfinite(r.x) || !std::isfinite(r.y) || !std::isfinite(r.width) || !std::isfinite(r.height))
            return {};
        static constexpr double limit = 1 << 30;
        // Clamped before the cast, since converting a double outside int's range is undefined.
        auto clampEdge = [](double v) { return static_cast<int>(std::clamp(v, -limit, limit)); };
        return fromEdges(clampEdge(std::floor(r.x)), clampEdge(std::floor(r.y)), clampEdge(std::ceil(r.right())),
                         clampEdge(std::ceil(r.bottom())));
    }
    PixelRect intersected(const PixelRect& o) const
    {
        if (empty() || o.empty())
            return {};
        return fromEdges(std::max(x, o.x), std::max(y, o.y), std::min(right(), o.right()), std::min(bottom(), o.bottom()));
    }
    PixelRect united(const PixelRect& o) const
    {
        // An empty operand is passed over, or its x and y would stretch the result.
        if (empty())
            return o;
        if (o.empty())
            return *this;
        return fromEdges(std::min(x, o.x), std::min(y, o.y), std::max(right(), o.right()), std::max(bottom(), o.bottom()));
    }
    bool intersects(const PixelRect& o) const { return !intersected(o).empty(); }
    bool intersects(const runtime::Rect& r) const
    {
        // Strict comparisons: rectangles that merely share an edge do not intersect.
        return !empty() && !r.empty && r.x < right() && r.right() > x && r.y < bottom() && r.bottom() > y;
    }
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

} // namespace render
