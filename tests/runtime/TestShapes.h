#pragma once

#include "runtime/Container.h"
#include "runtime/Shape.h"

#include <memory>
#include <string>

namespace testing_shapes {

// A filled rectangle shape from (x, y), the usual test fixture for geometry and hits.
inline std::shared_ptr<runtime::Shape> box(double w, double h, double x = 0, double y = 0, double stroke = 0, std::string name = {})
{
    runtime::Fill fill;
    fill.kind = runtime::Fill::Kind::Solid;
    auto s = runtime::Shape::create(runtime::VectorGeometry::rectangle(runtime::Rect::fromEdges(x, y, x + w, y + h), fill,
                                                                        runtime::Stroke{stroke, {}}));
    s->setName(std::move(name));
    return s;
}

inline std::shared_ptr<runtime::Container> container(std::string name)
{
    auto c = runtime::Container::create();
    c->setName(std::move(name));
    return c;
}

} // namespace testing_shapes
