/*
 * Builds fills, shapes and containers in one expression, so that a test can write its whole scene
 * as nested calls. The fill builders return plain values, which rect and ellipse turn into shared
 * shapes; container takes those, or other containers, as children.
 */
#pragma once

#include "runtime/Container.h"
#include "runtime/Shape.h"
#include "runtime/VectorGeometry.h"

#include <memory>
#include <vector>

namespace rendertest {

// Small builders for the shapes the render tests are made of.

inline runtime::Fill solid(std::uint8_t r, std::uint8_t g, std::uint8_t b, double alpha = 1)
{
    runtime::Fill f;
    f.kind = runtime::Fill::Kind::Solid;
    f.color = {r, g, b, alpha};
    return f;
}

inline runtime::Fill linear(runtime::Point from, runtime::Point to, std::vector<runtime::GradientStop> stops)
{
    runtime::Fill f;
    f.kind = runtime::Fill::Kind::Linear;
    f.from = from;
    f.to = to;
    f.stops = std::move(stops);
    return f;
}

inline runtime::Fill radial(runtime::Point center, double radius, std::vector<runtime::GradientStop> stops)
{
    runtime::Fill f;
    f.kind = runtime::Fill::Kind::Radial;
    f.center = center;
    // With the focal point on the centre the gradient spreads evenly in all directions.
    f.focal = center;
    f.radius = radius;
    f.stops = std::move(stops);
    return f;
}

inline std::shared_ptr<runtime::Shape> rect(double x, double y, double w, double h, runtime::Fill fill)
{
    // The geometry wants edges, not a size: x 38 and width 44 become the edges 38 and 82.
    return runtime::Shape::create(runtime::VectorGeometry::rectangle(runtime::Rect::fromEdges(x, y, x + w, y + h), fill));
}

inline std::shared_ptr<runtime::Shape> ellipse(double x, double y, double w, double h, runtime::Fill fill)
{
    return runtime::Shape::create(runtime::VectorGeometry::ellipse(runtime::Rect::fromEdges(x, y, x + w, y + h), fill));
}

inline std::shared_ptr<runtime::Container> container(std::vector<runtime::DisplayObjectPtr> children)
{
    auto c = runtime::Container::create();
    // List order becomes child order, so later entries lie above earlier ones.
    for (auto& child : children)
        c->addChild(child);
    return c;
}

} // namespace rendertest
