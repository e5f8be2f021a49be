#pragma once

#include "render/PixelRect.h"

#include <vector>

namespace render {

// The parts of a frame that must be drawn again. Rectangles that overlap or lie close together
// are merged, and their number stays small, so each one can be redrawn with one pass over the
// tree; once the damage covers most of the frame it becomes the whole frame, which is cheaper
// than many passes.
class DamageRegion {
public:
    explicit DamageRegion(PixelRect frame = {});

    void add(const runtime::Rect& deviceArea); // widened by a pixel for antialiased edges
    void add(const PixelRect& area);
    void addAll() { m_whole = true; }

    bool isEmpty() const { return !m_whole && m_rects.empty(); }
    bool isWhole() const { return m_whole; }
    // The areas to draw, inside the frame, none overlapping another.
    std::vector<PixelRect> rects() const;
    std::int64_t area() const;

private:
    void mergeInto(PixelRect r);

    PixelRect m_frame;
    std::vector<PixelRect> m_rects;
    bool m_whole = false;
};

} // namespace render
