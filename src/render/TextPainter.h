#pragma once

#include "render/NodeExtras.h"
#include "render/Paint.h"
#include "runtime/Geometry.h"
#include "runtime/TextField.h"

#include <cairo.h>

namespace render {

// Draws a text field with pango: its text in its font at its size in pixels, inside its box
// (multi-line fields wrap at the box's width, single-line ones never wrap), cut at the box, and a
// caret after the last character while an editable field has the focus. The layout is kept in
// `layout` until the field's content stamp changes.
void paintText(cairo_t* cr, const runtime::Matrix& matrix, const runtime::TextField& field, std::uint64_t stamp,
               TextLayout& layout, const Paint& paint);

} // namespace render
