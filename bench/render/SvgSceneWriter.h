#pragma once

#include "runtime/DisplayObject.h"

#include <string>

namespace renderbench {

// Writes a display tree of shapes as an SVG document of the given size, for drawing the same
// screen with another renderer: groups with their transforms, opacity and blend modes, masks as
// clip paths, tints as a flood filter kept to the group's opacity, and gradients on their 0..255
// ratio axis as stop offsets. Text and pictures are left out.
std::string writeSvg(const runtime::DisplayObject& root, int width, int height);

} // namespace renderbench
