#pragma once

#include "artgen/Drawing.h"

namespace artgen {

// The six garment patterns (1 dots, 2 stripes, 3 checks, 4 flowers, 5 stars, 6 hearts) over an
// area. They are drawn in overlay blending over the cloth, which leaves mid-grey unchanged: each
// pattern pairs light marks (seen on dark cloth) with dark rims (seen on light cloth).
Drawing patternDrawing(int pattern, const runtime::Rect& area);
const char* patternName(int pattern);

} // namespace artgen
