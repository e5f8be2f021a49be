#pragma once

#include "runtime/Geometry.h"
#include "runtime/VectorGeometry.h"

#include <vector>

namespace artgen {

using runtime::Point;
using runtime::Rect;

// Builds a runtime::Path, mapping every point through a transform and rounding it to a tenth of a
// unit: finer steps are invisible even at the 3.2x face zoom and would only bloat the files.
class PathBuilder {
public:
    PathBuilder() = default;
    explicit PathBuilder(const runtime::Matrix& transform) : m_transform(transform) {}

    // Later points go through this transform (for drawing many copies into one path).
    void setTransform(const runtime::Matrix& transform) { m_transform = transform; }
    const runtime::Matrix& transform() const { return m_transform; }

    PathBuilder& moveTo(Point p);
    PathBuilder& lineTo(Point p);
    PathBuilder& quadTo(Point control, Point p);
    PathBuilder& cubicTo(Point c1, Point c2, Point p);
    PathBuilder& close();

    PathBuilder& ellipse(Point centre, double rx, double ry);
    PathBuilder& circle(Point centre, double r) { return ellipse(centre, r, r); }
    PathBuilder& rect(const Rect& r);
    PathBuilder& roundedRect(const Rect& r, double radius);
    PathBuilder& polygon(const std::vector<Point>& points);
    // A smooth curve through every point (Catmull-Rom turned into cubics); tension 1 is the
    // classic curve, smaller values round less.
    PathBuilder& smooth(const std::vector<Point>& points, bool closed, double tension = 1.0);
    PathBuilder& append(const runtime::Path& other); // through this builder's transform

    const runtime::Path& path() const { return m_path; }
    runtime::Path take() { return std::move(m_path); }

private:
    Point map(Point p) const;

    runtime::Matrix m_transform;
    runtime::Path m_path;
};

double roundToTenth(double v);

} // namespace artgen
