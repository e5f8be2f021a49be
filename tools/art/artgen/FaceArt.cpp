/*
 * Draws a girl's face as separate vector drawings, from geometry and colours that FaceArt keeps by
 * reference, so both must outlive it. Outlines are built as point lists or as ribbons along
 * curves, clipped where they must stay inside the eye or mouth, then turned into paths by
 * smoothPath or polygonPath. Within a drawing, later fills cover earlier ones. The make-up methods
 * reuse the lids, brow and lip polygons of the plain face, which is why a layer fits the feature
 * under it.
 */
#include "artgen/FaceArt.h"

#include "artgen/PathBuilder.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace artgen {

runtime::Path smoothPath(const Polygon& p, double tension)
{
    // Dense outlines (ribbons, samples) keep only the points the curve needs.
    PathBuilder b;
    b.smooth(p.size() > 12 ? reduced(p, 0.12) : p, true, tension);
    return b.take();
}

// Keeps straight edges, unlike smoothPath. Fewer than three points give an empty path, which
// matters because clipping may leave nothing of a shape.
runtime::Path polygonPath(const Polygon& p)
{
    PathBuilder b;
    if (p.size() >= 3)
        b.polygon(p.size() > 12 ? reduced(p, 0.06) : p);
    return b.take();
}

namespace {

runtime::Path ellipsePath(Point c, double rx, double ry)
{
    PathBuilder b;
    b.ellipse(c, rx, ry);
    return b.take();
}

// Eases from 0 at a to 1 at b and stays flat outside; a and b must differ. With a = 0.2 and b = 1,
// t = 0.4 gives x = 0.25 and a result of about 0.16.
double smoothstep(double a, double b, double t)
{
    double x = std::clamp((t - a) / (b - a), 0.0, 1.0);
    return x * x * (3 - 2 * x);
}

// A tapered line: thickest at `peak`, pointed at both ends.
Polygon taperedLine(const std::vector<Cubic>& spine, double thickness, double peak = 0.5)
{
    // Half the thickness goes to each side. The width follows a quarter sine up to the peak and
    // another down to zero; peak must lie between 0 and 1, since both it and 1 - peak are
    // divisors.
    return ribbon(spine, [=](double t) {
        double w = t < peak ? std::sin(M_PI / 2 * t / peak) : std::sin(M_PI / 2 * (1 - t) / (1 - peak));
        return RibbonWidths{thickness / 2 * w, thickness / 2 * w};
    });
}

// Four-point star, the shape of every sparkle.
Polygon star(Point c, double r, double inner = 0.28)
{
    Polygon p;
    for (int i = 0; i < 8; ++i) {
        double a = M_PI / 4 * i - M_PI / 2;
        double rr = i % 2 == 0 ? r : r * inner;
        p.push_back({c.x + rr * std::cos(a), c.y + rr * std::sin(a)});
    }
    return p;
}

} // namespace

Drawing FaceArt::skin(bool freckles) const
{
    Drawing d;
    // Ears first: the face covers their inner halves.
    for (double s : {-1.0, 1.0}) {
        Point ear{s * (m_g.halfWidth - 1), 6};
        d.outlined(ellipsePath(ear, 7, 11), m_c.skin, 1.5);
        PathBuilder inner;
        inner.smooth({{ear.x + s * 1.5, ear.y - 6}, {ear.x + s * 3.2, ear.y}, {ear.x + s * 1.2, ear.y + 6}}, false);
        d.stroke(inner.take(), m_c.skinShadow, 1.4);
    }
    d.fill(smoothPath(m_g.outline), solidFill(m_c.skin));
    d.stroke(smoothPath(m_g.outline), m_c.skinOutline, 1.7);

    // Blush: the one gentle gradient on skin.
    for (double s : {-1.0, 1.0}) {
        Point c{s * 29, 22};
        PathBuilder b;
        b.ellipse(c, 12, 7.5);
        d.fill(b.take(), radialFill(c, 12, {{0, m_c.blush, 0.55}, {255, m_c.blush, 0}}));
    }
    // Nose: a soft shade on one side and a small line, never a full outline.
    Point n = m_g.nose;
    d.fill(smoothPath(taperedLine(splineThrough({{n.x + 2.5, n.y - 12}, {n.x + 3.4, n.y - 4}, {n.x + 2.2, n.y + 3}}), 2.6)),
           m_c.skinShadow);
    d.fill(smoothPath(taperedLine(splineThrough({{n.x - 3.2, n.y + 3.4}, {n.x, n.y + 4.6}, {n.x + 3.4, n.y + 3.0}}), 1.5, 0.6)),
           m_c.skinLine);
    if (freckles) {
        // Seven spots per cheek, mirrored, then three across the nose. The index drives the radii,
        // so mirrored spots differ: spot 0 is 0.9 by 0.85, its twin, spot 7, is 1.15 by 1.05.
        const Point spots[] = {{-30, 14}, {-25, 18}, {-34, 19}, {-21, 13}, {-28, 24}, {-17, 17}, {-37, 13},
                               {30, 14}, {25, 18}, {34, 19}, {21, 13}, {28, 24}, {17, 17}, {37, 13},
                               {-6, 10}, {5, 9}, {0, 13}};
        int i = 0;
        for (Point p : spots) {
            d.fill(ellipsePath(p, 0.9 + 0.25 * (i % 3), 0.85 + 0.2 * (i % 2)), m_c.freckle);
            ++i;
        }
    }
    return d;
}

