/*
 * Records drawing calls as path commands, with points already transformed and rounded when stored.
 * The shape methods are built from the five basic commands, so they all pass through map, and
 * changing the transform affects only what is added afterwards. Calls return the builder for
 * chaining, and sub-paths pile up in one path until take moves it out.
 */
#include "artgen/PathBuilder.h"

#include <cmath>

namespace artgen {

using runtime::PathCommand;

double roundToTenth(double v)
{
    double r = std::round(v * 10.0) / 10.0;
    // A value such as -0.04 rounds to negative zero, which compares equal to 0 and is replaced by
    // the plain one.
    return r == 0 ? 0.0 : r; // no "-0" in the files
}

Point PathBuilder::map(Point p) const
{
    Point q = m_transform.apply(p);
    // Rounding comes after the transform, so the step is a tenth of an output unit however much
    // the shape is scaled.
    return {roundToTenth(q.x), roundToTenth(q.y)};
}

PathBuilder& PathBuilder::moveTo(Point p)
{
    PathCommand c;
    c.kind = PathCommand::Kind::MoveTo;
    c.p[0] = map(p);
    m_path.commands.push_back(c);
    return *this;
}

PathBuilder& PathBuilder::lineTo(Point p)
{
    PathCommand c;
    c.kind = PathCommand::Kind::LineTo;
    c.p[0] = map(p);
    m_path.commands.push_back(c);
    return *this;
}

PathBuilder& PathBuilder::quadTo(Point control, Point p)
{
    PathCommand c;
    c.kind = PathCommand::Kind::QuadTo;
    c.p[0] = map(control);
    c.p[1] = map(p);
    m_path.commands.push_back(c);
    return *this;
}

PathBuilder& PathBuilder::cubicTo(Point c1, Point c2, Point p)
{
    PathCommand c;
    c.kind = PathCommand::Kind::CubicTo;
    c.p[0] = map(c1);
    c.p[1] = map(c2);
    c.p[2] = map(p);
    m_path.commands.push_back(c);
    return *this;
}

PathBuilder& PathBuilder::close()
{
    PathCommand c;
    c.kind = PathCommand::Kind::Close;
    m_path.commands.push_back(c);
    return *this;
}

PathBuilder& PathBuilder::ellipse(Point o, double rx, double ry)
{
    // Handle length, as a share of the radius, with which one cubic closely follows a quarter
    // circle. Four such quarters start and end at the rightmost point.
    const double k = 0.5522847498;
    moveTo({o.x + rx, o.y});
    cubicTo({o.x + rx, o.y + ry * k}, {o.x + rx * k, o.y + ry}, {o.x, o.y + ry});
    cubicTo({o.x - rx * k, o.y + ry}, {o.x - rx, o.y + ry * k}, {o.x - rx, o.y});
    cubicTo({o.x - rx, o.y - ry * k}, {o.x - rx * k, o.y - ry}, {o.x, o.y - ry});
    cubicTo({o.x + rx * k, o.y - ry}, {o.x + rx, o.y - ry * k}, {o.x + rx, o.y});
    return close();
}

PathBuilder& PathBuilder::rect(const Rect& r)
{
    moveTo({r.x, r.y});
    lineTo({r.right(), r.y});
    lineTo({r.right(), r.bottom()});
    lineTo({r.x, r.bottom()});
    return close();
}

PathBuilder& PathBuilder::roundedRect(const Rect& r, double radius)
{
    // Limits the radius to half the shorter side so that opposite corners can't overlap: a 40 by
    // 20 rectangle with radius 15 gets 10, and its short ends become half circles.
    double rr = std::min(radius, std::min(r.width, r.height) / 2);
    if (rr <= 0)
        return rect(r);
    const double k = 0.5522847498 * rr;
    double l = r.x, t = r.y, rt = r.right(), b = r.bottom();
    moveTo({l + rr, t});
    lineTo({rt - rr, t});
    cubicTo({rt - rr + k, t}, {rt, t + rr - k}, {rt, t + rr});
    lineTo({rt, b - rr});
    cubicTo({rt, b - rr + k}, {rt - rr + k, b}, {rt - rr, b});
    lineTo({l + rr, b});
    cubicTo({l + rr - k, b}, {l, b - rr + k}, {l, b - rr});
    lineTo({l, t + rr});
    cubicTo({l, t + rr - k}, {l + rr - k, t}, {l + rr, t});
    return close();
}

PathBuilder& PathBuilder::polygon(const std::vector<Point>& points)
{
    if (points.empty())
        return *this;
    moveTo(points[0]);
    for (std::size_t i = 1; i < points.size(); ++i)
        lineTo(points[i]);
    return close();
}

PathBuilder& PathBuilder::smooth(const std::vector<Point>& pts, bool closed, double tension)
{
    const std::size_t n = pts.size();
    // A single point or an empty list adds nothing, not even a move, and two points give a
    // straight line.
    if (n < 2)
        return *this;
    if (n == 2) {
        moveTo(pts[0]);
        lineTo(pts[1]);
        return closed ? close() : *this;
    }
    auto at = [&](long i) -> Point {
        // The remainder of a negative number is negative in C++, hence the added n: with five
        // points, index -1 becomes 4, the last point.
        if (closed)
            return pts[static_cast<std::size_t>(((i % static_cast<long>(n)) + static_cast<long>(n)) % static_cast<long>(n))];
        // An open curve has no neighbour beyond its ends, so one is mirrored: points at 0 and 10
        // give -10. The curve then leaves the end point along its first segment.
        if (i < 0)
            return {2 * pts[0].x - pts[1].x, 2 * pts[0].y - pts[1].y};
        if (i >= static_cast<long>(n))
            return {2 * pts[n - 1].x - pts[n - 2].x, 2 * pts[n - 1].y - pts[n - 2].y};
        return pts[static_cast<std::size_t>(i)];
    };
    // A handle is the vector between a point's two neighbours times this factor. Tension changes
    // only the handles, so the curve meets the given points at any value, and 0 gives straight
    // edges.
    const double f = tension / 6.0;
    moveTo(pts[0]);
    // A closed curve has one segment more, from the last point back to the first.
    long segments = closed ? static_cast<long>(n) : static_cast<long>(n) - 1;
    for (long i = 0; i < segments; ++i) {
        Point p0 = at(i - 1), p1 = at(i), p2 = at(i + 1), p3 = at(i + 2);
        Point c1{p1.x + (p2.x - p0.x) * f, p1.y + (p2.y - p0.y) * f};
        Point c2{p2.x - (p3.x - p1.x) * f, p2.y - (p3.y - p1.y) * f};
        cubicTo(c1, c2, p2);
    }
    return closed ? close() : *this;
}

// Points of other are taken as local coordinates, so a path that another builder has already
// placed is transformed and rounded again. Don't pass this builder's own path, because the loop
// would walk a list that is growing.
PathBuilder& PathBuilder::append(const runtime::Path& other)
{
    for (const PathCommand& c : other.commands) {
        switch (c.kind) {
        case PathCommand::Kind::MoveTo: moveTo(c.p[0]); break;
        case PathCommand::Kind::LineTo: lineTo(c.p[0]); break;
        case PathCommand::Kind::QuadTo: quadTo(c.p[0], c.p[1]); break;
        case PathCommand::Kind::CubicTo: cubicTo(c.p[0], c.p[1], c.p[2]); break;
        case PathCommand::Kind::Close: close(); break;
        }
    }
    return *this;
}

} // namespace artgen
