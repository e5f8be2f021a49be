#pragma once

#include "artgen/Colors.h"
#include "runtime/VectorGeometry.h"

#include <utility>
#include <vector>

namespace artgen {

using runtime::Point;
using runtime::Rect;

runtime::Fill solidFill(Rgb c, double alpha = 1.0);
// Gradient stops as (ratio 0..255, colour, opacity).
struct Stop {
    double ratio;
    Rgb color;
    double alpha = 1.0;
};
runtime::Fill linearFill(runtime::Point from, runtime::Point to, const std::vector<Stop>& stops);
runtime::Fill radialFill(runtime::Point centre, double radius, const std::vector<Stop>& stops);

// The items of one shape, back to front.
class Drawing {
public:
    Drawing& fill(runtime::Path path, Rgb color, double alpha = 1.0);
    Drawing& fill(runtime::Path path, runtime::Fill fill);
    // Fill plus an outline in the darker shade of the fill, the house style for every cel area.
    Drawing& outlined(runtime::Path path, Rgb color, double width = 1.6);
    Drawing& fillStroke(runtime::Path path, runtime::Fill fill, Rgb stroke, double width);
    Drawing& stroke(runtime::Path path, Rgb color, double width, double alpha = 1.0);
    Drawing& add(runtime::ShapeItem item);
    Drawing& append(const Drawing& other);

    const std::vector<runtime::ShapeItem>& items() const { return m_items; }
    bool empty() const { return m_items.empty(); }

private:
    std::vector<runtime::ShapeItem> m_items;
};

} // namespace artgen