// Paints from back to front: white, iris, pupil, rim, highlights, then lashes and lid lines. The
// parts inside the eye are clipped to the opening, which must be convex for clipToConvex.
// Multiplying x offsets by side mirrors the lashes and lid lines.
Drawing FaceArt::openEye(const EyeGeometry& e) const
{
    Drawing d;
    const Polygon& open = e.opening;
    const double s = e.side;
    const Point ic = e.irisCentre;
    const double r = e.irisRadius;

    d.fill(polygonPath(open), m_c.eyeWhite);
    // The upper lid casts a band of shade on the white.
    Polygon lid = sampleCubic(e.upperLid, 12);
    Polygon band = lid;
    for (auto it = lid.rbegin(); it != lid.rend(); ++it)
        band.push_back(*it + Point{0, 3.4});
    d.fill(polygonPath(clipToConvex(band, open)), m_c.eyeWhiteShade);

    Polygon irisDisc = sampleEllipse(ic, r, r * 1.04, 40);
    d.fill(polygonPath(clipToConvex(irisDisc, open)), m_c.iris);
    // Two-tone iris: the upper part in shade under the lid.
    Polygon upperHalf{{ic.x - r - 2, ic.y - r - 3}, {ic.x + r + 2, ic.y - r - 3}, {ic.x + r + 2, ic.y - 0.15 * r},
                      {ic.x - r - 2, ic.y - 0.15 * r}};
    // The rectangle overshoots the disc on three sides, so just its lower edge cuts the iris, 0.15
    // r above the centre: 1.5 units up when r is 10.
    d.fill(polygonPath(clipToConvex(clipToConvex(irisDisc, upperHalf), open)), m_c.irisShade);
    Polygon glow = sampleEllipse({ic.x, ic.y + 0.52 * r}, 0.62 * r, 0.36 * r, 24);
    d.fill(polygonPath(clipToConvex(clipToConvex(glow, irisDisc), open)), m_c.irisLight);
    d.fill(polygonPath(clipToConvex(sampleEllipse({ic.x, ic.y - 0.05 * r}, 0.42 * r, 0.46 * r, 28), open)), m_c.pupil);
    // The rim: a ring, clipped like the rest so that nothing pokes past the lids.
    {
        runtime::ShapeItem ring;
        PathBuilder b;
        b.polygon(clipToConvex(irisDisc, open));
        Polygon innerDisc = sampleEllipse(ic, r - 1.5, r * 1.04 - 1.5, 40);
        b.polygon(clipToConvex(innerDisc, open));
        ring.path = b.take();
        ring.fill = solidFill(m_c.irisRim);
        // Under even-odd filling the area inside both outlines stays empty. Where a lid cuts
        // through both discs, the outlines share that edge, so the rim does not run along the lid.
        ring.evenOdd = true;
        d.add(ring);
    }
    // Two highlights, on the same side in both eyes: one light source.
    d.fill(polygonPath(clipToConvex(sampleEllipse({ic.x - 0.36 * r, ic.y - 0.36 * r}, 0.3 * r, 0.36 * r, 20), open)),
           Rgb{255, 255, 255});
    d.fill(polygonPath(clipToConvex(sampleEllipse({ic.x + 0.42 * r, ic.y + 0.3 * r}, 0.14 * r, 0.14 * r, 14), open)),
           Rgb{255, 255, 255});

    // Upper lash line: thin at the nose, heavy at the outer corner, ending in a small flick.
    std::vector<Cubic> upper{e.upperLid};
    // The outward width goes from 0.5 at the nose through 2.5 in the middle to 2.1 at the corner.
    // The lid curve runs rightward in one eye and leftward in the other, which swaps the ribbon's
    // sides, so the two widths are swapped as well.
    auto lashWidths = [s](double t) {
        double out = 0.5 + 1.6 * t + 1.2 * std::sin(M_PI * t);
        return s > 0 ? RibbonWidths{out, 0.6} : RibbonWidths{0.6, out};
    };
    d.fill(smoothPath(ribbon(upper, lashWidths, 14), 0.8), m_c.lash);
    Point o = e.outer();
    Point flickTip = o + Point{s * 4.8, -3.4};
    std::vector<Cubic> flick{{o + Point{-s * 2.5, -1.2}, o + Point{s * 0.5, -1.4}, o + Point{s * 2.8, -2.2}, flickTip}};
    d.fill(polygonPath(ribbon(flick, [](double t) { return RibbonWidths{1.5 * (1 - t), 1.5 * (1 - t)}; }, 8)), m_c.lash);
    for (double t : {0.62, 0.78, 0.92}) {
        Point base = e.upperLid.at(t);
        // The tangent's x direction flips between the eyes; multiplying the perpendicular by side
        // makes the lashes mirror images.
        Point dir = normalised(perpendicular(e.upperLid.tangent(t))) * s;
        Point tip = base + dir * 4.2 + Point{s * 2.6, 0};
        std::vector<Cubic> lash{{base, base + dir * 1.5, lerp(base, tip, 0.7) + Point{0, 0.6}, tip}};
        d.fill(polygonPath(ribbon(lash, [](double tt) { return RibbonWidths{0.7 * (1 - tt), 0.7 * (1 - tt)}; }, 6)),
               m_c.lash);
    }
    // Lower lid: a light line on the outer half only.
    Cubic lowerOuter{e.lowerLid.p0, lerp(e.lowerLid.p0, e.lowerLid.p1, 0.6), lerp(e.lowerLid.p1, e.lowerLid.p2, 0.5),
                     e.lowerLid.at(0.55)};
    // The lower lid starts at the outer corner, so this curve runs from there to t = 0.55,
    // thickest near the corner.
    d.fill(polygonPath(taperedLine({lowerOuter}, 1.0, 0.25)), mix(m_c.lash, m_c.skin, 0.35));
    // Crease above the lid.
    Cubic crease{e.upperLid.at(0.15), e.upperLid.p1, e.upperLid.p2, e.upperLid.at(0.95)};
    for (Point* p : {&crease.p0, &crease.p1, &crease.p2, &crease.p3})
        *p = *p + Point{s * 0.5, -e.creaseLift};
    d.fill(polygonPath(taperedLine({crease}, 0.9, 0.6)), m_c.skinLine);
    return d;
}

