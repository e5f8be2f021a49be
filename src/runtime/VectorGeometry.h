#pragma once

#include "runtime/Color.h"
#include "runtime/Geometry.h"

#include <memory>
#include <string>
#include <vector>

namespace runtime {

// One command of a path, in the shape's own units.
struct PathCommand {
    enum class Kind { MoveTo, LineTo, QuadTo, CubicTo, Close };
    Kind kind = Kind::MoveTo;
    Point p[3]; // MoveTo/LineTo use p[0]; QuadTo p[0] control, p[1] end; CubicTo p[0], p[1] controls, p[2] end
};

struct Path {
    std::vector<PathCommand> commands;
    Rect controlBounds() const; // bounds of every point, a cheap superset of the drawn area
    bool contains(Point p, bool evenOdd) const; // geometric hit test of the filled area
};

// Gradient stops sit on a 0..255 ratio axis, as the editor gives them.
struct GradientStop {
    double ratio = 0; // 0..255
    Rgba color;
};

struct Fill {
    enum class Kind { None, Solid, Linear, Radial };
    Kind kind = Kind::None;
    Rgba color;                       // Solid
    std::vector<GradientStop> stops;  // Linear, Radial
    Point from, to;                   // Linear: the points of ratio 0 and ratio 255
    Point center;                     // Radial: centre, radius of ratio 255, focal point
    double radius = 0;
    Point focal;
};

struct Stroke {
    double width = 0; // 0 means no stroke
    Rgba color;
};

// One filled and/or stroked path.
struct ShapeItem {
    Path path;
    Fill fill;
    Stroke stroke;
    bool evenOdd = false;
};

// Immutable vector drawing shared by every Shape made from it. Bounds include half the stroke
// width outside the path, so a 1-unit outline of a W x H rectangle measures W+1 by H+1.
class VectorGeometry {
public:
    explicit VectorGeometry(std::vector<ShapeItem> items);

    const std::vector<ShapeItem>& items() const { return m_items; }
    const Rect& bounds() const { return m_bounds; }
    bool hitTest(Point local) const; // by geometry: a fully transparent fill is still hit

    // Builders for shapes made in code.
    static std::shared_ptr<const VectorGeometry> rectangle(Rect r, Fill fill, Stroke stroke = {});
    static std::shared_ptr<const VectorGeometry> roundedRectangle(Rect r, double radius, Fill fill, Stroke stroke = {});
    static std::shared_ptr<const VectorGeometry> ellipse(Rect r, Fill fill, Stroke stroke = {});

private:
    std::vector<ShapeItem> m_items;
    std::vector<Rect> m_itemBounds; // each item's drawn area, to skip items far from a hit test
    Rect m_bounds;
};

// Parses SVG path data (M L H V C S Q T Z, absolute and relative; arcs A are converted to cubics).
// Returns nullopt and sets error on malformed data.
std::optional<Path> parseSvgPath(const std::string& data, std::string* error);

} // namespace runtime
