/*
 * Fills an area with one of six repeating motifs and returns the result as a Drawing. The dots,
 * flowers, stars and hearts go through a shared staggered grid that calls back with each mark
 * centre, while the stripes and checks loop over rectangles directly. Each motif gathers its
 * outlines in a PathBuilder, and take() hands them to the drawing as one fill. Marks may reach
 * past the right and bottom edges, because nothing here clips them to the area.
 */
#include "artgen/PatternArt.h"

#include "artgen/Motifs.h"
#include "artgen/PathBuilder.h"

#include <cmath>

namespace artgen {

namespace {

const Rgb kLight{0xff, 0xff, 0xff};
const Rgb kDark{0x14, 0x0c, 0x1c};

// Marks on a staggered grid over the area.
template <typename Mark>
void staggered(const runtime::Rect& area, double spacing, Mark mark)
{
    int row = 0;
    // Rows sit 0.866 of the spacing apart and odd rows shift by half of it, so neighbouring
    // centres form nearly equilateral triangles: spacing 15 gives rows 12.99 apart and a shift of
    // 7.5. Running one spacing past the edges leaves no bare strip there.
    for (double y = area.y; y <= area.bottom() + spacing; y += spacing * 0.866, ++row)
        for (double x = area.x + (row % 2 ? spacing / 2 : 0); x <= area.right() + spacing; x += spacing)
            mark(Point{x, y});
}

void addPolygon(PathBuilder& b, const Polygon& p)
{
    b.polygon(p);
}

} // namespace

const char* patternName(int pattern)
{
    static const char* const names[] = {"dots", "stripes", "checks", "flowers", "stars", "hearts"};
    // Numbers outside 1 to 6 have an empty name, although patternDrawing draws hearts for them.
    return pattern >= 1 && pattern <= 6 ? names[pattern - 1] : "";
}

Drawing patternDrawing(int pattern, const runtime::Rect& area)
{
    Drawing d;
    switch (pattern) {
    case 1: {
        PathBuilder dots;
        staggered(area, 15, [&](Point c) { dots.circle(c, 3.6); });
        d.fillStroke(dots.take(), solidFill(kLight), kDark, 1.8);
        break;
    }
    case 2: {
        PathBuilder light, dark;
        // One period of 16 holds light from 0 to 5, a gap, dark from 8 to 11, and a gap.
        for (double x = area.x; x <= area.right(); x += 16) {
            light.rect(runtime::Rect{x, area.y, 5, area.height, false});
            dark.rect(runtime::Rect{x + 8, area.y, 3, area.height, false});
        }
        d.fill(light.take(), kLight, 0.95);
        d.fill(dark.take(), kDark, 0.85);
        break;
    }
    case 3: {
        PathBuilder bands;
        for (double x = area.x; x <= area.right(); x += 18)
            bands.rect(runtime::Rect{x, area.y, 9, area.height, false});
        for (double y = area.y; y <= area.bottom(); y += 18)
            bands.rect(runtime::Rect{area.x, y, area.width, 9, false});
        d.fill(bands.take(), kDark, 0.38);
        PathBuilder lines;
        // Bands cover 0 to 9 of each 18, so 13.5 is the middle of the gap; subtracting 0.8 centres
        // the 1.6 wide line on it.
        for (double x = area.x + 13.5; x <= area.right(); x += 18)
            lines.rect(runtime::Rect{x - 0.8, area.y, 1.6, area.height, false});
        for (double y = area.y + 13.5; y <= area.bottom(); y += 18)
            lines.rect(runtime::Rect{area.x, y - 0.8, area.width, 1.6, false});
        d.fill(lines.take(), kLight, 0.9);
        break;
    }
    case 4: {
        PathBuilder petals, centres;
        int i = 0;
        staggered(area, 26, [&](Point c) {
            // The count runs on across rows, so the turn cycles through 0, 0.4, 0.8, 1.2 and 1.6
            // radians and neighbouring flowers differ.
            double turn = (i++ % 5) * 0.4;
            for (int k = 0; k < 5; ++k) {
                double a = turn + 2 * M_PI * k / 5;
                petals.ellipse(c + Point{5.2 * std::cos(a), 5.2 * std::sin(a)}, 3.6, 3.6);
            }
            centres.circle(c, 2.6);
        });
        d.fillStroke(petals.take(), solidFill(kLight), kDark, 1.2);
        // Filled after the petals so that the centre covers their inner ends.
        d.fillStroke(centres.take(), solidFill(kDark), kDark, 0.8);
        break;
    }
    case 5: {
        PathBuilder stars;
        int i = 0;
        staggered(area, 24, [&](Point c) { addPolygon(stars, starPolygon(c, 7.5, 3.2, 5, (i++ % 3) * 0.3)); });
        d.fillStroke(stars.take(), solidFill(kLight), kDark, 1.4);
        break;
    }
    default: {
        PathBuilder hearts;
        staggered(area, 22, [&](Point c) { addPolygon(hearts, heartPolygon(c, 6.5)); });
        d.fillStroke(hearts.take(), solidFill(kLight), kDark, 1.5);
        break;
    }
    }
    return d;
}

} // namespace artgen
