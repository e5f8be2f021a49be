/*
 * Builds fills and collects painted paths in the order they are given, which is the order they are
 * drawn. The drawing helpers turn their arguments into a shape item and pass it to add, which
 * drops items without a path. They return the drawing itself, so calls can be chained.
 */
#include "artgen/Drawing.h"

namespace artgen {

using runtime::Fill;
using runtime::ShapeItem;

Fill solidFill(Rgb c, double alpha)
{
    Fill f;
    f.kind = Fill::Kind::Solid;
    f.color = withAlpha(c, alpha);
    return f;
}

namespace {

std::vector<runtime::GradientStop> toStops(const std::vector<Stop>& stops)
{
    // The stops keep their given order and are not sorted, so callers list them by rising ratio.
    std::vector<runtime::GradientStop> out;
    for (const Stop& s : stops)
        out.push_back({s.ratio, withAlpha(s.color, s.alpha)});
    return out;
}

} // namespace

Fill linearFill(runtime::Point from, runtime::Point to, const std::vector<Stop>& stops)
{
    Fill f;
    f.kind = Fill::Kind::Linear;
    f.from = from;
    f.to = to;
    f.stops = toStops(stops);
    return f;
}

Fill radialFill(runtime::Point centre, double radius, const std::vector<Stop>& stops)
{
    Fill f;
    f.kind = Fill::Kind::Radial;
    f.center = centre;
    // With the focus on the centre the rings are concentric.
    f.focal = centre;
    f.radius = radius;
    f.stops = toStops(stops);
    return f;
}

Drawing& Drawing::fill(runtime::Path path, Rgb color, double alpha) { return fill(std::move(path), solidFill(color, alpha)); }

Drawing& Drawing::fill(runtime::Path path, Fill f)
{
    ShapeItem item;
    item.path = std::move(path);
    item.fill = std::move(f);
    return add(std::move(item));
}

// The outline follows from the fill colour; use fillStroke when the two must be chosen separately.
Drawing& Drawing::outlined(runtime::Path path, Rgb color, double width)
{
    return fillStroke(std::move(path), solidFill(color), outlineTone(color), width);
}

Drawing& Drawing::fillStroke(runtime::Path path, Fill f, Rgb strokeColor, double width)
{
    ShapeItem item;
    item.path = std::move(path);
    item.fill = std::move(f);
    item.stroke.width = width;
    item.stroke.color = withAlpha(strokeColor);
    return add(std::move(item));
}

Drawing& Drawing::stroke(runtime::Path path, Rgb color, double width, double alpha)
{
    // The fill is left at the item's default.
    ShapeItem item;
    item.path = std::move(path);
    item.stroke.width = width;
    item.stroke.color = withAlpha(color, alpha);
    return add(std::move(item));
}

Drawing& Drawing::add(ShapeItem item)
{
    // An empty path is skipped silently, so callers need not test for one.
    if (!item.path.commands.empty())
        m_items.push_back(std::move(item));
    return *this;
}

Drawing& Drawing::append(const Drawing& other)
{
    // Copies the items on top of the present ones. They passed add in their own drawing, so they
    // are not tested again. Pass a different drawing: a vector cannot insert a range of itself.
    m_items.insert(m_items.end(), other.m_items.begin(), other.m_items.end());
    return *this;
}

} // namespace artgen
