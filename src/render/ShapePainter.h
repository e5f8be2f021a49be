#pragma once

#include "render/Paint.h"
#include "runtime/Geometry.h"
#include "runtime/VectorGeometry.h"

#include <cairo.h>

namespace render {

// Builds a path of the runtime's commands as cairo's current path, in the current user space.
void appendPath(cairo_t* cr, const runtime::Path& path);

// Fills and strokes every item of a vector drawing, back to front, under `matrix` (own units to
// device pixels). Gradient stops sit on the 0..255 ratio axis; beyond the ends the end colours
// continue. A tint replaces each colour and keeps its opacity.
void paintGeometry(cairo_t* cr, const runtime::Matrix& matrix, const runtime::VectorGeometry& geometry, const Paint& paint);

inline void setCairoMatrix(cairo_t* cr, const runtime::Matrix& m)
{
    cairo_matrix_t cm{m.a, m.b, m.c, m.d, m.tx, m.ty};
    cairo_set_matrix(cr, &cm);
}

} // namespace render
