/*
 * Provides the point, curve and polygon arithmetic for building outlines. Curves become polygons
 * by sampling at even parameter steps, and ribbons offset such samples along the curve normal.
 * Polygons are rings whose last point joins the first without being repeated, and the loops that
 * sample, clip, hull and reduce them rely on that. Orientation is measured by cross products; with
 * y pointing down, a positive area runs clockwise on screen. The functions keep no state and
 * return new values.
 */
#include "artgen/Polygon.h"

#include <algorithm>
#include <cmath>

namespace artgen {

using runtime::PathCommand;

Point lerp(Point a, Point b, double t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }
Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
Point operator*(Point a, double k) { return {a.x * k, a.y * k}; }
double length(Point v) { return std::hypot(v.x, v.y); }

Point normalised(Point v)
{
    double l = length(v);
    // A vector too short to have a direction becomes zero instead of dividing by almost nothing,
    // so a ribbon offset along it stays on the spine.
    return l < 1e-12 ? Point{0, 0} : Point{v.x / l, v.y / l};
}

Point perpendicular(Point v) { return {v.y, -v.x}; }

Point Cubic::at(double t) const
{
    double u = 1 - t;
    double a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
    return {a * p0.x + b * p1.x + c * p2.x + d * p3.x, a * p0.y + b * p1.y + c * p2.y + d * p3.y};
}

Point Cubic::tangent(double t) const
{
    double u = 1 - t;
    Point d = (p1 - p0) * (3 * u * u) + (p2 - p1) * (6 * u * t) + (p3 - p2) * (3 * t * t);
    // The derivative vanishes where control points coincide, for example at t = 0 when p1 equals
    // p0. The chord then stands in, so that ribbon still gets a usable normal.
    if (length(d) < 1e-9)
        d = p3 - p0;
    return d;
}

// Leaving out the start lets a caller append the samples to a polygon that already ends there
// without doubling the joint.
Polygon sampleCubic(const Cubic& c, int steps, bool includeStart)
{
    Polygon out;
    for (int i = includeStart ? 0 : 1; i <= steps; ++i)
        out.push_back(c.at(static_cast<double>(i) / steps));
    return out;
}

Polygon sampleEllipse(Point o, double rx, double ry, int steps)
{
    Polygon out;
    // Stops one step short of the full turn, since the point at 2 pi would repeat the first.
    for (int i = 0; i < steps; ++i) {
        double a = 2 * M_PI * i / steps;
        out.push_back({o.x + rx * std::cos(a), o.y + ry * std::sin(a)});
    }
    return out;
}

std::vector<Polygon> flatten(const runtime::Path& path, int steps)
{
    std::vector<Polygon> out;
    Point current;
    for (const PathCommand& c : path.commands) {
        switch (c.kind) {
        case PathCommand::Kind::MoveTo:
            out.push_back({c.p[0]});
            current = c.p[0];
            break;
        case PathCommand::Kind::LineTo:
            if (out.empty())
                out.push_back({current});
            out.back().push_back(c.p[0]);
            current = c.p[0];
            break;
        case PathCommand::Kind::QuadTo: {
            if (out.empty())
                out.push_back({current});
            // A quadratic equals the cubic whose controls lie two thirds of the way from each end
            // to its control point. From (0,0) through control (3,0) to (3,3), the cubic controls
            // are (2,0) and (3,1).
            Cubic cu{current, lerp(current, c.p[0], 2.0 / 3), lerp(c.p[1], c.p[0], 2.0 / 3), c.p[1]};
            Polygon s = sampleCubic(cu, steps, false);
            out.back().insert(out.back().end(), s.begin(), s.end());
            current = c.p[1];
            break;
        }
        case PathCommand::Kind::CubicTo: {
            if (out.empty())
                out.push_back({current});
            Polygon s = sampleCubic({current, c.p[0], c.p[1], c.p[2]}, steps, false);
            out.back().insert(out.back().end(), s.begin(), s.end());
            current = c.p[2];
            break;
        }
        case PathCommand::Kind::Close:
            // Closing adds no point, as the ring closes implicitly; it only moves the pen back to
            // the contour's start, as path rules require.
            if (!out.empty() && !out.back().empty())
                current = out.back().front();
            break;
        }
    }
    return out;
}

namespace {

double cross(Point o, Point a, Point b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Shoelace sum. The square (0,0), (1,0), (1,1), (0,1) gives +1, and the reverse order gives -1.
double signedArea(const Polygon& p)
{
    double a = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const Point& u = p[i];
        const Point& v = p[(i + 1) % p.size()];
        a += u.x * v.y - v.x * u.y;
    }
    return a / 2;
}

// Crossing of the infinite lines through a-b and c-d, solved by Cramer's rule. For (0,0)-(2,0) and
// (1,-1)-(1,1), det is 4 and the result is (1,0).
Point intersect(Point a, Point b, Point c, Point d)
{
    double a1 = b.y - a.y, b1 = a.x - b.x, c1 = a1 * a.x + b1 * a.y;
    double a2 = d.y - c.y, b2 = c.x - d.x, c2 = a2 * c.x + b2 * c.y;
    double det = a1 * b2 - a2 * b1;
    // Parallel lines have no single crossing, so the first point stands in for it.
    if (std::abs(det) < 1e-12)
        return a;
    return {(b2 * c1 - b1 * c2) / det, (a1 * c2 - a2 * c1) / det};
}

} // namespace

Polygon clipToConvex(const Polygon& subject, const Polygon& clipIn)
{
    if (subject.empty() || clipIn.size() < 3)
        return {};
    Polygon clip = clipIn;
    // The inside test below accepts the positive side of each edge, so a clip ring running the
    // other way must be reversed or its interior would be rejected.
    if (signedArea(clip) < 0)
        std::reverse(clip.begin(), clip.end());
    Polygon output = subject;
    // Each clip edge cuts what the previous edges left; once nothing is left, the remaining edges
    // are skipped.
    for (std::size_t i = 0; i < clip.size() && !output.empty(); ++i) {
        Point a = clip[i], b = clip[(i + 1) % clip.size()];
        Polygon input = output;
        output.clear();
        auto inside = [&](Point p) { return cross(a, b, p) >= 0; };
        for (std::size_t j = 0; j < input.size(); ++j) {
            Point cur = input[j], prev = input[(j + input.size() - 1) % input.size()];
            bool ci = inside(cur), pi = inside(prev);
            // Entering the inside adds the crossing and then the point, staying inside adds the
            // point, leaving adds the crossing alone, and staying outside adds nothing.
            if (ci) {
                if (!pi)
                    output.push_back(intersect(prev, cur, a, b));
                output.push_back(cur);
            } else if (pi) {
                output.push_back(intersect(prev, cur, a, b));
            }
        }
    }
    return output;
}

// Builds the hull as two monotone chains over the points sorted by x, then y. The result has
// positive orientation, which clipToConvex can use without reversing.
Polygon convexHull(Polygon pts)
{
    if (pts.size() < 3)
        return pts;
    std::sort(pts.begin(), pts.end(), [](Point a, Point b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    Polygon hull(2 * pts.size());
    std::size_t k = 0;
    for (std::size_t i = 0; i < pts.size(); ++i) {
        // Pops the last point while it makes no positive turn towards the new one. Testing with <=
        // also removes collinear points and duplicates.
        while (k >= 2 && cross(hull[k - 2], hull[k - 1], pts[i]) <= 0)
            --k;
        hull[k++] = pts[i];
    }
    // The way back starts at the second to last point, because the last already ends the first
    // chain. The bound t stops this pass from popping points of that chain.
    for (std::size_t i = pts.size() - 1, t = k + 1; i > 0; --i) {
        while (k >= t && cross(hull[k - 2], hull[k - 1], pts[i - 1]) <= 0)
            --k;
        hull[k++] = pts[i - 1];
    }
    // The second chain ends on the starting point again, so that repeat is cut off.
    hull.resize(k - 1);
    return hull;
}

Polygon translated(const Polygon& p, Point d)
{
    Polygon out;
    out.reserve(p.size());
    for (Point q : p)
        out.push_back(q + d);
    return out;
}

Polygon mirroredX(const Polygon& p)
{
    Polygon out;
    out.reserve(p.size());
    for (auto it = p.rbegin(); it != p.rend(); ++it)
        out.push_back({-it->x, it->y});
    return out;
}

// For a spine heading right the normal points up on screen, so the left width extends upwards and
// the right width downwards.
Polygon ribbon(const Cubic& spine, const std::function<RibbonWidths(double)>& widths, int steps)
{
    Polygon left, right;
    for (int i = 0; i <= steps; ++i) {
        double t = static_cast<double>(i) / steps;
        Point p = spine.at(t);
        Point n = normalised(perpendicular(spine.tangent(t)));
        RibbonWidths w = widths(t);
        left.push_back(p + n * w.left);
        right.push_back(p - n * w.right);
    }
    Polygon out = left;
    for (auto it = right.rbegin(); it != right.rend(); ++it)
        out.push_back(*it);
    // Where both widths are zero the two sides meet in the same point, and this merges such pairs
    // into one tip.
    return simplified(out, 0.05);
}

Polygon ribbon(const std::vector<Cubic>& spine, const std::function<RibbonWidths(double)>& widths, int steps)
{
    Polygon left, right;
    const int n = static_cast<int>(spine.size());
    for (int s = 0; s < n; ++s) {
        // Later segments skip their first sample, which is the end of the segment before.
        for (int i = s == 0 ? 0 : 1; i <= steps; ++i) {
            double local = static_cast<double>(i) / steps;
            // Every segment takes an equal share of t whatever its length: halfway along the
            // second of four, t is (1 + 0.5) / 4 = 0.375.
            double t = (s + local) / n;
            Point p = spine[static_cast<std::size_t>(s)].at(local);
            Point nrm = normalised(perpendicular(spine[static_cast<std::size_t>(s)].tangent(local)));
            RibbonWidths w = widths(t);
            left.push_back(p + nrm * w.left);
            right.push_back(p - nrm * w.right);
        }
    }
    Polygon out = left;
    for (auto it = right.rbegin(); it != right.rend(); ++it)
        out.push_back(*it);
    return simplified(out, 0.05);
}

std::vector<Cubic> splineThrough(const std::vector<Point>& pts)
{
    std::vector<Cubic> out;
    const std::size_t n = pts.size();
    if (n < 2)
        return out;
    // The spline needs a neighbour beyond each end, so the second point is mirrored through the
    // first, and likewise at the other end.
    auto at = [&](long i) -> Point {
        if (i < 0)
            return pts[0] * 2 - pts[1];
        if (i >= static_cast<long>(n))
            return pts[n - 1] * 2 - pts[n - 2];
        return pts[static_cast<std::size_t>(i)];
    };
    for (long i = 0; i + 1 < static_cast<long>(n); ++i) {
        Point p0 = at(i - 1), p1 = at(i), p2 = at(i + 1), p3 = at(i + 2);
        // The Catmull-Rom tangent is half the distance between the neighbours, and a Bezier
        // control lies a third of the tangent away, hence one sixth. For just (0,0) and (6,0) the
        // controls fall at 2 and 4, a straight line.
        out.push_back({p1, p1 + (p2 - p0) * (1.0 / 6), p2 - (p3 - p1) * (1.0 / 6), p2});
    }
    return out;
}

namespace {

double distanceToSegment(Point p, Point a, Point b)
{
    Point ab = b - a;
    double len2 = ab.x * ab.x + ab.y * ab.y;
    if (len2 < 1e-12)
        return length(p - a);
    // Clamping the projection measures to the nearer end when p lies beyond the segment, rather
    // than to the endless line.
    double t = std::clamp(((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / len2, 0.0, 1.0);
    return length(p - (a + ab * t));
}

// Marks in keep the points needed between first and last; the caller marks those two itself. The
// farthest point splits the run when it exceeds the tolerance, and otherwise the whole run
// collapses to its chord.
void douglasPeucker(const Polygon& p, std::size_t first, std::size_t last, double tolerance, std::vector<bool>& keep)
{
    if (last <= first + 1)
        return;
    double worst = -1;
    std::size_t index = first;
    for (std::size_t i = first + 1; i < last; ++i) {
        double d = distanceToSegment(p[i], p[first], p[last]);
        if (d > worst) {
            worst = d;
            index = i;
        }
    }
    if (worst > tolerance) {
        keep[index] = true;
        douglasPeucker(p, first, index, tolerance, keep);
        douglasPeucker(p, index, last, tolerance, keep);
    }
}

} // namespace

Polygon reduced(const Polygon& p, double tolerance)
{
    if (p.size() < 8)
        return p;
    // Split the ring at its point farthest from the first, so that both halves are open runs.
    std::size_t far = 0;
    double best = -1;
    for (std::size_t i = 1; i < p.size(); ++i)
        if (length(p[i] - p[0]) > best) {
            best = length(p[i] - p[0]);
            far = i;
        }
    Polygon ring = p;
    // Repeating the first point at the end lets the second half run from the far point back to the
    // start; the output loop leaves this copy out.
    ring.push_back(p[0]);
    std::vector<bool> keep(ring.size(), false);
    keep[0] = keep[far] = keep[ring.size() - 1] = true;
    douglasPeucker(ring, 0, far, tolerance, keep);
    douglasPeucker(ring, far, ring.size() - 1, tolerance, keep);
    Polygon out;
    for (std::size_t i = 0; i + 1 < ring.size(); ++i)
        if (keep[i])
            out.push_back(ring[i]);
    // A nearly flat outline can shrink to its two fixed points, which enclose no area, so the
    // input is returned instead.
    return out.size() >= 3 ? out : p;
}

Polygon simplified(const Polygon& p, double minDistance)
{
    Polygon out;
    // Distance is taken from the last point kept, not the last one seen: with a minimum of 1,
    // points at 0, 0.6 and 1.2 leave 0 and 1.2.
    for (Point q : p)
        if (out.empty() || length(q - out.back()) >= minDistance)
            out.push_back(q);
    // The ring closes from back to front, so tail points too near the first are dropped as well,
    // down to a single point at the least.
    while (out.size() > 1 && length(out.front() - out.back()) < minDistance)
        out.pop_back();
    return out;
}

} // namespace artgen