// Takes its corners and size from the open eye, so the wink sits in the same place. The handles
// rise 0.55 of the height, but a cubic reaches three quarters of that: for a height of 20 the
// handles go up 11 and the arc about 8.
Drawing FaceArt::winkingEye(const EyeGeometry& e) const
{
    Drawing d;
    const double s = e.side;
    // A happy closed eye: the lash line bent into a smile-shaped arc.
    Point in = e.inner() + Point{0, -e.height * 0.15};
    Point out = e.outer() + Point{0, -e.height * 0.1};
    double lift = e.height * 0.55;
    std::vector<Cubic> arc{{in, in + Point{s * e.width * 0.25, -lift}, out + Point{-s * e.width * 0.25, -lift}, out}};
    d.fill(smoothPath(ribbon(arc, [](double t) {
                          double w = 0.6 + 1.9 * std::sin(M_PI * t);
                          return RibbonWidths{w, w};
                      }, 14), 0.8),
           m_c.lash);
    for (double t : {0.7, 0.88}) {
        Point base = arc[0].at(t);
        Point tip = base + Point{s * 4.0, -2.6 + (t - 0.7) * 6};
        std::vector<Cubic> lash{{base, lerp(base, tip, 0.3), lerp(base, tip, 0.7), tip}};
        d.fill(polygonPath(ribbon(lash, [](double tt) { return RibbonWidths{0.7 * (1 - tt), 0.7 * (1 - tt)}; }, 6)),
               m_c.lash);
    }
    return d;
}

Drawing FaceArt::eyes(Expression expr) const
{
    Drawing d;
    d.append(openEye(m_g.eyes[0]));
    d.append(expr == Expression::Delighted ? winkingEye(m_g.eyes[1]) : openEye(m_g.eyes[1]));
    return d;
}

