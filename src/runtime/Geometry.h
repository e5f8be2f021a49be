/*
 * Value types for 2D points, axis-aligned boxes and affine transforms. Matrices are chained with
 * operator*; points then go through apply and boxes through mapRect, which boxes the result again.
 * Whether a Rect is empty is told by its flag, not its size, and union, intersection and mapping
 * test that flag before they use the edges.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <optional>

namespace runtime {

struct Point {
    double x = 0;
    double y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

// An axis-aligned rectangle. An empty rectangle has no area and does not grow a union.
struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    // A default Rect is empty, so it can start a union; fromEdges clears the flag even for a zero
    // width or height.
    bool empty = true;

    static Rect fromEdges(double left, double top, double right, double bottom)
    {
        return {left, top, right - left, bottom - top, false};
    }
    double right() const { return x + width; }
    double bottom() const { return y + height; }
    // All four edges count as inside, so a point on a border shared by two rectangles is in both.
    bool contains(Point p) const { return !empty && p.x >= x && p.x <= right() && p.y >= y && p.y <= bottom(); }
    Rect united(const Rect& o) const
    {
        if (empty)
            return o;
        if (o.empty)
            return *this;
        return fromEdges(std::min(x, o.x), std::min(y, o.y), std::max(right(), o.right()), std::max(bottom(), o.bottom()));
    }
    Rect intersected(const Rect& o) const
    {
        if (empty || o.empty)
            return {};
        double l = std::max(x, o.x), t = std::max(y, o.y), r = std::min(right(), o.right()), b = std::min(bottom(), o.bottom());
        // Rectangles that merely touch give an empty result: 0..10 and 10..20 make l = r = 10.
        if (r <= l || b <= t)
            return {};
        return fromEdges(l, t, r, b);
    }
    Rect inflated(double d) const { return empty ? *this : fromEdges(x - d, y - d, right() + d, bottom() + d); }
    friend bool operator==(const Rect&, const Rect&) = default;
};

// A 2D affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty (cairo's order).
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Matrix translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
    static Matrix scaling(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
    // With y pointing down a positive angle turns clockwise: 90 degrees takes (1, 0) to (0, 1).
    static Matrix rotationDegrees(double degrees)
    {
        double r = degrees * M_PI / 180.0;
        double cs = std::cos(r), sn = std::sin(r);
        return {cs, sn, -sn, cs, 0, 0};
    }
    Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // this * o: apply o first, then this.
    Matrix operator*(const Matrix& o) const
    {
        // Order matters: translation(10, 0) * scaling(2, 2) takes x = 1 to 12, the reverse order
        // to 22.
        return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
                a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    double determinant() const { return a * d - b * c; }
    // A transform that squashes everything to a line or a point has no inverse.
    std::optional<Matrix> inverted() const
    {
        double det = determinant();
        // A NaN determinant compares false with the threshold, so it needs the isfinite test.
        if (std::abs(det) < 1e-12 || !std::isfinite(det))
            return std::nullopt;
        double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        // The offset is negated and taken through the inverted linear part: scale 2 with tx 10
        // gives scale 0.5 with tx -5.
        return Matrix{ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }
    // Bounds of a transformed rectangle.
    Rect mapRect(const Rect& r) const
    {
        if (r.empty)
            return r;
        // Under rotation any corner can be the outermost, so all four are mapped.
        Point p[4] = {apply({r.x, r.y}), apply({r.right(), r.y}), apply({r.x, r.bottom()}), apply({r.right(), r.bottom()})};
        double l = p[0].x, t = p[0].y, rr = p[0].x, bb = p[0].y;
        for (auto& q : p) {
            l = std::min(l, q.x); t = std::min(t, q.y); rr = std::max(rr, q.x); bb = std::max(bb, q.y);
        }
        return Rect::fromEdges(l, t, rr, bb);
    }
    friend bool operator==(const Matrix&, const Matrix&) = default;
};

} // namespace runtime
