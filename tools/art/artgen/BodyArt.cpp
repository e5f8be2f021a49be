/*
 * Draws the figure's body and her starting outfit as layered vector shapes. Both methods build a
 * new Drawing from point lists in the same coordinates, with x = 0 on her midline and y growing
 * downward, so the clothes fit the body without any offset. Paired parts are drawn in a loop over
 * s = -1 and 1, and later shapes lie over earlier ones, so the order of the calls matters.
 */
#include "artgen/BodyArt.h"

#include "artgen/FaceArt.h"
#include "artgen/PathBuilder.h"

#include <cmath>

namespace artgen {

namespace {

// Takes the right half from its top point on the midline to its bottom one and adds the mirrored
// points in reverse order. The two end points are skipped, as they would otherwise appear twice:
// the torso's 16 points become 30. The half must therefore begin and end at x = 0.
Polygon symmetricBody(const Polygon& rightHalf)
{
    Polygon out = rightHalf;
    for (auto it = rightHalf.rbegin() + 1; it != rightHalf.rend() - 1; ++it)
        out.push_back({-it->x, it->y});
    return out;
}

// The cel shade of a limb: the part right of a line (light comes from the upper left).
Polygon shadeRightOf(const Polygon& outline, Point a, Point b)
{
    Point dir = normalised(b - a);
    Point far = perpendicular(dir) * 400.0; // to the right of a downward line
    // Lengthens the line by 400 at both ends, so that the rectangle reaches past the whole limb
    // and only the line itself cuts it.
    Point ext = dir * 400.0;
    Polygon halfPlane{a - ext, b + ext, b + ext + far, a - ext + far};
    // The curve is flattened to a polygon first because the clip works on points; the rectangle is
    // convex, as the clip needs.
    return clipToConvex(flatten(smoothPath(outline, 0.9), 6).front(), halfPlane);
}

Polygon rightLeg()
{
    return {{51, 234}, {50, 288}, {42, 346}, {41, 388}, {34, 428}, {25, 458}, {27, 468}, {30, 478},
            {14, 481}, {11, 470}, {11, 455}, {8, 404}, {9, 362}, {6, 316}, {3, 270}};
}

Polygon rightArm()
{
    return {{50, 94}, {64, 104}, {71, 136}, {76, 180}, {83, 222}, {90, 260}, {80, 264}, {71, 224},
            {63, 186}, {55, 148}, {48, 126}};
}

Polygon rightHand()
{
    return {{80, 257}, {90, 256}, {94, 266}, {96, 280}, {94, 292}, {89, 300}, {85, 298}, {82, 290}, {79, 281},
            {76, 273}, {78, 265}};
}

// The cel shade of a symmetric part: its right edge and that edge pulled toward the middle.
Polygon shadeOfRightHalf(const Polygon& rightHalf, double keep)
{
    // Runs down the edge and back up with x multiplied by keep. With 0.74 a point at x = 50
    // returns at 37, so the shade is 13 wide there and narrower where the edge is nearer the
    // middle.
    Polygon out = rightHalf;
    for (auto it = rightHalf.rbegin(); it != rightHalf.rend(); ++it)
        out.push_back({it->x * keep, it->y});
    return out;
}

Polygon torsoRight()
{
    return {{0, 82}, {16, 83}, {34, 88}, {54, 95}, {61, 104}, {57, 118}, {50, 132}, {48, 150},
            {44, 168}, {34, 188}, {38, 208}, {46, 232}, {50, 250}, {44, 266}, {24, 274}, {0, 277}};
}

} // namespace

// Legs come first, then neck, torso, arms and hands, so the torso covers the tops of the legs and
// the arms lie over its sides.
Drawing BodyArt::body(bool legs) const
{
    Drawing d;
    const Rgb skin = m_c.skin;
    for (double s : {-1.0, 1.0}) {
        if (!legs)
            break;
        Polygon leg = s > 0 ? rightLeg() : mirroredX(rightLeg());
        d.outlined(smoothPath(leg, 0.9), skin, 1.6);
        // The two lines are not mirror images. The light comes from one side, so the shade falls
        // on the outer edge of the leg at positive x and on the inner edge of the other.
        Point top = s > 0 ? Point{34, 240} : Point{-16, 240};
        Point bottom = s > 0 ? Point{22, 460} : Point{-14, 460};
        d.fill(polygonPath(shadeRightOf(leg, top, bottom)), m_c.skinShadow);
    }
    // The neck, with the chin's shade under the face.
    Polygon neck{{-13, 30}, {13, 30}, {14, 68}, {21, 88}, {-21, 88}, {-14, 68}};
    d.outlined(smoothPath(neck, 0.6), skin, 1.6);
    d.outlined(smoothPath(symmetricBody(torsoRight()), 0.9), skin, 1.6);
    {
        Polygon right = torsoRight();
        // Drops the first three points and the last two, which leaves the side from (54, 95) to
        // (44, 266) without the shoulder line and the bottom edge.
        Polygon edge(right.begin() + 3, right.end() - 2);
        d.fill(smoothPath(shadeOfRightHalf(edge, 0.74), 0.8), m_c.skinShadow);
    }
    // Placed relative to the face's chin, so the shade on the neck follows a change of face shape.
    double chin = m_f.chinY;
    d.fill(smoothPath({{-13, chin - 12}, {13, chin - 12}, {13.5, chin + 4}, {0, chin + 10}, {-13.5, chin + 4}}, 0.8),
           m_c.skinShadow);
    for (double s : {-1.0, 1.0}) {
        std::vector<Cubic> bone = splineThrough({{s * 8, 95}, {s * 18, 93}, {s * 30, 94}});
        d.fill(polygonPath(ribbon(bone, [](double t) {
                   // The sine is 0 at both ends and 1 in the middle, so the line tapers to points.
                   double w = 0.55 * std::sin(M_PI * t);
                   return RibbonWidths{w, w};
               })),
               m_c.skinLine);
    }
    for (double s : {-1.0, 1.0}) {
        Polygon arm = s > 0 ? rightArm() : mirroredX(rightArm());
        d.outlined(smoothPath(arm, 0.9), skin, 1.6);
        Point top = s > 0 ? Point{62, 100} : Point{-52, 110};
        Point bottom = s > 0 ? Point{86, 262} : Point{-77, 262};
        d.fill(polygonPath(shadeRightOf(arm, top, bottom)), m_c.skinShadow);
        Polygon hand = s > 0 ? rightHand() : mirroredX(rightHand());
        // The hand begins at y = 256 and the arm reaches 264, so they overlap and no gap opens at
        // the wrist.
        d.outlined(smoothPath(hand, 0.9), skin, 1.5);
        std::vector<Cubic> finger = splineThrough({{s * 81, 268}, {s * 83, 276}, {s * 86, 284}});
        d.fill(polygonPath(ribbon(finger, [](double t) {
                   double w = 0.5 * std::sin(M_PI * t);
                   return RibbonWidths{w, w};
               })),
               m_c.skinLine);
    }
    return d;
}

// Shorts come before the camisole because its hem at 208 hangs over their waist at 197. Without
// shoes the rest of the outfit is unchanged.
Drawing BodyArt::startingOutfit(bool shoes) const
{
    Drawing d;
    const Palette& p = m_c.palette;
    Rgb top = mix(p.light, p.base, 0.3);
    Rgb bottom = mix(p.base, p.light, 0.15);
    Rgb trim = p.accent;

    // Shorts under the camisole's hem.
    Polygon shortsRight{{0, 197}, {36, 196}, {46, 222}, {52, 246}, {53, 268}, {31, 276}, {10, 271}, {0, 259}};
    d.outlined(smoothPath(symmetricBody(shortsRight), 0.7), bottom, 1.6);
    // Passes just the side points, from (36, 196) to (31, 276), leaving out those nearer the
    // midline.
    d.fill(smoothPath(shadeOfRightHalf(Polygon(shortsRight.begin() + 1, shortsRight.begin() + 6), 0.72), 0.8),
           shadowTone(bottom));
    d.outlined(smoothPath(symmetricBody({{0, 197}, {36, 196}, {38, 205}, {0, 207}}), 0.5), trim, 1.2);

    Polygon camiRight{{0, 133}, {22, 129}, {42, 127}, {49, 142}, {46, 162}, {37, 184}, {38, 204}, {0, 208}};
    d.outlined(smoothPath(symmetricBody(camiRight), 0.8), top, 1.6);
    d.fill(smoothPath(shadeOfRightHalf(Polygon(camiRight.begin() + 2, camiRight.begin() + 7), 0.72), 0.8),
           shadowTone(top));
    for (double s : {-1.0, 1.0}) {
        std::vector<Cubic> strap = splineThrough({{s * 34, 130}, {s * 36, 110}, {s * 38, 93}});
        d.outlined(polygonPath(ribbon(strap, [](double) { return RibbonWidths{1.6, 1.6}; })), top, 1.0);
    }
    // A scalloped trim along the neckline, and a small bow.
    {
        std::vector<Cubic> edge = splineThrough({{-43, 127}, {-22, 130}, {0, 134}, {22, 130}, {43, 127}});
        d.outlined(smoothPath(ribbon(edge, [](double t) {
                                  // The absolute sine makes nine bumps along the neckline, with
                                  // this width going from 1.6 up to 2.4 and back in each.
                                  double w = 1.6 + 0.8 * std::abs(std::sin(M_PI * 9 * t));
                                  return RibbonWidths{0.6, w};
                              }, 14), 0.7),
                   trim, 1.0);
        Point c{0, 137};
        d.outlined(smoothPath({{c.x, c.y}, {c.x - 6, c.y - 4}, {c.x - 7, c.y + 3}}, 0.8), trim, 1.0);
        d.outlined(smoothPath({{c.x, c.y}, {c.x + 6, c.y - 4}, {c.x + 7, c.y + 3}}, 0.8), trim, 1.0);
    }
    // Flats.
    for (double s : {-1.0, 1.0}) {
        if (!shoes)
            break;
        Polygon shoe{{s * 10.5, 465}, {s * 20, 460}, {s * 27, 463}, {s * 32, 473}, {s * 29, 482}, {s * 11, 483}};
        // Mirroring reverses the direction in which the points run; reversing the list restores
        // it, so both shoes are wound the same way.
        if (s < 0)
            shoe = Polygon(shoe.rbegin(), shoe.rend());
        d.outlined(smoothPath(shoe, 0.7), trim, 1.5);
        d.fill(smoothPath({{s * 14, 466}, {s * 24, 464}, {s * 26, 469}, {s * 15, 470}}, 0.7), lighter(trim, 0.35));
    }
    return d;
}

} // namespace artgen