// The brow sits 0.62 of the eye's height plus 9.5 above the eye centre, so taller eyes push it up:
// 21.9 units for a height of 20. Each side is 1.9 wide over the first fifth and thins to 0.35 at
// the outer end. Scale changes thickness, not length, which lets browColour cover the drawn brow.
Polygon FaceArt::browPolygon(const EyeGeometry& e, double scale) const
{
    const double s = e.side;
    double y = e.centre.y - e.height * 0.62 - 9.5;
    Point in{e.centre.x - s * e.width * 0.52, y + 2.2};
    Point out{e.centre.x + s * e.width * 0.62, y + 1.6};
    std::vector<Cubic> spine{{in, in + Point{s * e.width * 0.3, -4.4}, out + Point{-s * e.width * 0.35, -4.6}, out}};
    return ribbon(spine, [scale](double t) {
        double w = (1.9 - 1.55 * smoothstep(0.2, 1.0, t)) * scale;
        return RibbonWidths{w, w};
    }, 12);
}

Drawing FaceArt::brows() const
{
    Drawing d;
    for (const EyeGeometry& e : m_g.eyes)
        d.fill(smoothPath(browPolygon(e, 1.0), 0.7), m_c.brow);
    return d;
}

// The lower edge uses the same five points as the upper edge of lowerLipPolygon, so that the lips
// share one seam; change both together.
Polygon FaceArt::upperLipPolygon() const
{
    Point m = m_g.mouth;
    double w = m_g.mouthHalfWidth;
    return {{m.x - w, m.y + 0.4}, {m.x - w * 0.6, m.y - 2.0}, {m.x - w * 0.22, m.y - 2.7}, {m.x, m.y - 1.7},
            {m.x + w * 0.22, m.y - 2.7}, {m.x + w * 0.6, m.y - 2.0}, {m.x + w, m.y + 0.4},
            {m.x + w * 0.5, m.y + 0.9}, {m.x, m.y + 1.2}, {m.x - w * 0.5, m.y + 0.9}};
}

Polygon FaceArt::lowerLipPolygon() const
{
    Point m = m_g.mouth;
    double w = m_g.mouthHalfWidth;
    return {{m.x - w, m.y + 0.4}, {m.x - w * 0.5, m.y + 0.9}, {m.x, m.y + 1.2}, {m.x + w * 0.5, m.y + 0.9},
            {m.x + w, m.y + 0.4}, {m.x + w * 0.6, m.y + 4.3}, {m.x, m.y + 5.8}, {m.x - w * 0.6, m.y + 4.3}};
}

Drawing FaceArt::mouth(Expression expr) const
{
    Drawing d;
    Point m = m_g.mouth;
    double w = m_g.mouthHalfWidth;
    if (expr == Expression::Delighted) {
        Polygon open{{m.x - w - 2, m.y - 1}, {m.x - w * 0.4, m.y + 0.2}, {m.x, m.y + 0.5}, {m.x + w * 0.4, m.y + 0.2},
                     {m.x + w + 2, m.y - 1}, {m.x + w * 0.7, m.y + 6}, {m.x, m.y + 10}, {m.x - w * 0.7, m.y + 6}};
        Polygon sampled = flatten(smoothPath(open, 0.9), 8).front();
        // The top edge of the open mouth sags in the middle, so the outline is not convex and
        // cannot serve as a clip region. The hull does that job for the tongue, and the teeth are
        // cut from it.
        Polygon hull = convexHull(sampled);
        d.fillStroke(polygonPath(sampled), solidFill(mix(m_c.lipOutline, Rgb{0x80, 0x20, 0x38}, 0.5)), m_c.lipOutline, 1.5);
        Polygon teeth{{m.x - w - 3, m.y - 3}, {m.x + w + 3, m.y - 3}, {m.x + w + 3, m.y + 2.4}, {m.x - w - 3, m.y + 2.4}};
        d.fill(polygonPath(clipToConvex(hull, teeth)), Rgb{0xff, 0xfd, 0xfa});
        d.fill(polygonPath(clipToConvex(sampleEllipse({m.x, m.y + 9.5}, w * 0.6, 4.2, 24), hull)),
               mix(m_c.lip, Rgb{0xff, 0x80, 0x90}, 0.4));
        // Teeth and tongue may have covered the inner half of the first outline, so it is drawn
        // again on top.
        d.stroke(polygonPath(sampled), m_c.lipOutline, 1.5);
        return d;
    }
    d.fillStroke(smoothPath(lowerLipPolygon(), 0.8), solidFill(m_c.lip), m_c.lipOutline, 0.9);
    d.fillStroke(smoothPath(upperLipPolygon(), 0.8), solidFill(m_c.lipShadow), m_c.lipOutline, 0.9);
    // The line between the lips turns up a little at the corners: a calm smile.
    std::vector<Cubic> line = splineThrough({{m.x - w - 1.2, m.y - 0.6}, {m.x - w * 0.5, m.y + 0.9}, {m.x, m.y + 1.2},
                                             {m.x + w * 0.5, m.y + 0.9}, {m.x + w + 1.2, m.y - 0.6}});
    d.fill(polygonPath(taperedLine(line, 1.3)), m_c.lipOutline);
    d.fill(ellipsePath({m.x + 1.5, m.y + 3.4}, w * 0.28, 0.9), m_c.lipShine);
    return d;
}

