#pragma once

#include "render/CairoHandles.h"
#include "runtime/DisplayObject.h"
#include "runtime/Geometry.h"

#include <cairo.h>

namespace render {

// A mask limits its object to the area its outlines cover; the mask's colours and opacities do
// not count, and its hidden children add nothing.

// Clips to the outline of a mask that has exactly one (see RenderTree: a simple mask).
void clipToMask(cairo_t* cr, const runtime::DisplayObject& mask, const runtime::Matrix& matrix);

// The coverage of any mask as an alpha pattern in device space, for cairo_mask.
PatternHandle maskPattern(cairo_t* cr, const runtime::DisplayObject& mask, const runtime::Matrix& matrix);

} // namespace render
