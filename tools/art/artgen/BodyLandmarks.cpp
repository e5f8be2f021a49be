/*
 * Tables of edge points give the body's right half as x against height, and one straight-line
 * lookup reads them. The arm tables are sampled again for the forearm outline, so changing them
 * also moves that outline, while the hand's points stay fixed. Two helpers turn right-side shapes
 * into whole or mirrored ones.
 */
#include "artgen/BodyLandmarks.h"

#include <algorithm>
#include <vector>

namespace artgen {

namespace body {

namespace {

// Rows (y, x) of an edge, top to bottom, taken from the body's own outlines.
double interpolate(const std::vector<Point>& rows, double y)
{
    // Heights outside the table keep the x of the nearest end row.
    if (y <= rows.front().y)
        return rows.front().x;
    for (std::size_t i = 1; i < rows.size(); ++i)
        if (y <= rows[i].y) {
            // y is already known to lie below a, so the divisor is positive. torsoSide(111) is
            // halfway between 61 at 104 and 57 at 118, which gives 59.
            const Point& a = rows[i - 1];
            const Point& b = rows[i];
            return a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y);
        }
    return rows.back().x;
}

} // namespace

double torsoSide(double y)
{
    static const std::vector<Point> rows{{61, 104}, {57, 118}, {50, 132}, {48, 150}, {44, 168}, {36, 186},
                                         {38, 208}, {48, 232}, {52, 250}, {44, 266}};
    return interpolate(rows, y);
}

double armOuter(double y)
{
    static const std::vector<Point> rows{{56, 96}, {64, 104}, {71, 136}, {76, 180}, {83, 222}, {90, 260}};
    return interpolate(rows, y);
}

double armInner(double y)
{
    static const std::vector<Point> rows{{48, 126}, {55, 148}, {63, 186}, {71, 224}, {80, 264}};
    return interpolate(rows, y);
}

double legOuter(double y)
{
    static const std::vector<Point> rows{{51, 234}, {50, 288}, {42, 346}, {41, 388}, {34, 428}, {25, 458}};
    return interpolate(rows, y);
}

double legInner(double y)
{
    static const std::vector<Point> rows{{3, 270}, {6, 316}, {9, 362}, {8, 404}, {11, 455}};
    return interpolate(rows, y);
}

Polygon rightHand()
{
    return {{79, 256}, {91, 256}, {97, 272}, {96, 289}, {90, 297}, {83, 292}, {78, 276}};
}

Polygon rightForearm(double fromY)
{
    // Runs down the outer edge, round the hand and back up the inner edge.
    Polygon out;
    for (double y = fromY; y < 256; y += 12)
        out.push_back({armOuter(y), y});
    for (Point p : Polygon{{91, 256}, {97, 272}, {96, 289}, {90, 297}, {83, 292}, {78, 276}})
        out.push_back(p);
    for (double y = 262; y > fromY; y -= 12)
        out.push_back({armInner(y), y});
    // The climb in steps of 12 stops short of fromY, so the exact top is added to close the shape
    // level.
    out.push_back({armInner(fromY), fromY});
    return out;
}

} // namespace body

Polygon symmetricOutline(const Polygon& rightHalf)
{
    Polygon out = rightHalf;
    // Needs at least two points. Going backwards keeps one direction round the outline; five
    // points become eight.
    for (auto it = rightHalf.rbegin() + 1; it != rightHalf.rend() - 1; ++it)
        out.push_back({-it->x, it->y});
    return out;
}

Polygon mirroredPiece(const Polygon& right) { return mirroredX(right); }

} // namespace artgen