Drawing FaceArt::eyeShadow(Rgb shade) const
{
    Drawing d;
    for (const EyeGeometry& e : m_g.eyes) {
        // The lid between the lash line and the crease, a little past the outer corner.
        Polygon lid = sampleCubic(e.upperLid, 12);
        Polygon shape = lid;
        for (auto it = lid.rbegin(); it != lid.rend(); ++it) {
            // Counting back from the outer corner, t is 0 there and 1 at the nose. The upper edge
            // is lifted by creaseLift plus 6 at the outer corner, plus 7.25 midway and plus 3.5 at
            // the inner one.
            double t = static_cast<double>(it - lid.rbegin()) / (lid.size() - 1);
            double lift = e.creaseLift + 3.5 + 2.5 * std::sin(M_PI * (1 - t)) + (1 - t) * 2.5;
            shape.push_back(*it + Point{e.side * (1 - t) * 2.2, -lift});
        }
        d.fill(smoothPath(simplified(shape, 0.8), 0.8), shade);
    }
    return d;
}

Drawing FaceArt::eyeLiner(Rgb shade) const
{
    Drawing d;
    for (const EyeGeometry& e : m_g.eyes) {
        const double s = e.side;
        std::vector<Cubic> upper{e.upperLid};
        auto widths = [s](double t) {
            // Sides are swapped as in openEye, but this width grows all the way: 0.8 at the nose,
            // 1.75 midway, 2.2 at the corner.
            double out = 0.8 + 1.4 * t * t + 0.6 * std::sin(M_PI * t);
            return s > 0 ? RibbonWidths{out, 0.2} : RibbonWidths{0.2, out};
        };
        d.fill(smoothPath(ribbon(upper, widths, 14), 0.8), shade);
        Point o = e.outer();
        std::vector<Cubic> wing{{o + Point{-s * 3, -1.6}, o + Point{s * 1, -1.8}, o + Point{s * 4, -3.6}, o + Point{s * 7.5, -6.2}}};
        d.fill(polygonPath(ribbon(wing, [](double t) { return RibbonWidths{1.6 * (1 - t), 1.4 * (1 - t)}; }, 8)), shade);
    }
    return d;
}

Drawing FaceArt::cheekColour(Rgb shade) const
{
    Drawing d;
    for (double s : {-1.0, 1.0}) {
        Point c{s * 30, 21};
        PathBuilder b;
        b.ellipse(c, 11.5, 7);
        d.fill(b.take(), radialFill(c, 11.5, {{0, shade, 0.9}, {150, shade, 0.6}, {255, shade, 0}}));
    }
    return d;
}

// The polygons are those of the calm mouth, so the layer fits that expression and not the open
// laugh. It covers the mouth's own shine, so a slightly larger one is drawn on top.
Drawing FaceArt::lipColour(Rgb shade) const
{
    Drawing d;
    d.fill(smoothPath(lowerLipPolygon(), 0.8), shade);
    d.fill(smoothPath(upperLipPolygon(), 0.8), shadowTone(shade));
    Point m = m_g.mouth;
    d.fill(ellipsePath({m.x + 1.5, m.y + 3.4}, m_g.mouthHalfWidth * 0.3, 1.0), mix(shade, Rgb{255, 255, 255}, 0.55));
    return d;
}

Drawing FaceArt::browColour(Rgb shade) const
{
    Drawing d;
    for (const EyeGeometry& e : m_g.eyes)
        d.fill(smoothPath(browPolygon(e, 1.25), 0.7), shade);
    return d;
}

Drawing FaceArt::sparkle(Rgb shade) const
{
    Drawing d;
    const Point spots[] = {{-36, 9}, {-28, 15}, {-39, 20}, {36, 9}, {28, 15}, {39, 20}, {0, -30}};
    // Sizes are matched to spots by index, and the loop counts the spots, so both arrays need the
    // same length.
    const double sizes[] = {3.2, 2.0, 1.6, 3.2, 2.0, 1.6, 2.6};
    for (std::size_t i = 0; i < std::size(spots); ++i)
        d.fill(smoothPath(star(spots[i], sizes[i]), 0.4), shade);
    return d;
}

} // namespace artgen
