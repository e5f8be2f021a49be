/*
 * Builds each hair style as layered polygons and turns one layer at a time into a drawing.
 * hairGeometry picks a case by style and fills three parts (back, mid, front) from small builders
 * for locks, strands, caps, curls and braids, placing them from the face's half width and crown
 * height. Coordinates are head coordinates: x = 0 is the centre line, and y grows downward, so
 * crown - 20 lies above the crown. The order in which pieces are pushed is the order in which they
 * are painted, so later pieces cover earlier ones. hairDrawing then colours a part in two passes,
 * cast shadows before pieces, and skips bands that were left empty.
 */
#include "artgen/HairArt.h"

#include "artgen/FaceArt.h"
#include "artgen/PathBuilder.h"

#include <algorithm>
#include <cmath>

namespace artgen {

namespace {

// Eases from 0 to 1 as t goes from a to b, flat at both ends and clamped outside. a and b must
// differ, because their difference is the divisor. With a = 0, b = 0.3 and t = 0.15, x is 0.5 and
// the result is 0.5.
double smoothstep(double a, double b, double t)
{
    double x = std::clamp((t - a) / (b - a), 0.0, 1.0);
    return x * x * (3 - 2 * x);
}

// How a lock ends: Point narrows to nothing at the tip, Blunt keeps three quarters of the width,
// for hair that looks cut straight.
enum class Tip { Point, Blunt };

Polygon mirrored(const Polygon& p) { return mirroredX(p); }

// Starts from a copy, so kind, castsShadow and accessoryColor carry over; the shade and shine are
// mirrored with the shape and keep their place inside it.
HairPiece mirrored(const HairPiece& piece)
{
    HairPiece m = piece;
    m.shape = mirrored(piece.shape);
    m.shade = mirrored(piece.shade);
    m.shine = mirrored(piece.shine);
    return m;
}

// A lock: a ribbon along a spline with a shade band on one side and a shine band on the other.
HairPiece lock(const std::vector<Point>& spinePoints, double width, Tip tip = Tip::Point, double shadeSide = 1,
               bool castsShadow = false)
{
    // The profile gives half the lock's width at t, from 0 at the root to 1 at the tip. The three
    // ribbons below share this spine and profile, which is what keeps the shade and shine inside
    // the shape when the width changes.
    std::vector<Cubic> spine = splineThrough(spinePoints);
    auto profile = [=](double t) {
        // The root starts at 80% of the width and reaches the full width at t = 0.3, so locks that
        // start close together do not look like square-ended strips.
        double root = 0.8 + 0.2 * smoothstep(0, 0.3, t);
        // A pointed lock keeps its full width up to t = 0.45, then follows a cosine down to zero;
        // at t = 0.725 about 75% is left. t must not go past 1: the cosine would turn negative,
        // and a negative base with the power 0.85 gives NaN.
        double end = tip == Tip::Point ? (t < 0.45 ? 1.0 : std::pow(std::cos((t - 0.45) / 0.55 * M_PI / 2), 0.85))
                                       : 1.0 - 0.25 * smoothstep(0.75, 1.0, t);
        return width / 2 * root * end;
    };
    HairPiece p;
    p.castsShadow = castsShadow;
    p.shape = ribbon(spine, [=](double t) {
        double w = profile(t);
        return RibbonWidths{w, w};
    });
    p.shade = ribbon(spine, [=](double t) {
        // The two widths are measured to opposite sides of the spine, so a negative one puts that
        // edge across the spine. {0.92w, -0.28w} is therefore a band on one side only, from 28% to
        // 92% of the half width. For a lock 22 wide, w is 11 at its widest and the band runs from
        // about 3.1 to 10.1. The other sign of shadeSide swaps the sides.
        double w = profile(t);
        return shadeSide > 0 ? RibbonWidths{w * 0.92, -w * 0.28} : RibbonWidths{-w * 0.28, w * 0.92};
    });
    // The shine: a short band on the lit side near the root, pointed at both ends.
    p.shine = ribbon(spine, [=](double t) {
        double w = profile(t);
        // k rises and falls between t = 0.12 and t = 0.5 with its peak at 0.31. Outside that
        // stretch k is 0, both edges lie at 0.1w and the band has no width. At the peak it spans
        // 0.1w to 0.55w, on the side away from the shade.
        double k = std::max(0.0, std::sin(M_PI * std::clamp((t - 0.12) / 0.38, 0.0, 1.0)));
        double inner = w * (0.1 + 0.45 * k), outer = w * 0.1;
        return shadeSide > 0 ? RibbonWidths{-outer, inner} : RibbonWidths{inner, -outer};
    });
    return p;
}

// A thin line of hair, widest in the middle. t is clamped to 0.02..0.98, so the ends keep about 6%
// of the thickness instead of closing to a single point. It has no shade or shine, and hairDrawing
// paints this kind with the strand tone alone.
HairPiece strand(const std::vector<Point>& spinePoints, double thickness)
{
    std::vector<Cubic> spine = splineThrough(spinePoints);
    HairPiece p;
    p.kind = HairPiece::Kind::Strand;
    p.shape = ribbon(spine, [=](double t) {
        double w = thickness / 2 * std::sin(M_PI * std::clamp(t, 0.02, 0.98));
        return RibbonWidths{w, w};
    });
    return p;
}

// Wraps a finished outline as a piece of the default kind, Mass. The shade may be left out:
// hairDrawing skips a band of fewer than three points.
HairPiece mass(const Polygon& points, const Polygon& shade = {})
{
    HairPiece p;
    p.shape = points;
    p.shade = shade;
    return p;
}

// Right half to full: mirrors the points (without the first and last, which lie on x = 0).
Polygon symmetric(const Polygon& rightHalf)
{
    // The mirrored points follow in reverse order, so the outline runs down the right side and
    // back up the left as one loop. The first and last points are not repeated. Seven points give
    // 7 + 5 = 12. At least two points are needed, or the iterators would start past their end.
    Polygon out = rightHalf;
    for (auto it = rightHalf.rbegin() + 1; it != rightHalf.rend() - 1; ++it)
        out.push_back({-it->x, it->y});
    return out;
}

// A band of shine along an arc, with angles in degrees; as y grows downward, 270 is the top of the
// circle. The outer edge is walked from a0 to a1 at radius r1 and the inner edge back again, which
// closes the polygon. steps must be above zero, as it is a divisor.
Polygon arcBand(Point centre, double r0, double r1, double a0, double a1, int steps, double zig)
{
    Polygon out;
    for (int i = 0; i <= steps; ++i) {
        double a = (a0 + (a1 - a0) * i / steps) * M_PI / 180;
        out.push_back({centre.x + r1 * std::cos(a), centre.y + r1 * std::sin(a)});
    }
    for (int i = steps; i >= 0; --i) {
        double a = (a0 + (a1 - a0) * i / steps) * M_PI / 180;
        // The taper is 0 at both ends, where the inner edge meets the outer one, and 1 in the
        // middle, where the band is deepest. Odd steps reach in by a further zig, which makes the
        // inner edge jagged. With r0 = 45, r1 = 53.4, zig = 3 and 14 steps, step 7 lands at radius
        // 42.
        double taper = std::sin(M_PI * i / steps);
        double r = r1 - (r1 - r0) * taper - (i % 2 == 0 ? 0 : zig * taper);
        out.push_back({centre.x + r * std::cos(a), centre.y + r * std::sin(a)});
    }
    return out;
}

// The hair over the top of the skull. `hairline` is where its lower edge meets the forehead
// in the middle; `sideEnd` is how far down it reaches at the temples.
HairPiece cap(const FaceGeometry& f, double volume, double hairline, double sideEnd, bool shine = true)
{
    // The outline runs from the top centre over the crown to the temple, then back along the
    // hairline to the middle. A larger volume lifts the top and widens the sides, but leaves the
    // hairline where it is.
    double top = f.crownY - volume;
    double w = f.halfWidth;
    Polygon right{{0, top}, {30 + volume * 0.4, top + 4}, {w + 1 + volume * 0.45, -40}, {w + 4 + volume * 0.3, -14},
                  {w + 3, sideEnd}, {w - 4, sideEnd - 4}, {w - 8, -28}, {26, hairline + 5}, {0, hairline}};
    HairPiece p;
    p.shape = symmetric(right);
    // The last four points are the shape's own lower edge from the temple inward, so the shade
    // hugs the hairline. Change those points in the outline and they must change here too, or the
    // band parts from the edge.
    p.shade = symmetric({{0, hairline - 6}, {26, hairline - 1}, {w - 8, -32}, {w - 2, sideEnd - 8}, {w - 4, sideEnd - 4},
                         {w - 8, -28}, {26, hairline + 5}, {0, hairline}});
    if (shine)
        p.shine = arcBand({0, -16}, 38 + volume * 0.5, 45 + volume * 0.6, 205, 300, 14, 3);
    return p;
}

// A scalloped cloud, for curls.
Polygon cloud(Point centre, double rx, double ry, int bumps, double depth, double phase = 0)
{
    Polygon out;
    // Four points make one bump: a crest at full radius, a shoulder, a valley at 1 - depth, and
    // another shoulder. With depth 0.12 the factors are 1, 0.958, 0.88, 0.958. Smoothing in
    // hairDrawing rounds them into scallops.
    int steps = bumps * 4;
    for (int i = 0; i < steps; ++i) {
        double a = 2 * M_PI * i / steps + phase;
        double k = (i % 4 == 2) ? 1 - depth : (i % 4 == 0 ? 1 : 1 - depth * 0.35);
        out.push_back({centre.x + rx * k * std::cos(a), centre.y + ry * k * std::sin(a)});
    }
    return out;
}

// One round coil, with its shade set to the lower right. The phase turns the five bumps, so curls
// placed side by side with different phases do not look like copies.
HairPiece curl(Point c, double r, double phase)
{
    HairPiece p;
    p.shape = cloud(c, r, r, 5, 0.12, phase);
    p.shade = sampleEllipse({c.x + r * 0.25, c.y + r * 0.3}, r * 0.62, r * 0.5, 20);
    // A thin crescent of shine along the upper left, the way a coil catches light.
    std::vector<Cubic> arc{{c + Point{-r * 0.62, r * 0.05}, c + Point{-r * 0.62, -r * 0.45}, c + Point{-r * 0.2, -r * 0.66},
                            c + Point{r * 0.2, -r * 0.6}}};
    p.shine = ribbon(arc, [r](double t) {
        double w = r * 0.09 * std::sin(M_PI * t);
        return RibbonWidths{w, w};
    }, 10);
    return p;
}

// A braid: overlapping lobes along a spline, each tilted against its neighbour.
void braid(HairPart& part, const std::vector<Point>& spinePoints, double width, int lobes)
{
    // Lobes are pushed from the start of the spline to its end, so each one overlaps the one
    // before. The spline must have at least one segment, because spine.size() - 1 serves as the
    // last index.
    std::vector<Cubic> spine = splineThrough(spinePoints);
    for (int i = 0; i < lobes; ++i) {
        double t = (i + 0.5) / lobes;
        // Turns a position along the whole spline into a segment and a place within it. With 4
        // segments and 12 lobes, lobe 0 has t = 0.042 and lands in segment 0 at 0.17; lobe 11 has
        // t = 0.958 and lands in segment 3 at 0.83. Spacing is even per segment, not per length,
        // so unevenly spaced spine points bunch the lobes together.
        double segF = t * spine.size();
        std::size_t seg = std::min(spine.size() - 1, static_cast<std::size_t>(segF));
        double local = segF - seg;
        Point c = spine[seg].at(local);
        Point tan = normalised(spine[seg].tangent(local));
        Point nrm = perpendicular(tan);
        // Alternates the lobes across the spine. Each centre moves out by 16% of the width, 3.2
        // for a braid 20 wide, which gives the woven zigzag.
        double side = i % 2 == 0 ? 1 : -1;
        Polygon lobe;
        double along = width * 0.62, across = width * 0.42;
        Point centre = c + nrm * (side * width * 0.16);
        for (int k = 0; k < 24; ++k) {
            double a = 2 * M_PI * k / 24;
            // A tear-drop lobe leaning outward.
            double x = along * std::cos(a), y = across * std::sin(a) * (1 + 0.25 * std::cos(a));
            // The last term skews the lobe by 0.18 across for each unit along, about 10 degrees,
            // and its sign follows side, so neighbours tilt opposite ways. The 0.25 cosine term
            // above makes the lobe fatter at its far end.
            Point dir = tan * x + nrm * (y * side) + nrm * (side * 0.18 * x);
            lobe.push_back(centre + dir);
        }
        HairPiece p;
        p.shape = lobe;
        Polygon shade;
        // Half an ellipse on the side facing the braid's middle, opposite the shine streak, so the
        // lobes seem to dive under each other there.
        for (int k = 0; k < 16; ++k) {
            double a = M_PI * k / 15;
            double x = along * 0.8 * std::cos(a), y = across * 0.55 * std::sin(a);
            shade.push_back(centre + tan * x + nrm * (-side * (y + across * 0.1)));
        }
        p.shade = shade;
        // A thin streak of shine along the lobe, not a dot: dots read as beads on dark hair.
        std::vector<Cubic> streak{{centre + tan * (-along * 0.55) + nrm * (side * across * 0.3),
                                   centre + tan * (-along * 0.2) + nrm * (side * across * 0.5),
                                   centre + tan * (along * 0.2) + nrm * (side * across * 0.5),
                                   centre + tan * (along * 0.5) + nrm * (side * across * 0.3)}};
        p.shine = ribbon(streak, [across](double t) {
            double w = across * 0.09 * std::sin(M_PI * t);
            return RibbonWidths{w, w};
        }, 8);
        // castsShadow stays false here, so a braid throws no shade on the skin.
        part.pieces.push_back(p);
    }
}

// Keeps its own colour, so a tie or hair band stays the same when the hair tones change.
// hairDrawing draws the shape alone for this kind.
HairPiece accessory(const Polygon& shape, Rgb color)
{
    HairPiece p;
    p.kind = HairPiece::Kind::Accessory;
    p.shape = shape;
    p.accessoryColor = color;
    return p;
}

// Takes a piece laid out for the right side and adds it together with its mirror image. The shade
// and shine swap sides too, so the caller gives shadeSide for the right side only.
void addBoth(HairPart& part, const HairPiece& rightPiece)
{
    part.pieces.push_back(rightPiece);
    part.pieces.push_back(mirrored(rightPiece));
}

} // namespace

// Points written with w or crown follow the face's size, while plain numbers stay put, so a much
// wider or narrower face shifts the two against each other. acc colours the ties and bands; a
// style without accessories ignores it.
HairGeometry hairGeometry(HairStyle style, const FaceGeometry& f, Rgb acc)
{
    HairGeometry g;
    const double w = f.halfWidth;
    const double crown = f.crownY;
    // There is no default case: a value outside the enum gives three empty parts, which draw
    // nothing. Each case fills back, mid and front, so a part can be taken from it alone.
    switch (style) {
    case HairStyle::LongWaves: {
        // The outer edge swings between w + 20, w + 28, w + 22 and w + 32 on its way down. Once
        // smoothed, those steps become the waves, and the uneven lower points become the tips.
        g.back.pieces.push_back(mass(symmetric({{0, crown - 20}, {40, crown - 12}, {w + 16, -44}, {w + 22, -6},
                                                {w + 20, 40}, {w + 28, 90}, {w + 22, 140}, {w + 32, 190}, {w + 24, 232},
                                                {w + 12, 256}, {w - 2, 238}, {34, 252}, {22, 232}, {0, 236}})));
        addBoth(g.back, strand({{46, -30}, {58, 60}, {54, 150}, {62, 222}}, 3));
        addBoth(g.back, strand({{30, 120}, {40, 170}, {36, 228}}, 2.4));
        // Of the two side locks, the inner one lies against the face and casts the shadow. The
        // outer one is added after it and covers part of it.
        addBoth(g.mid, lock({{44, -32}, {52, 8}, {60, 50}, {54, 96}, {64, 140}, {58, 188}}, 17, Tip::Point, 1, true));
        addBoth(g.mid, lock({{w, -12}, {60, 38}, {68, 88}, {62, 128}, {70, 166}}, 12));
        // The cap goes first, as the base for the locks. Their roots, at crown - 10 and crown - 8,
        // lie below its top at crown - 14, so they grow out of the cap and do not stick up above
        // it.
        g.front.pieces.push_back(cap(f, 14, -40, 4));
        // This lock and the next start close together near x = -15 and sweep to opposite sides,
        // which makes a parting left of centre. The left one takes shadeSide -1, so its bands
        // mirror those of the right one.
        g.front.pieces.push_back(lock({{-14, crown - 10}, {0, crown + 2}, {20, -42}, {38, -26}, {w + 1, -8}}, 22, Tip::Point, 1, true));
        g.front.pieces.push_back(lock({{-16, crown - 10}, {-28, crown + 4}, {-40, -36}, {-w + 1, -12}}, 18, Tip::Point, -1, true));
        g.front.pieces.push_back(lock({{-12, crown - 8}, {-2, crown + 6}, {10, -40}, {20, -28}}, 12, Tip::Point, 1, true));
        break;
    }
    case HairStyle::BraidedUpdo: {
        g.back.pieces.push_back(mass(symmetric({{0, crown - 10}, {40, crown - 4}, {w + 10, -36}, {w + 12, 0},
                                                {w + 6, 28}, {40, 42}, {0, 38}})));
        // The braided crown bun sits above and behind the head.
        for (int i = 0; i < 11; ++i) {
            // Eleven lobes stand on an ellipse 22 by 15 around crown - 21. Their centres are at
            // most about 12 apart while a lobe is 22 wide and 16 high, so they overlap into a
            // closed ring.
            double a = 2 * M_PI * i / 11;
            HairPiece lobe;
            Point c{22 * std::cos(a), crown - 21 + 15 * std::sin(a)};
            lobe.shape = sampleEllipse(c, 11, 8, 20);
            lobe.shade = sampleEllipse({c.x + 2, c.y + 3}, 8, 4.2, 16);
            std::vector<Cubic> streak{{{c.x - 7, c.y - 1}, {c.x - 5, c.y - 5}, {c.x + 1, c.y - 6.5}, {c.x + 5, c.y - 5}}};
            lobe.shine = ribbon(streak, [](double t) {
                double w = 0.8 * std::sin(M_PI * t);
                return RibbonWidths{w, w};
            }, 8);
            g.back.pieces.push_back(lobe);
        }
        addBoth(g.mid, lock({{44, -18}, {49, 8}, {45, 30}, {50, 54}}, 5.5, Tip::Point, 1, true));
        // No shine on this cap, since the strands and the braid pushed next lie over it and the
        // braid's lobes bring their own.
        g.front.pieces.push_back(cap(f, 10, -46, -6, false));
        // Combed-back strands and the braid that crowns the hairline.
        for (double x : {14.0, 30.0})
            addBoth(g.front, strand({{x * 0.7, -44}, {x, -58}, {x * 0.8, crown - 4}}, 2));
        {
            std::vector<Point> arc;
            for (int i = 0; i <= 8; ++i) {
                // Runs from 200 to 340 degrees, from the left temple over the top (270, at i = 4)
                // to the right one. Moving with w, the braid keeps its distance from the side of
                // the head.
                double a = (200 + 140.0 * i / 8) * M_PI / 180;
                arc.push_back({(w + 6) * std::cos(a), -14 + (w + 4) * std::sin(a)});
            }
            braid(g.front, arc, 13, 13);
        }
        break;
    }
    case HairStyle::Bob: {
        g.back.pieces.push_back(mass(symmetric({{0, crown - 18}, {44, crown - 10}, {w + 16, -40}, {w + 20, 0},
                                                {w + 18, 34}, {w + 10, 54}, {40, 58}, {20, 48}, {0, 46}})));
        // The spine goes out to x = 57 and comes back to 40, so the blunt end curls under towards
        // the chin.
        addBoth(g.mid, lock({{40, -38}, {52, -8}, {57, 22}, {52, 48}, {40, 58}}, 19, Tip::Blunt, 1, true));
        addBoth(g.mid, lock({{46, -22}, {58, 10}, {61, 36}, {54, 56}}, 12, Tip::Blunt));
        g.front.pieces.push_back(cap(f, 12, -40, 6));
        g.front.pieces.push_back(lock({{18, crown - 10}, {0, crown + 2}, {-20, -44}, {-38, -26}, {-w, -8}}, 22, Tip::Point, -1, true));
        g.front.pieces.push_back(lock({{18, crown - 10}, {30, crown + 4}, {42, -40}, {w + 1, -18}}, 17, Tip::Point, 1, true));
        g.front.pieces.push_back(lock({{16, crown - 8}, {4, crown + 4}, {-8, -46}, {-16, -32}}, 11, Tip::Point, -1, true));
        break;
    }
    case HairStyle::TwinTails: {
        g.back.pieces.push_back(mass(symmetric({{0, crown - 18}, {42, crown - 10}, {w + 12, -44}, {w + 14, -8},
                                                {w + 8, 22}, {40, 32}, {0, 28}})));
        addBoth(g.mid, lock({{54, -48}, {74, -18}, {82, 30}, {75, 80}, {86, 130}, {78, 172}}, 27, Tip::Point, 1));
        addBoth(g.mid, lock({{56, -44}, {68, -8}, {70, 42}, {64, 92}, {71, 140}}, 15, Tip::Point, -1));
        // The ties are pushed after the tails, so they cover the roots at about (54, -48), where
        // the locks would otherwise show their starting edges.
        addBoth(g.mid, accessory(sampleEllipse({53, -48}, 8, 8, 24), acc));
        addBoth(g.mid, accessory(sampleEllipse({61, -54}, 5.5, 5.5, 20), lighter(acc, 0.25)));
        g.front.pieces.push_back(cap(f, 12, -40, 4));
        for (double x : {-34.0, -17.0, 0.0, 17.0, 34.0}) {
            // Spreads the fringe outward in proportion to x. For x = 34 the drift is 4.08 and the
            // lock runs through x = 20.4, 33.0, 38.1 and 40.1; for x = 0 it hangs straight down.
            double drift = x * 0.12;
            g.front.pieces.push_back(lock({{x * 0.6, crown - 6}, {x * 0.85 + drift, -50}, {x + drift, -34}, {x + drift * 1.5, -22}},
                                          19, Tip::Point, x < 0 ? -1 : 1, true));
        }
        break;
    }
    case HairStyle::Ponytail: {
        g.back.pieces.push_back(mass(symmetric({{0, crown - 6}, {40, crown}, {w + 8, -36}, {w + 9, -4}, {w + 4, 20},
                                                {38, 30}, {0, 28}})));
        // The tail is not mirrored: it leaves the crown on the right and falls on that side only.
        // The tie is in the front part, over the cap, close to where this lock starts.
        g.back.pieces.push_back(lock({{34, crown - 14}, {66, crown - 22}, {88, -50}, {90, 0}, {80, 60}, {88, 112}}, 34, Tip::Point, 1));
        g.back.pieces.push_back(lock({{38, crown - 12}, {70, crown - 10}, {80, -20}, {74, 40}}, 17, Tip::Point, -1));
        addBoth(g.mid, lock({{45, -16}, {50, 8}, {47, 30}}, 5.5, Tip::Point, 1, true));
        g.front.pieces.push_back(cap(f, 8, -42, -8));
        g.front.pieces.push_back(lock({{-8, crown - 8}, {-26, crown + 6}, {-40, -36}, {-w + 2, -14}}, 16, Tip::Point, -1, true));
        for (double x : {12.0, 28.0})
            g.front.pieces.push_back(strand({{x * 0.5, -42}, {x, -56}, {x + 6, crown - 2}}, 2));
        g.front.pieces.push_back(accessory(sampleEllipse({36, crown - 12}, 10, 7.5, 28), acc));
        break;
    }
    case HairStyle::NaturalCurls: {
        HairPiece cloudPiece;
        cloudPiece.shape = cloud({0, -26}, w + 36, 80, 22, 0.07);
        // A different bump count and phase from the cloud above, and a shift down and right, keep
        // the shade's scallops from running parallel to the outline.
        cloudPiece.shade = cloud({6, -14}, w + 22, 62, 18, 0.06, 0.2);
        g.back.pieces.push_back(cloudPiece);
        for (int i = 0; i < 14; ++i) {
            double a = 2 * M_PI * i / 14 + 0.3;
            Point c{(w + 18) * std::cos(a) * 0.9, -26 + 60 * std::sin(a) * 0.9};
            g.back.pieces.push_back(strand({c + Point{-5, 2}, c + Point{0, -4}, c + Point{5, 1}}, 1.8));
        }
        // The height of each curl also sets its phase (0.4, 2.4 and 4.2), so the three in a row
        // are turned differently.
        for (Point c : {Point{w + 10, 4}, Point{w + 14, 24}, Point{w + 8, 42}})
            addBoth(g.mid, curl(c, 11.5, c.y * 0.1));
        g.front.pieces.push_back(cap(f, 16, -42, 4, false));
        for (int i = 0; i < 7; ++i) {
            // Seven curls from 205 to 335 degrees form the fringe, with radii alternating between
            // 11 and 12.5. They are the pieces of this front that shade the forehead; the cap
            // beneath them casts none.
            double a = (205 + 130.0 * i / 6) * M_PI / 180;
            Point c{(w - 2) * std::cos(a), -22 + 34 * std::sin(a)};
            HairPiece cp = curl(c, 11 + (i % 2) * 1.5, i * 0.7);
            cp.castsShadow = true;
            g.front.pieces.push_back(cp);
        }
        break;
    }
    case HairStyle::StraightLong: {
        g.back.pieces.push_back(mass(symmetric({{0, crown - 18}, {44, crown - 10}, {w + 14, -44}, {w + 16, -6},
                                                {w + 16, 60}, {w + 18, 140}, {w + 20, 230}, {w + 18, 282}, {w + 10, 294},
                                                {w + 2, 284}, {42, 296}, {32, 284}, {20, 292}, {0, 284}})));
        for (double x : {24.0, 40.0, 56.0})
            addBoth(g.back, strand({{x - 6, 40}, {x, 140}, {x + 2, 270}}, 2.2));
        addBoth(g.mid, lock({{40, -42}, {50, -6}, {54, 40}, {56, 120}, {58, 222}}, 18, Tip::Point, 1, true));
        addBoth(g.mid, lock({{46, -22}, {56, 30}, {60, 110}, {62, 192}}, 11));
        g.front.pieces.push_back(cap(f, 10, -44, 2));
        // Two locks from the same root at x = 0, with mirrored points and opposite shadeSide, make
        // a centre parting. The narrow lock after them lies over the right-hand one, so the two
        // sides do not look identical.
        g.front.pieces.push_back(lock({{0, crown - 12}, {18, crown - 2}, {34, -46}, {44, -22}, {w, 2}}, 20, Tip::Point, 1, true));
        g.front.pieces.push_back(lock({{0, crown - 12}, {-18, crown - 2}, {-34, -46}, {-44, -22}, {-w, 2}}, 20, Tip::Point, -1, true));
        g.front.pieces.push_back(lock({{2, crown - 10}, {14, crown + 2}, {22, -44}}, 9));
        break;
    }
    case HairStyle::HighBun: {
        g.back.pieces.push_back(mass(symmetric({{0, crown - 10}, {40, crown - 4}, {w + 10, -36}, {w + 11, -2},
                                                {w + 4, 22}, {38, 30}, {0, 28}})));
        HairPiece bun;
        // The bun's lower edge is near crown - 6 and this style's cap reaches up to crown - 16, so
        // they overlap by about ten units and no gap opens between bun and head. The strands must
        // follow the bun, or it would hide them.
        bun.shape = cloud({0, crown - 28}, 27, 22, 9, 0.05);
        bun.shade = sampleEllipse({4, crown - 23}, 20, 13, 28);
        bun.shine = arcBand({0, crown - 28}, 13, 18, 200, 290, 10, 2);
        g.back.pieces.push_back(bun);
        g.back.pieces.push_back(strand({{-17, crown - 31}, {-4, crown - 40}, {13, crown - 33}, {15, crown - 21}}, 2));
        g.back.pieces.push_back(strand({{-11, crown - 19}, {2, crown - 26}, {10, crown - 19}}, 1.8));
        addBoth(g.mid, lock({{40, -36}, {47, -6}, {45, 22}, {50, 44}}, 7, Tip::Point, 1, true));
        g.front.pieces.push_back(cap(f, 16, -44, -4));
        {
            std::vector<Point> arc;
            for (int i = 0; i <= 10; ++i) {
                double a = (198 + 144.0 * i / 10) * M_PI / 180;
                arc.push_back({(w + 9) * std::cos(a), -10 + (w + 9) * std::sin(a)});
            }
            std::vector<Cubic> spine = splineThrough(arc);
            Polygon band = ribbon(spine, [](double t) {
                // The hair band is 6 wide at its ends and 8 at the top. It is pushed before the
                // sweeping lock, so hair falls across it.
                double k = 0.75 + 0.25 * std::sin(M_PI * t);
                return RibbonWidths{4 * k, 4 * k};
            });
            g.front.pieces.push_back(accessory(band, acc));
        }
        g.front.pieces.push_back(lock({{-22, crown - 10}, {0, crown + 4}, {24, -46}, {42, -32}, {w + 4, -12}}, 20, Tip::Point, 1, true));
        break;
    }
    case HairStyle::Pixie: {
        g.back.pieces.push_back(mass(symmetric({{0, crown - 12}, {40, crown - 6}, {w + 8, -40}, {w + 8, -4},
                                                {w + 2, 16}, {36, 20}, {0, 18}})));
        addBoth(g.mid, lock({{44, -30}, {51, -6}, {49, 14}}, 11, Tip::Point, 1, true));
        addBoth(g.mid, lock({{48, -22}, {57, 0}, {57, 17}}, 8));
        g.front.pieces.push_back(cap(f, 10, -42, 0));
        // Two short locks that stand up, ending at crown - 28 and crown - 32, well above the cap's
        // top at crown - 10. They lie over no skin, so they cast no shadow.
        g.front.pieces.push_back(lock({{-8, crown - 8}, {-14, crown - 20}, {-22, crown - 28}}, 10));
        g.front.pieces.push_back(lock({{10, crown - 8}, {12, crown - 22}, {8, crown - 32}}, 10));
        g.front.pieces.push_back(lock({{-28, crown - 10}, {-10, crown + 2}, {10, -46}, {30, -34}, {44, -28}}, 16, Tip::Point, 1, true));
        g.front.pieces.push_back(lock({{-36, crown - 2}, {-30, -48}, {-22, -34}, {-14, -26}}, 12, Tip::Point, -1, true));
        g.front.pieces.push_back(lock({{-8, crown - 6}, {8, crown + 4}, {18, -44}, {22, -32}}, 12, Tip::Point, 1, true));
        g.front.pieces.push_back(lock({{-40, -56}, {-46, -36}, {-44, -20}}, 10, Tip::Point, -1, true));
        break;
    }
    case HairStyle::SideBraid: {
        g.back.pieces.push_back(mass(symmetric({{0, crown - 18}, {44, crown - 10}, {w + 14, -42}, {w + 14, -4},
                                                {w + 8, 26}, {40, 34}, {0, 30}})));
        braid(g.mid, {{40, -12}, {56, 28}, {62, 80}, {64, 140}, {66, 190}}, 20, 12);
        // The loose end starts at (65, 188), just above the last point of the braid, and the tie
        // pushed next covers the join. The left side gets a single thin lock, as all the length
        // hangs on the right.
        g.mid.pieces.push_back(lock({{65, 188}, {66, 206}, {71, 228}}, 16, Tip::Point));
        g.mid.pieces.push_back(accessory(sampleEllipse({65, 190}, 9, 5, 20), acc));
        g.mid.pieces.push_back(lock({{-44, -24}, {-50, 4}, {-46, 26}}, 9, Tip::Point, -1, true));
        g.front.pieces.push_back(cap(f, 12, -40, 4));
        g.front.pieces.push_back(lock({{20, crown - 10}, {0, crown + 2}, {-22, -42}, {-40, -22}, {-w, -2}}, 22, Tip::Point, -1, true));
        g.front.pieces.push_back(lock({{22, crown - 8}, {34, crown + 6}, {44, -36}, {w + 1, -18}}, 14, Tip::Point, 1, true));
        break;
    }
    case HairStyle::WavyBob: {
        g.back.pieces.push_back(mass(symmetric({{0, crown - 20}, {46, crown - 12}, {w + 18, -44}, {w + 22, -6},
                                                {w + 26, 30}, {w + 18, 52}, {w + 30, 66}, {w + 14, 72}, {w + 4, 62},
                                                {40, 64}, {0, 50}})));
        // Here the spine ends further out than it began, at x = 74, so the tip flicks away from
        // the neck.
        addBoth(g.mid, lock({{42, -34}, {54, -4}, {50, 24}, {60, 48}, {74, 62}}, 17, Tip::Point, 1, true));
        addBoth(g.mid, lock({{46, -18}, {60, 8}, {58, 34}, {68, 54}}, 11));
        g.front.pieces.push_back(cap(f, 14, -40, 6));
        g.front.pieces.push_back(lock({{-16, crown - 12}, {4, crown - 2}, {22, -50}, {30, -36}, {44, -26}, {w + 2, -8}}, 22, Tip::Point, 1, true));
        g.front.pieces.push_back(lock({{-18, crown - 10}, {-34, crown + 4}, {-44, -36}, {-w, -14}}, 16, Tip::Point, -1, true));
        g.front.pieces.push_back(lock({{-14, crown - 10}, {-4, crown + 2}, {6, -44}}, 10));
        break;
    }
    case HairStyle::StraightFringe: {
        g.back.pieces.push_back(mass(symmetric({{0, crown - 16}, {44, crown - 10}, {w + 14, -44}, {w + 16, 0},
                                                {w + 16, 80}, {w + 16, 170}, {w + 16, 250}, {w + 8, 262}, {w, 252},
                                                {40, 264}, {30, 252}, {18, 262}, {0, 252}})));
        for (double x : {26.0, 44.0, 58.0})
            addBoth(g.back, strand({{x - 4, 50}, {x, 150}, {x, 240}}, 2.2));
        addBoth(g.mid, lock({{48, -10}, {58, 40}, {60, 120}, {62, 212}}, 12));
        // Pushed after the long lock so that it lies on top: a shorter, blunt side piece ending at
        // y = 54.
        addBoth(g.mid, lock({{40, -32}, {46, 0}, {48, 30}, {48, 54}}, 14, Tip::Blunt, 1, true));
        g.front.pieces.push_back(cap(f, 10, -40, 2));
        {
            Polygon fringe{{-w - 1, -4}, {-w - 2, -40}, {-30, crown - 2}, {0, crown - 10}, {30, crown - 2}, {w + 2, -40},
                           {w + 1, -4}, {40, -16}, {30, -20}, {20, -18}, {10, -20}, {0, -18}, {-10, -20},
                           {-20, -18}, {-30, -20}, {-40, -16}};
            // The last nine shade points repeat the lower edge of the fringe above, from (40, -16)
            // to (-40, -16). Both lists must change together, or the shade would leave the edge or
            // spill past it.
            HairPiece p = mass(fringe, {{-w, -10}, {-40, -22}, {-20, -24}, {0, -24}, {20, -24}, {40, -22}, {w, -10},
                                        {40, -16}, {30, -20}, {20, -18}, {10, -20}, {0, -18}, {-10, -20},
                                        {-20, -18}, {-30, -20}, {-40, -16}});
            p.castsShadow = true;
            p.shine = arcBand({0, -6}, 42, 48, 212, 292, 12, 3);
            g.front.pieces.push_back(p);
            for (double x : {-30.0, -12.0, 8.0, 26.0})
                g.front.pieces.push_back(strand({{x * 0.8, crown + 4}, {x, -40}, {x + 1, -24}}, 1.6));
        }
        break;
    }
    }
    return g;
}

Drawing hairDrawing(const HairPart& part, const HairTones& tones, const FaceGeometry& face, Rgb skinShadow)
{
    Drawing d;
    // Cast shadows first, beneath every piece: the part's own pieces hide where they overlap.
    for (const HairPiece& p : part.pieces) {
        if (!p.castsShadow)
            continue;
        // Moves the flattened outline by 1.2 right and 3.6 down, then cuts it to the face, so no
        // shade falls beside the head: a point at (0, -18) goes to (1.2, -14.4). The hull must be
        // convex for this clip. A piece that misses the face leaves fewer than three points and is
        // skipped.
        Polygon shadow = clipToConvex(translated(flatten(smoothPath(p.shape), 4).front(), {1.2, 3.6}), face.hull);
        if (shadow.size() >= 3)
            d.fill(polygonPath(shadow), skinShadow);
    }
    for (const HairPiece& p : part.pieces) {
        switch (p.kind) {
        case HairPiece::Kind::Mass:
            d.outlined(smoothPath(p.shape, 0.9), tones.base, 1.5);
            // The bands go over the base colour, shade first and shine last, so the shine wins
            // where they meet. Pieces built without a band have an empty polygon, hence the size
            // checks.
            if (p.shade.size() >= 3)
                d.fill(smoothPath(p.shade, 0.9), tones.shadow);
            if (p.shine.size() >= 3)
                d.fill(smoothPath(p.shine, 0.6), tones.shine);
            break;
        case HairPiece::Kind::Strand:
            d.fill(smoothPath(p.shape, 0.8), tones.strand);
            break;
        case HairPiece::Kind::Accessory:
            d.outlined(smoothPath(p.shape, 0.9), p.accessoryColor, 1.5);
            break;
        }
    }
    return d;
}

} // namespace artgen
