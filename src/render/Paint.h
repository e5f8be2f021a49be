#pragma once

#include "runtime/Color.h"

#include <cairo.h>

#include <optional>

namespace render {

// What the objects above a primitive ask of it, when they need no group of their own: a tint
// that replaces its colour, an opacity factor and the operator that puts it on the backdrop.
struct Paint {
    std::optional<runtime::Rgb> tint;
    double alpha = 1;
    cairo_operator_t op = CAIRO_OPERATOR_OVER;
    bool smoothing = true; // pictures and bitmaps filtered when scaled; false: nearest pixel
};

// cairo's operators for the two blend modes. Both follow the separable blend modes of the PDF and
// W3C compositing rules: for opaque pixels they are exactly the usual definitions (hard light:
// 2·s·b where the layer s is at most one half, else 1 − 2·(1 − s)·(1 − b); overlay: the same with
// layer and backdrop swapped). They differ where pixels are partly transparent, which the usual
// definitions leave open: cairo applies the blend only in proportion to both opacities and plain
// source-over elsewhere, i.e. result = (1 − αb)·s + (1 − αs)·b + αs·αb·B(s, b), premultiplied. So a
// layer over a transparent backdrop shows its own colour, and the result's opacity is that of
// normal blending. cairo works in 8 bits per channel and tests "s below one half" as 2·s < αs:
// a layer of 0x80 (just above one half) lightens by at most one step instead of leaving the
// backdrop exactly as it was.
inline cairo_operator_t operatorFor(runtime::BlendMode mode)
{
    switch (mode) {
    case runtime::BlendMode::Overlay:
        return CAIRO_OPERATOR_OVERLAY;
    case runtime::BlendMode::HardLight:
        return CAIRO_OPERATOR_HARD_LIGHT;
    case runtime::BlendMode::Normal:
        break;
    }
    return CAIRO_OPERATOR_OVER;
}

} // namespace render
