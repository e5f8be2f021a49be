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

// A text field's laid-out text, kept until its content changes.
struct TextLayout {
    LayoutHandle layout;
    std::uint64_t stamp = 0;
    double offsetX = 0;              // where the layout starts inside the box
};

struct NodeExtras {
    BitmapCache cache;
    TextLayout text;
};

} // namespace render
