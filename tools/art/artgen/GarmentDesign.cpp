/*
 * Builds the vector drawing data for one garment: cloth outlines, trim and fold lines, in figure
 * units where x 0 is the middle of her body and y grows downwards. garmentDesign looks up the
 * theme's trim once, then hands it with the number and look to bottom, bodice or sleeves, which
 * take their colour from clothColor and fill a GarmentDesign. Outlines mix fixed points with
 * BodyLandmarks edges plus a margin, so cloth follows the figure. Tops and bottoms mostly describe
 * a right half that symmetricOutline completes, while sleeves are drawn for one arm and mirrored.
 * Nothing is kept between calls, so designs can be requested in whatever order suits.
 */
#include "artgen/GarmentDesign.h"

#include "artgen/BodyLandmarks.h"
#include "artgen/FaceArt.h"
#include "artgen/Motifs.h"
#include "artgen/PathBuilder.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace artgen {

namespace {

using body::armInner;
using body::armOuter;
using body::legInner;
using body::legOuter;
using body::torsoSide;

// Folds and seams: a violet-grey that darkens any cloth colour a little.
const Rgb kFold{0x3b, 0x1f, 0x5a};

// The kind decides how trimAlong draws an edge: Lace, Sequins, Fringe and Fur repeat a small shape
// at even steps along it, while Piping and Band are continuous double strokes that differ only in
// width.
enum class TrimKind { Lace, Piping, Sequins, Fringe, Fur, Band };

struct ThemeTrim {
    TrimKind kind;
    Rgb color;
};

// Fixed colours keep a trim the same on every palette, while those taken from the palette follow
// the girl's own colours. The switch has no default, so a compiler with switch warnings on can
// point at a theme added without a trim.
ThemeTrim themeTrim(const GarmentLook& look)
{
    const Palette& p = look.palette;
    const Rgb white{0xff, 0xfd, 0xf8}, gold{0xd9, 0xb3, 0x41};
    switch (look.theme) {
    case Theme::SpringGarden: return {TrimKind::Lace, white};
    case Theme::EveningGala: return {TrimKind::Sequins, gold};
    case Theme::CityStreet: return {TrimKind::Piping, p.accent};
    case Theme::Seaside: return {TrimKind::Band, white};
    case Theme::Sporty: return {TrimKind::Band, p.light};
    case Theme::BohoFestival: return {TrimKind::Fringe, mix(p.accent, p.light, 0.25)};
    case Theme::WinterFairy: return {TrimKind::Fur, white};
    case Theme::RetroSixties: return {TrimKind::Piping, white};
    case Theme::PopIdol: return {TrimKind::Sequins, mix(p.accent, white, 0.3)};
    case Theme::AutumnForest: return {TrimKind::Piping, mix(p.accent, Rgb{0xe0, 0xa0, 0x40}, 0.4)};
    case Theme::CandyPastel: return {TrimKind::Lace, white};
    case Theme::RoyalBall: return {TrimKind::Piping, gold};
    }
    // Reached only by a theme value that has no case above.
    return {TrimKind::Piping, white};
}

// Eight cloth colours from her palette, light and dark, so that neighbours on the strip differ.
Rgb clothColor(GarmentSlot slot, int number, const Palette& p)
{
    // The order matters as much as the colours, because a garment's number picks its place in this
    // list. Reordering recolours the garments of all three slots.
    const Rgb colours[] = {p.base,
                           p.accent,
                           mix(p.base, p.light, 0.5),
                           darker(p.base, 0.38),
                           mix(p.accent, p.light, 0.45),
                           mix(p.base, p.accent, 0.5),
                           darker(p.accent, 0.35),
                           mix(p.light, p.base, 0.15)};
    // The offset starts each slot at a different place, so garments with the same number differ in
    // colour entry across slots: number 1 takes entry 0 for a bodice, 3 for a bottom and 5 for
    // sleeves. The remainder wraps the list, so bottom 6 gives (5 + 3) % 8 = 0, the plain base
    // colour. Numbers must start at 1, since a bodice numbered 0 would index -1.
    int offset = slot == GarmentSlot::Bottom ? 3 : slot == GarmentSlot::Sleeves ? 5 : 0;
    return colours[(number - 1 + offset) % 8];
}

// The false argument leaves the curve open, so a stroke does not run back from the last point to
// the first.
runtime::Path openCurve(const std::vector<Point>& points)
{
    PathBuilder b;
    b.smooth(points, false, 0.8);
    return b.take();
}

void fold(Drawing& d, const std::vector<Point>& points, double width = 1.1, double alpha = 0.32)
{
    d.stroke(openCurve(points), kFold, width, alpha);
}

// Points every `step` units along a polyline.
std::vector<Point> along(const std::vector<Point>& line, double step)
{
    std::vector<Point> out;
    // front() on an empty vector is undefined, so an empty line gives no points.
    if (line.empty())
        return out;
    // The first point of the line is always kept. The last one appears only when the total length
    // is a multiple of the step, so a beaded trim can stop up to one step short of the edge's end.
    out.push_back(line.front());
    // carry is the distance walked since the last point placed, which keeps the spacing even
    // across corners. With step 4 and segments of 10 and 5, points fall at 0, 4 and 8, carry
    // becomes 2, and the next point lies 2 into the second segment, at 12 overall.
    double carry = 0;
    for (std::size_t i = 1; i < line.size(); ++i) {
        Point a = line[i - 1], b = line[i];
        double len = length(b - a);
        // carry stays below step, so t starts above 0 and a segment of zero length skips the loop
        // without dividing by its length. The step must be positive, or the loop would not end.
        double t = step - carry;
        while (t <= len) {
            out.push_back(lerp(a, b, t / len));
            t += step;
        }
        // t has already moved one step past the last point placed, so t - step is where that point
        // lies in this segment. When no point was placed, this adds the whole segment to the old
        // carry.
        carry = len - (t - step);
    }
    return out;
}

// A trim along an edge (a hem, a neckline, a cuff), in the theme's manner.
void trimAlong(Drawing& d, const std::vector<Point>& edge, const ThemeTrim& trim)
{
    Rgb c = trim.color, rim = outlineTone(trim.color);
    switch (trim.kind) {
    // Beads 5.4 wide stand 4.6 apart, so on a straight edge they overlap by 0.8 and read as one
    // scalloped strip. The holes use the same spacing, which puts each in the centre of its bead.
    case TrimKind::Lace: {
        PathBuilder b;
        for (Point p : along(edge, 4.6))
            b.circle(p, 2.7);
        d.fillStroke(b.take(), solidFill(c), mix(rim, c, 0.5), 0.7);
        PathBuilder holes;
        for (Point p : along(edge, 4.6))
            holes.circle(p, 0.8);
        d.fill(holes.take(), rim, 0.45);
        break;
    }
    // The wider rim stroke goes down first and the colour covers its middle, leaving (3.4 - 2.2) /
    // 2 = 0.6 of rim on either side. Band uses the same method and leaves the same 0.6.
    case TrimKind::Piping:
        d.stroke(openCurve(edge), rim, 3.4);
        d.stroke(openCurve(edge), c, 2.2);
        break;
    case TrimKind::Band:
        d.stroke(openCurve(edge), rim, 5.2);
        d.stroke(openCurve(edge), c, 4.0);
        break;
    // Discs 3.4 wide at steps of 3.8 stay separate, unlike the lace beads. The glints are gathered
    // in their own path because they are filled in white after all the discs, each shifted up and
    // to the left of its disc's centre.
    case TrimKind::Sequins: {
        PathBuilder b, glint;
        for (Point p : along(edge, 3.8)) {
            b.circle(p, 1.7);
            glint.circle(p + Point{-0.5, -0.6}, 0.6);
        }
        d.fillStroke(b.take(), solidFill(c), rim, 0.5);
        d.fill(glint.take(), Rgb{255, 255, 255}, 0.9);
        break;
    }
    // Each thread hangs 7.5 straight down whatever the direction of the edge, so fringe suits
    // edges that run roughly across the body. The edge is stroked last to cover the tops of the
    // threads.
    case TrimKind::Fringe: {
        for (Point p : along(edge, 3.2)) {
            PathBuilder b;
            b.moveTo(p).lineTo(p + Point{0.6, 7.5});
            d.stroke(b.take(), c, 1.3);
        }
        d.stroke(openCurve(edge), rim, 2.0);
        break;
    }
    case TrimKind::Fur: {
        PathBuilder b;
        int i = 0;
        // Every second tuft sits 0.8 lower, which breaks up the row. Tufts are 7.2 wide at steps
        // of 4.2, so they overlap well into a thick strip.
        for (Point p : along(edge, 4.2))
            b.circle(p + Point{0, (i++ % 2) * 0.8}, 3.6);
        d.fillStroke(b.take(), solidFill(c), Rgb{0xc8, 0xc4, 0xd8}, 0.8);
        break;
    }
    }
}

// Spreads count buttons evenly from y0 to y1 with both ends included: the blouse's 5 from 134 to
// 220 land at 134, 155.5, 177, 198.5 and 220.
void buttonsDown(Drawing& d, double x, double y0, double y1, int count, Rgb color, double r = 2.3)
{
    PathBuilder b;
    // A single button sits at y0. Without the max, its position would be 0 divided by 0, which is
    // not a number.
    for (int i = 0; i < count; ++i)
        b.circle({x, y0 + (y1 - y0) * i / std::max(1, count - 1)}, r);
    d.fillStroke(b.take(), solidFill(color), outlineTone(color), 0.8);
}

// The side of a top from the shoulder tip down to y, a little outside the torso.
void sideDown(Polygon& out, double fromY, double toY, double margin)
{
    // The loop stops before toY and the end point is added separately, so the side ends exactly
    // where the hem begins and no point is doubled. From 112 to 214 the rows are 112, 124 and so
    // on to 208, then 214.
    for (double y = fromY; y < toY; y += 12)
        out.push_back({torsoSide(y) + margin, y});
    out.push_back({torsoSide(toY) + margin, toY});
}

// Half the width of her hips at y. From 266 down it takes the wider of the leg's outer edge and
// the torso's width at 266, so cloth based on it never becomes narrower there than the torso was
// at that height.
double hipHalf(double y) { return y < 266 ? torsoSide(y) : std::max(torsoSide(266), legOuter(y)); }

// ---- bodices -------------------------------------------------------------------------------

GarmentDesign bodice(int n, const GarmentLook& look, const ThemeTrim& trim)
{
    GarmentDesign g;
    g.color = clothColor(GarmentSlot::Bodice, n, look.palette);
    Rgb tc = trim.color;
    // Numbers 1 to 7 have their own case and anything else falls to the belted tunic, which serves
    // as number 8. The half outlines in r run from the top middle at x 0, round her right-hand
    // side of the picture, to the bottom middle at x 0, as the mirrored half has to meet them
    // there.
    switch (n) {
    case 1: {
        g.kind = "tee";
        Polygon r{{0, 101}, {11, 99}, {18, 89}, {34, 86.5}, {52, 92.5}, {62.5, 102}};
        sideDown(r, 112, 214, 2.5);
        r.push_back({24, 218});
        r.push_back({0, 219});
        g.cloth.push_back(symmetricOutline(r));
        trimAlong(g.trim, {{-18, 89}, {-11, 99}, {0, 101}, {11, 99}, {18, 89}}, trim);
        drawMotif(g.trim, look.theme, {0, 156}, 15, mix(tc, Rgb{255, 255, 255}, 0.3));
        fold(g.folds, {{-30, 200}, {-20, 206}, {-8, 208}});
        fold(g.folds, {{26, 150}, {32, 176}, {30, 200}});
        break;
    }
    case 2: {
        g.kind = "blouse";
        Polygon r{{0, 121}, {9, 108}, {16, 95}, {19, 88}, {34, 86.5}, {52, 92.5}, {62.5, 102}};
        sideDown(r, 112, 224, 3.5);
        r.push_back({28, 230});
        r.push_back({0, 233});
        g.cloth.push_back(symmetricOutline(r));
        Polygon collar{{19, 86}, {30, 92}, {26, 110}, {14, 104}, {4, 116}};
        Drawing collars;
        collars.fillStroke(smoothPath(collar, 0.5), solidFill(Rgb{0xff, 0xfd, 0xf8}), Rgb{0x9a, 0x90, 0xa8}, 1.1);
        collars.fillStroke(smoothPath(mirroredX(collar), 0.5), solidFill(Rgb{0xff, 0xfd, 0xf8}), Rgb{0x9a, 0x90, 0xa8}, 1.1);
        g.trim.append(collars);
        buttonsDown(g.trim, 0, 134, 220, 5, tc);
        fold(g.folds, {{0, 122}, {0, 232}}, 0.9, 0.4);
        fold(g.folds, {{-34, 196}, {-24, 212}, {-14, 226}});
        fold(g.folds, {{34, 196}, {26, 214}, {18, 228}});
        break;
    }
    case 3: {
        g.kind = "tank top";
        Polygon r{{0, 123}, {14, 119}, {23, 106}, {25, 87.5}, {43, 89.5}, {46, 104}, {50, 120}};
        sideDown(r, 130, 212, 2.5);
        r.push_back({22, 216});
        r.push_back({0, 217});
        g.cloth.push_back(symmetricOutline(r));
        trimAlong(g.trim, {{-42, 90}, {-24, 88}}, trim);
        trimAlong(g.trim, {{24, 88}, {42, 90}}, trim);
        trimAlong(g.trim, {{-40, 210}, {-20, 215}, {0, 216}, {20, 215}, {40, 210}}, trim);
        fold(g.folds, {{-14, 150}, {-10, 180}, {-12, 206}});
        fold(g.folds, {{16, 150}, {12, 180}, {14, 206}});
        break;
    }
    case 4: {
        g.kind = "corset";
        Polygon r{{0, 123}, {7, 114}, {19, 110}, {32, 114}, {44, 122}};
        sideDown(r, 132, 222, 2.5);
        r.push_back({20, 228});
        r.push_back({0, 238});
        g.cloth.push_back(symmetricOutline(r));
        // The shoulder straps are pieces of their own, reaching down to y 120 so that they overlap
        // the corset's top edge. The left strap lists its mirrored points in the opposite order,
        // so both outlines run round in the same direction.
        g.cloth.push_back({{29, 87}, {41, 89.5}, {42, 120}, {31, 116}});
        g.cloth.push_back({{-29, 87}, {-31, 116}, {-42, 120}, {-41, 89.5}});
        // The lacing down the front: eyelets and the crossing cord.
        PathBuilder cord;
        // Six crosses, each 16 high, run from y 132 to 228. The eyelets below are 7 buttons over
        // the same range, also 16 apart, so every cord end meets an eyelet; a change to one
        // spacing needs the same change in the other.
        for (int i = 0; i < 6; ++i) {
            double y = 132 + i * 16;
            cord.moveTo({-6, y}).lineTo({6, y + 16});
            cord.moveTo({6, y}).lineTo({-6, y + 16});
        }
        g.trim.stroke(cord.take(), tc, 1.4);
        for (double s : {-1.0, 1.0})
            buttonsDown(g.trim, s * 7, 132, 228, 7, Rgb{0xf0, 0xe8, 0xd8}, 1.3);
        trimAlong(g.trim, {{-44, 122}, {-32, 114}, {-19, 110}, {-7, 114}, {0, 123}, {7, 114}, {19, 110}, {32, 114}, {44, 122}}, trim);
        // The factors draw each line towards the middle at the waist and let it out again at the
        // hem: the one at x 30 passes through 25.5 and ends at 27.
        for (double x : {-30.0, -16.0, 16.0, 30.0})
            fold(g.folds, {{x, 126}, {x * 0.85, 170}, {x * 0.9, 222}}, 1.0, 0.38);
        break;
    }
    case 5: {
        g.kind = "turtleneck knit";
        Polygon r{{0, 89}, {22, 86}, {36, 86.5}, {54, 92.5}, {63.5, 102}};
        sideDown(r, 112, 238, 4.5);
        r.push_back({26, 241});
        r.push_back({0, 242});
        g.cloth.push_back(symmetricOutline(r));
        // The collar is a separate piece that reaches down to y 93 in the middle, below the body's
        // top edge at 89, so no skin shows between the two.
        g.cloth.push_back(symmetricOutline({{0, 56}, {15, 56}, {17, 70}, {21, 90}, {0, 93}}));
        for (double x : {-26.0, -10.0, 10.0, 26.0}) {
            std::vector<Point> cable;
            for (double y = 104; y <= 226; y += 8)
                cable.push_back({x + (static_cast<int>(y / 8) % 2 ? 2.2 : -2.2), y});
            fold(g.folds, cable, 1.2, 0.36);
        }
        for (double x = -44; x <= 44; x += 4)
            fold(g.folds, {{x, 230}, {x, 240}}, 0.9, 0.4);
        for (double x = -14; x <= 14; x += 3.5)
            fold(g.folds, {{x, 60}, {x * 1.2, 88}}, 0.8, 0.35);
        break;
    }
    case 6: {
        g.kind = "wrap top";
        // This outline is written all the way round, since the two sides differ: the right side
        // ends at 210 and the left at 228, which slants the hem down towards the tie.
        Polygon full{{0, 124}, {16, 100}, {19, 88}, {34, 86.5}, {52, 92.5}, {62.5, 102}};
        sideDown(full, 112, 210, 2.5);
        for (Point p : Polygon{{20, 216}, {-10, 222}})
            full.push_back(p);
        // sideDown can only work from top to bottom, so the left side is built apart, then added
        // in reverse with x negated. That keeps the outline running up from the hem to the left
        // shoulder without crossing itself.
        Polygon left;
        sideDown(left, 112, 228, 2.5);
        for (auto it = left.rbegin(); it != left.rend(); ++it)
            full.push_back({-it->x, it->y});
        for (Point p : Polygon{{-62.5, 102}, {-52, 92.5}, {-34, 86.5}, {-19, 88}, {-16, 100}})
            full.push_back(p);
        g.cloth.push_back(full);
        fold(g.folds, {{16, 100}, {0, 150}, {-20, 196}, {-36, 224}}, 1.4, 0.45);
        fold(g.folds, {{30, 140}, {10, 180}, {-10, 210}});
        // The tie at her side.
        Polygon loop1{{-38, 220}, {-52, 210}, {-54, 222}};
        Polygon loop2{{-38, 220}, {-26, 210}, {-24, 222}};
        Polygon tail{{-38, 220}, {-44, 246}, {-36, 244}};
        for (const Polygon& p : {loop1, loop2, tail})
            g.trim.fillStroke(smoothPath(p, 0.6), solidFill(tc), outlineTone(tc), 1.0);
        break;
    }
    case 7: {
        g.kind = "peplum top";
        Polygon r{{0, 112}, {20, 112}, {20, 87.5}, {46, 90.5}, {48, 106}, {51, 122}};
        sideDown(r, 132, 190, 2.5);
        // Below the waist the points leave the torso and swing out to x 66. Along the hem, y goes
        // 234, 228, 236, 232, 238, and this rise and fall makes the ruffled edge.
        for (Point p : Polygon{{50, 200}, {60, 214}, {66, 230}, {54, 234}, {44, 228}, {32, 236}, {18, 232}, {0, 238}})
            r.push_back(p);
        g.cloth.push_back(symmetricOutline(r));
        trimAlong(g.trim, {{-38, 190}, {-20, 193}, {0, 194}, {20, 193}, {38, 190}}, trim);
        trimAlong(g.trim, {{-20, 112}, {0, 112}, {20, 112}}, trim);
        for (double x : {-48.0, -24.0, 24.0, 48.0})
            fold(g.folds, {{x * 0.75, 196}, {x, 232}}, 1.1, 0.4);
        break;
    }
    default: {
        g.kind = "belted tunic";
        Polygon r{{0, 99}, {22, 96}, {40, 92}, {47, 91.5}, {55, 94}, {63.5, 103}};
        sideDown(r, 112, 232, 3.5);
        // Below the torso rows the width comes from hipHalf, so the tunic's skirt still clears her
        // hips.
        for (Point p : Polygon{{hipHalf(250) + 4, 250}, {hipHalf(264) + 5, 264}, {30, 268}, {0, 270}})
            r.push_back(p);
        g.cloth.push_back(symmetricOutline(r));
        Polygon belt{{-39, 180}, {39, 180}, {40, 192}, {-40, 192}};
        g.trim.fillStroke(polygonPath(belt), solidFill(darker(tc, 0.25)), outlineTone(tc), 1.0);
        PathBuilder buckle;
        buckle.roundedRect(runtime::Rect{-6, 178, 12, 16, false}, 2);
        g.trim.fillStroke(buckle.take(), solidFill(Rgb{0xe8, 0xc8, 0x60}), Rgb{0x8a, 0x6a, 0x20}, 1.2);
        trimAlong(g.trim, {{-47, 91.5}, {-22, 96}, {0, 99}, {22, 96}, {47, 91.5}}, trim);
        fold(g.folds, {{48, 236}, {50, 266}}, 1.2, 0.45);
        fold(g.folds, {{-48, 236}, {-50, 266}}, 1.2, 0.45);
        fold(g.folds, {{-18, 196}, {-22, 230}, {-20, 264}});
        fold(g.folds, {{16, 196}, {20, 230}, {18, 264}});
        break;
    }
    }
    return g;
}

// ---- bottoms -------------------------------------------------------------------------------

// The right half of a skirt: a waistband at her waist, flaring to the hem; `hem` gives the hem's
// y for a share 0..1 from the hem's side to the middle (a wave, a zigzag).
Polygon skirtHalf(double hemY, double hemHalf, const std::function<double(double)>& hem)
{
    Polygon r{{0, 184}, {37, 184}};
    // Rows stop at least 8 above the hem, so the last side point does not crowd the first hem
    // point.
    for (double y = 198; y < hemY - 8; y += 14) {
        double t = (y - 184) / (hemY - 184);
        // The power of 0.8 lets the skirt widen early, just under the waist. For the mini skirt,
        // with hem 300 and half width 68, t at y 198 is 14 / 116, about 0.12, and the half width
        // is about 42.7, where a straight line would give 40.7.
        double flare = 37 + (hemHalf - 37) * std::pow(t, 0.8);
        // Above y 300 the skirt is kept at least 3.5 outside her hips, or a narrow flare would let
        // them show through the side. Further down the flare alone sets the width.
        double minHalf = y < 300 ? hipHalf(y) + 3.5 : 0;
        r.push_back({std::max(flare, minHalf), y});
    }
    const int steps = 12;
    // The 13 hem points run from the side to the middle. At t = 1 the x is 0, where the mirrored
    // half joins, and a positive hem(t) lowers the edge.
    for (int i = 0; i <= steps; ++i) {
        double t = static_cast<double>(i) / steps;
        r.push_back({hemHalf * (1 - t), hemY + hem(t)});
    }
    return r;
}

// The right half of trousers or shorts: over the hips, down the outer leg to the hem, back up the
// inner leg to the crotch.
Polygon legsHalf(double hemY, double outerMargin, double innerMargin, double crotchY, double flare = 0)
{
    Polygon r{{0, 184}, {37, 184}};
    for (double y = 198; y <= 236; y += 12)
        r.push_back({hipHalf(y) + outerMargin, y});
    for (double y = 250; y < hemY; y += 16) {
        // t is 0 at y 240 and 1 at the hem, and its square holds the flare back until low on the
        // leg. The wide trousers, with hem 478 and flare 46, have t of about 0.51 at y 362 and
        // only about 12 of the 46 units there.
        double t = (y - 240) / (hemY - 240);
        // The hip width still counts in the row at y 250, so the outline does not step inwards
        // where it passes from hip to leg.
        double hip = y < 266 ? hipHalf(y) + outerMargin : 0;
        r.push_back({std::max(legOuter(y) + outerMargin + flare * t * t, hip), y});
    }
    double outerHem = legOuter(hemY) + outerMargin + flare;
    // Only 15% of the flare goes inwards, 6.9 of the wide trousers' 46. The inner edge stays at
    // least 1 from the middle, so the two legs never cross over each other.
    double innerHem = std::max(1.0, legInner(hemY) - innerMargin - flare * 0.15);
    r.push_back({outerHem, hemY});
    r.push_back({(outerHem + innerHem) / 2, hemY + 2});
    r.push_back({innerHem, hemY});
    // Inner rows end 8 short of the crotch to leave space for its two closing points. Shorts get
    // none: with hem 298 and crotch 282 the first row would be 282, which is not above 290, so the
    // edge goes straight from hem to crotch.
    for (double y = hemY - 16; y > crotchY + 8; y -= 16) {
        double t = (y - 240) / (hemY - 240);
        r.push_back({std::max(1.0, legInner(y) - innerMargin - flare * 0.15 * t * t), y});
    }
    r.push_back({2, crotchY + 2});
    r.push_back({0, crotchY});
    return r;
}

GarmentDesign bottom(int n, const GarmentLook& look, const ThemeTrim& trim)
{
    GarmentDesign g;
    g.color = clothColor(GarmentSlot::Bottom, n, look.palette);
    Rgb tc = trim.color;
    // The trim line for designs with a plain waist lies a few units below the cloth's top edge at
    // 184 and sags 2.5 towards the middle, as if going round the body.
    const std::vector<Point> waist{{-37, 188}, {-18, 190}, {0, 190.5}, {18, 190}, {37, 188}};
    switch (n) {
    case 1: {
        g.kind = "mini skirt";
        g.cloth.push_back(symmetricOutline(skirtHalf(300, 68, [](double t) { return 3 * std::sin(M_PI * t / 2); })));
        trimAlong(g.trim, waist, trim);
        fold(g.folds, {{-14, 200}, {-22, 250}, {-28, 300}});
        fold(g.folds, {{16, 200}, {24, 250}, {30, 300}});
        drawMotif(g.trim, look.theme, {40, 262}, 9, tc);
        break;
    }
    case 2: {
        g.kind = "pleated skirt";
        // skirtHalf passes t in twelfths, so this recovers the point's index, and every odd point
        // drops by 5. Adding 0.5 rounds to the nearest, because a product just under a whole
        // number would otherwise be cut to the index before. The 12 must equal steps in skirtHalf.
        g.cloth.push_back(symmetricOutline(skirtHalf(352, 80, [](double t) {
            int k = static_cast<int>(t * 12 + 0.5);
            return k % 2 ? 5.0 : 0.0;
        })));
        // The pleats close in towards the waist: one at x -72 on the hem starts at about -33,
        // inside the waistband's half width of 37.
        for (double x = -72; x <= 72; x += 13.3)
            fold(g.folds, {{x * 0.46, 196}, {x, 352}}, 1.2, 0.4);
        g.trim.fillStroke(polygonPath({{-37, 184}, {37, 184}, {38, 196}, {-38, 196}}), solidFill(darker(g.color, 0.2)),
                          outlineTone(g.color), 1.0);
        trimAlong(g.trim, {{-80, 352}, {-40, 354}, {0, 355}, {40, 354}, {80, 352}}, trim);
        break;
    }
    case 3: {
        g.kind = "maxi skirt";
        // One and a half waves per half, at height 0 both at the side and in the middle, so the
        // mirrored halves join evenly. The peaks at t of 1/6, 1/2 and 5/6 fall exactly on sampled
        // hem points.
        g.cloth.push_back(symmetricOutline(skirtHalf(466, 94, [](double t) { return 5 * std::sin(M_PI * t * 3); })));
        trimAlong(g.trim, waist, trim);
        for (double x : {-60.0, -30.0, 0.0, 30.0, 60.0})
            fold(g.folds, {{x * 0.35, 204}, {x * 0.7, 330}, {x + 6, 462}}, 1.2, 0.36);
        break;
    }
    case 4: {
        g.kind = "tutu";
        // The absolute value turns every wave downwards, giving five scallops in each half of a
        // tier.
        auto scallop = [](double t) { return 5 * std::abs(std::sin(M_PI * t * 5)); };
        g.cloth.push_back(symmetricOutline(skirtHalf(290, 98, scallop)));
        g.cloth.push_back(symmetricOutline(skirtHalf(272, 104, scallop)));
        g.cloth.push_back(symmetricOutline(skirtHalf(254, 94, scallop)));
        // These lines retrace the hems of the two upper tiers so that they stand out against the
        // tier below. The y and half width pairs, 254 with 94 and 272 with 104, must match the
        // skirtHalf calls above.
        for (double y : {254.0, 272.0}) {
            std::vector<Point> edge;
            double half = y < 260 ? 94 : 104;
            for (int i = 0; i <= 20; ++i) {
                // The share here counts from the middle outwards, while skirtHalf counts from the
                // side inwards. Five whole scallops are the same read from either end, so the line
                // follows the same formula as the hem.
                double t = i / 20.0;
                edge.push_back({-half + 2 * half * t, y + 5 * std::abs(std::sin(M_PI * std::abs(2 * t - 1) * 5))});
            }
            fold(g.folds, edge, 1.2, 0.42);
        }
        g.trim.fillStroke(polygonPath({{-37, 183}, {37, 183}, {39, 197}, {-39, 197}}), solidFill(tc), outlineTone(tc), 1.0);
        drawMotif(g.trim, look.theme, {0, 190}, 8, mix(tc, look.palette.accent, 0.5));
        break;
    }
    case 5: {
        g.kind = "shorts";
        g.cloth.push_back(symmetricOutline(legsHalf(298, 6, 3, 282, 4)));
        // The 10 is the outer margin 6 plus the flare 4 given to legsHalf, which brings the trim
        // to the cloth's outer corner. Change them together.
        trimAlong(g.trim, {{legOuter(298) + 10, 296}, {legInner(298) - 3, 297}}, trim);
        trimAlong(g.trim, {{-legInner(298) + 3, 297}, {-legOuter(298) - 10, 296}}, trim);
        buttonsDown(g.trim, 0, 192, 192, 1, tc, 3);
        fold(g.folds, {{0, 194}, {0, 280}}, 1.0, 0.4);
        fold(g.folds, {{36, 206}, {28, 222}, {14, 226}});
        fold(g.folds, {{-36, 206}, {-28, 222}, {-14, 226}});
        break;
    }
    case 6: {
        g.kind = "jeans";
        g.cloth.push_back(symmetricOutline(legsHalf(472, 4.5, 3.5, 284)));
        Rgb stitch{0xe8, 0xb8, 0x5c};
        fold(g.folds, {{48, 240}, {45, 330}, {42, 400}, {32, 470}}, 1.0, 0.35);
        fold(g.folds, {{-48, 240}, {-45, 330}, {-42, 400}, {-32, 470}}, 1.0, 0.35);
        for (double s : {-1.0, 1.0}) {
            PathBuilder b;
            b.moveTo({s * 14, 196}).cubicTo({s * 18, 214}, {s * 32, 214}, {s * 40, 206});
            g.trim.stroke(b.take(), stitch, 1.0);
            fold(g.folds, {{s * 20, 392}, {s * 26, 396}, {s * 34, 392}}, 0.9, 0.35);
        }
        g.trim.stroke(openCurve({{-37, 194}, {0, 195}, {37, 194}}), stitch, 1.0);
        buttonsDown(g.trim, 0, 189, 189, 1, Rgb{0xd8, 0xc0, 0x70}, 2.6);
        fold(g.folds, {{0, 196}, {1, 228}, {0, 280}}, 1.0, 0.4);
        break;
    }
    case 7: {
        g.kind = "wide trousers";
        g.cloth.push_back(symmetricOutline(legsHalf(478, 7, 3, 288, 46)));
        g.trim.fillStroke(polygonPath({{-37, 183}, {37, 183}, {39, 198}, {-39, 198}}), solidFill(darker(g.color, 0.22)),
                          outlineTone(g.color), 1.0);
        for (double s : {-1.0, 1.0}) {
            fold(g.folds, {{s * 30, 210}, {s * 40, 340}, {s * 60, 474}}, 1.2, 0.38);
            fold(g.folds, {{s * 12, 300}, {s * 16, 400}, {s * 22, 474}}, 1.1, 0.32);
        }
        trimAlong(g.trim, {{-37, 190}, {0, 191}, {37, 190}}, trim);
        break;
    }
    default: {
        g.kind = "leggings";
        // The small margins, 1.8 outside and 1.0 inside with no flare, make the cloth cling to the
        // leg.
        g.cloth.push_back(symmetricOutline(legsHalf(454, 1.8, 1.0, 282)));
        for (double s : {-1.0, 1.0}) {
            std::vector<Point> stripe;
            // The stripe changes from the hip's edge to the leg's at y 250, as the cloth does at
            // about that height. Its offsets are smaller than the cloth's margin of 1.8, so the
            // centre of the stripe lies on the cloth.
            for (double y = 200; y <= 450; y += 25)
                stripe.push_back({s * (y < 250 ? hipHalf(y) + 0.5 : legOuter(y) + 0.4), y});
            g.trim.stroke(openCurve(stripe), outlineTone(tc), 4.2);
            g.trim.stroke(openCurve(stripe), tc, 3.0);
        }
        trimAlong(g.trim, waist, trim);
        fold(g.folds, {{22, 340}, {28, 346}, {34, 342}}, 0.9, 0.35);
        fold(g.folds, {{-22, 340}, {-28, 346}, {-34, 342}}, 0.9, 0.35);
        break;
    }
    }
    return g;
}

// ---- sleeves -------------------------------------------------------------------------------

struct SleeveCut {
    double endY = 258;
    double outer = 2.5, inner = 2;                       // cloth outside the arm's edges
    // Receives the share of the sleeve's length, 0 at the start and 1 at the hem. It should come
    // back to 0 by 1, since rightSleeve leaves it out of the hem points and the edge would
    // otherwise jump there.
    std::function<double(double)> bulge = [](double) { return 0.0; }; // extra width over the length
    double hemFlareOut = 0, hemFlareIn = 0;              // the hem standing away from the arm
};

// Walks from the shoulder down the arm's outer edge, across the hem and back up the inner edge to
// the armpit. A later startY makes a tier that begins lower, as the ruffles do, but the shoulder
// points stay the same.
Polygon rightSleeve(const SleeveCut& c, double startY = 96)
{
    Polygon r{{42, 89}, {50, 90}};
    const double span = c.endY - startY;
    for (double y = startY; y < c.endY; y += 9) {
        double t = (y - startY) / span;
        // The flare is 0 for the first 45% of the length, then grows with the square to its full
        // value at the hem. In the bell sleeve, which runs from 96 to 276 with 22 outwards, y 231
        // gives t 0.75 and a flare of about 6.5.
        double flare = c.hemFlareOut * std::pow(std::max(0.0, (t - 0.45) / 0.55), 2);
        r.push_back({armOuter(y) + c.outer + c.bulge(t) + flare, y});
    }
    r.push_back({armOuter(c.endY) + c.outer + c.hemFlareOut, c.endY});
    // A sleeve this short ends above y 128, where the rows along the arm's inner edge begin, so it
    // closes against the side of the torso instead. The end point lies 4 inside that side, which
    // tucks it under the top.
    if (c.endY <= 126) {
        r.push_back({torsoSide(c.endY) - 4, c.endY + 2});
        r.push_back({44, 104});
        return r;
    }
    r.push_back({armInner(c.endY) - c.inner - c.hemFlareIn, c.endY + 1});
    for (double y = c.endY - 9; y > 128; y -= 9) {
        double t = (y - startY) / span;
        double flare = c.hemFlareIn * std::pow(std::max(0.0, (t - 0.45) / 0.55), 2);
        // The inner edge takes only 30% of the bulge, so fullness shows mainly on the outside and
        // hardly presses into the body.
        r.push_back({armInner(y) - c.inner - c.bulge(t) * 0.3 - flare, y});
    }
    r.push_back({armInner(128) - c.inner, 128});
    r.push_back({45, 112});
    return r;
}

void pair(GarmentDesign& g, const Polygon& right)
{
    g.cloth.push_back(right);
    g.cloth.push_back(mirroredPiece(right));
}

// Gives the same two hem corners as rightSleeve, so trim lies on the cloth's edge. This holds only
// for sleeves that end below 126; the cap sleeves close against the torso and write out their own
// line.
std::vector<Point> hemLine(const SleeveCut& c)
{
    return {{armOuter(c.endY) + c.outer + c.hemFlareOut, c.endY}, {armInner(c.endY) - c.inner - c.hemFlareIn, c.endY + 1}};
}

std::vector<Point> mirrored(const std::vector<Point>& p) { return mirroredX(p); }

GarmentDesign sleeves(int n, const GarmentLook& look, const ThemeTrim& trim)
{
    GarmentDesign g;
    g.color = clothColor(GarmentSlot::Sleeves, n, look.palette);
    Rgb tc = trim.color;
    // Callers give points for the right arm only, and the same line is drawn again with x negated
    // for the left. bothTrim works the same way.
    auto bothFolds = [&](const std::vector<Point>& right, double w = 1.1, double a = 0.34) {
        fold(g.folds, right, w, a);
        fold(g.folds, mirrored(right), w, a);
    };
    auto bothTrim = [&](const std::vector<Point>& right) {
        trimAlong(g.trim, right, trim);
        trimAlong(g.trim, mirrored(right), trim);
    };
    switch (n) {
    case 1: {
        g.kind = "puff sleeves";
        SleeveCut c;
        c.endY = 150;
        c.outer = 3;
        c.inner = 3;
        // The bulge peaks at 14 a little before half way. The factor 1.05 with the min brings it
        // to 0 at t of about 0.95, near y 147, so the puff is gathered in just above the hem at
        // 150.
        c.bulge = [](double t) { return 14 * std::sin(M_PI * std::min(1.0, t * 1.05)); };
        pair(g, rightSleeve(c));
        bothTrim(hemLine(c));
        bothFolds({{56, 96}, {70, 118}, {72, 142}});
        bothFolds({{52, 100}, {60, 124}, {60, 146}});
        break;
    }
    case 2: {
        g.kind = "long sleeves";
        SleeveCut c;
        c.endY = 258;
        pair(g, rightSleeve(c));
        for (double s : {-1.0, 1.0}) {
            // The cuff stands 3.5 and 3 outside the arm against the sleeve's 2.5 and 2, so it
            // covers the sleeve's edges by 1 on each side.
            Polygon cuff{{armOuter(244) + 3.5, 244}, {armOuter(258) + 3.5, 258}, {armInner(259) - 3, 260}, {armInner(246) - 3, 246}};
            if (s < 0)
                cuff = mirroredX(cuff);
            g.trim.fillStroke(polygonPath(cuff), solidFill(tc), outlineTone(tc), 1.0);
        }
        bothFolds({{70, 176}, {74, 184}, {68, 190}});
        bothFolds({{62, 132}, {66, 180}, {72, 236}}, 1.0, 0.28);
        break;
    }
    case 3: {
        g.kind = "bell sleeves";
        SleeveCut c;
        c.endY = 276;
        c.hemFlareOut = 22;
        c.hemFlareIn = 12;
        pair(g, rightSleeve(c));
        bothTrim(hemLine(c));
        bothFolds({{80, 220}, {92, 250}, {100, 272}});
        bothFolds({{74, 226}, {80, 252}, {82, 274}});
        break;
    }
    case 4: {
        g.kind = "cap sleeves";
        SleeveCut c;
        c.endY = 124;
        c.outer = 4;
        c.bulge = [](double t) { return 5 * std::sin(M_PI * t); };
        pair(g, rightSleeve(c));
        bothTrim({{armOuter(124) + 4, 124}, {torsoSide(124) - 3, 126}});
        bothFolds({{54, 98}, {62, 112}});
        break;
    }
    case 5: {
        g.kind = "ruffle sleeves";
        // Each tier starts 16 lower, ends 18 lower and stands 2 further out than the one before:
        // they run from 96 to 130, 112 to 148 and 128 to 166. The trim after the loop belongs to
        // the last hem, its 17 being that tier's margin 7 plus the flare 10.
        for (int tier = 0; tier < 3; ++tier) {
            SleeveCut c;
            c.endY = 130 + tier * 18;
            c.outer = 3 + tier * 2;
            c.hemFlareOut = 10;
            c.hemFlareIn = 4;
            Polygon r = rightSleeve(c, 96 + tier * 16);
            pair(g, r);
            std::vector<Point> hem;
            Point a = hemLine(c)[0], b = hemLine(c)[1];
            // Nine points cross the hem and every odd one drops by 3, which makes the ruffle's
            // wavy line.
            for (int i = 0; i <= 8; ++i)
                hem.push_back(lerp(a, b, i / 8.0) + Point{0, (i % 2) * 3.0});
            bothFolds(hem, 1.2, 0.45);
        }
        bothTrim({{armOuter(166) + 17, 166}, {armInner(167) - 8, 167}});
        break;
    }
    case 6: {
        g.kind = "lace sleeves";
        SleeveCut c;
        c.endY = 222;
        c.outer = 3;
        pair(g, rightSleeve(c));
        // This design shows lace whatever the theme's own kind of trim, but keeps the theme's
        // colour.
        ThemeTrim lace{TrimKind::Lace, tc};
        trimAlong(g.trim, hemLine(c), lace);
        trimAlong(g.trim, mirrored(hemLine(c)), lace);
        PathBuilder holes;
        for (double y = 112; y < 214; y += 11)
            for (double k = 0.2; k < 0.9; k += 0.3) {
                // Holes sit at 0.2, 0.5 and 0.8 of the way across the arm, and rows above 128 use
                // the inner edge at 128, as rightSleeve does. The middle hole drops by 5 to
                // stagger the pattern; it is found by a range because k is a running sum and may
                // not equal 0.5 exactly.
                double x = armInner(std::max(y, 128.0)) + (armOuter(y) - armInner(std::max(y, 128.0))) * k;
                holes.circle({x, y + (k > 0.4 && k < 0.6 ? 5 : 0)}, 1.6);
                holes.circle({-x, y + (k > 0.4 && k < 0.6 ? 5 : 0)}, 1.6);
            }
        g.trim.fill(holes.take(), Rgb{255, 255, 255}, 0.55);
        break;
    }
    case 7: {
        g.kind = "sheer sleeves";
        SleeveCut c;
        c.endY = 262;
        c.outer = 6;
        c.inner = 4;
        c.bulge = [](double t) { return 5 * std::sin(M_PI * t); };
        pair(g, rightSleeve(c));
        g.clothAlpha = 0.55;
        for (double s : {-1.0, 1.0}) {
            // The cuff uses the sleeve's own margins of 6 and 4, so their edges line up. It goes
            // into the trim with a darker tone of the cloth colour, giving the half clear sleeve a
            // firm end.
            Polygon cuff{{armOuter(250) + 6, 250}, {armOuter(262) + 6, 262}, {armInner(263) - 4, 264}, {armInner(252) - 4, 252}};
            if (s < 0)
                cuff = mirroredX(cuff);
            g.trim.fillStroke(polygonPath(cuff), solidFill(darker(g.color, 0.2)), outlineTone(g.color), 1.0);
        }
        bothFolds({{64, 120}, {76, 180}, {84, 244}}, 1.0, 0.3);
        break;
    }
    default: {
        g.kind = "long gloves";
        Polygon r;
        // The gloves do not use rightSleeve, since they must enclose the hand: the outline goes
        // down the outer arm from 184, round the hand and back up the inner arm.
        for (double y = 184; y < 256; y += 12)
            r.push_back({armOuter(y) + 1.6, y});
        for (Point p : body::rightHand()) {
            // Each hand point moves 12% away from this centre, so the glove surrounds the hand: a
            // point 10 to the right of it ends 11.2 to the right.
            Point centre{87.5, 276};
            r.push_back(centre + (p - centre) * 1.12);
        }
        for (double y = 262; y > 184; y -= 12)
            r.push_back({armInner(y) - 1.6, y});
        r.push_back({armInner(184) - 1.6, 184});
        pair(g, r);
        bothTrim({{armOuter(186) + 2, 186}, {armInner(187) - 2, 187}});
        bothFolds({{80, 250}, {86, 252}, {90, 250}}, 0.9, 0.4);
        bothFolds({{70, 212}, {76, 216}}, 0.9, 0.3);
        break;
    }
    }
    return g;
}

} // namespace

// FigureForms builds the layer names from these words, such as bottom_holder and bottom_mask, and
// its overlays refer to their masks by the same names. Changing a word therefore renames those
// layers.
const char* slotWord(GarmentSlot slot)
{
    switch (slot) {
    case GarmentSlot::Bottom: return "bottom";
    case GarmentSlot::Bodice: return "bodice";
    case GarmentSlot::Sleeves: return "sleeves";
    }
    return "";
}

// Designs are numbered 1 to 8 in every slot. Any number above 7 draws the eighth design, while its
// colour still wraps round the list of eight.
GarmentDesign garmentDesign(GarmentSlot slot, int number, const GarmentLook& look)
{
    ThemeTrim trim = themeTrim(look);
    switch (slot) {
    case GarmentSlot::Bottom: return bottom(number, look, trim);
    case GarmentSlot::Bodice: return bodice(number, look, trim);
    case GarmentSlot::Sleeves: return sleeves(number, look, trim);
    }
    // A slot value outside the enum gives a design with nothing filled in.
    return {};
}

} // namespace artgen
