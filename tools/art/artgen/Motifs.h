#pragma once

#include "artgen/Drawing.h"
#include "artgen/PathBuilder.h"
#include "artgen/GirlParams.h"
#include "artgen/Polygon.h"

namespace artgen {

// The little emblem of a wardrobe theme (a flower for the spring garden, a crown for the royal
// ball...), for wallpapers, cards and the transition. size is the emblem's radius.
void drawMotif(Drawing& d, Theme theme, Point centre, double size, Rgb color, double rotation = 0);

// The emblem's silhouette as sub-paths of b.
void addMotifPath(PathBuilder& b, Theme theme, Point centre, double size, double rotation = 0);

// A wallpaper of the motif over a rectangle, in staggered rows.
void drawMotifPattern(Drawing& d, Theme theme, const runtime::Rect& area, double spacing, double size, Rgb color);

Polygon starPolygon(Point centre, double outer, double inner, int points, double rotation = 0);
Polygon heartPolygon(Point centre, double size);

} // namespace artgen
