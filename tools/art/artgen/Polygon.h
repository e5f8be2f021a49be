#pragma once

#include "runtime/Geometry.h"
#include "runtime/VectorGeometry.h"

#include <functional>
#include <vector>

namespace artgen {

using runtime::Point;
using Polygon = std::vector<Point>;

// A cubic Bezier segment, the building block of spines and outlines.
struct Cubic {
    Point p0, p1, p2, p3;
    Point at(double t) const;
    Point tangent(double t) const; // not normalised
};

Point lerp(Point a, Point b, double t);
Point operator+(Point a, Point b);
Point operator-(Point a, Point b);
Point operator*(Point a, double k);
double length(Point v);
Point normalised(Point v);
Point perpendicular(Point v); // rotated 90 degrees counter-clockwise on screen (y down)

// Samples of a path's filled outline, one polygon per contour.
std::vector<Polygon> flatten(const runtime::Path& path, int stepsPerCurve = 12);
Polygon sampleCubic(const Cubic& c, int steps, bool includeStart = true);
Polygon sampleEllipse(Point centre, double rx, double ry, int steps = 48);

// The part of subject inside a convex clip polygon (Sutherland-Hodgman). The subject may be
// concave; the result is one polygon, possibly with zero-width bridges, fine for filling.
Polygon clipToConvex(const Polygon& subject, const Polygon& convexClip);
Polygon convexHull(Polygon points);
Polygon translated(const Polygon& p, Point d);
Polygon mirroredX(const Polygon& p); // x -> -x, order reversed to keep the winding

// A ribbon along a spine: the half-widths on each side at t in 0..1 come from widths(t). The
// polygon runs along the left side and back along the right side; a side of width 0 at an end
// makes a point there.
struct RibbonWidths {
    double left = 0;
    double right = 0;
};
Polygon ribbon(const Cubic& spine, const std::function<RibbonWidths(double)>& widths, int steps = 14);
// The same along a spline of several segments; t runs 0..1 over the whole spline.
Polygon ribbon(const std::vector<Cubic>& spine, const std::function<RibbonWidths(double)>& widths,
               int stepsPerSegment = 8);
// An open Catmull-Rom spline through the points, as cubic segments.
std::vector<Cubic> splineThrough(const std::vector<Point>& points);

// Douglas-Peucker on a closed outline: drops points that lie within tolerance of the line
// through their neighbours. Smooth curves through what is left stay within about the tolerance.
Polygon reduced(const Polygon& closedOutline, double tolerance);

// Drops points closer than minDistance to their predecessor (keeps the outline smooth through
// PathBuilder::smooth).
Polygon simplified(const Polygon& p, double minDistance);

} // namespace artgen
