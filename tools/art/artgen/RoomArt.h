#pragma once

#include "artgen/Drawing.h"
#include "artgen/GirlParams.h"

namespace artgen {

// The girl's room behind a module screen, reaching 2400 x 1800 units around the design area so
// that wide and tall screens show more room instead of bare margins. `tint` varies the wall
// between screens (0 the chapter screen, 1..3 the three chapters). The wallpaper is one tile,
// repeated by instances, so that the files stay small.
struct RoomDrawings {
    Drawing wall;      // the wall's gradient over the whole scenery
    Drawing tile;      // one tile of wallpaper, its top-left at (0, 0)
    double tileWidth = 0, tileHeight = 0;
    Rect wallpaper;    // the area the tiles cover
    Drawing lower;     // wainscoting and floor, in front of the wallpaper
};

RoomDrawings roomDrawings(const GirlParams& girl, int tint, double floorY);

} // namespace artgen
