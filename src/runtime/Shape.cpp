/*
 * Holds a shared geometry and answers bounds and hit questions from it: setting the same pointer
 * again reports no change, and a shape without geometry has default bounds and is never hit.
 */
#include "runtime/Shape.h"

namespace runtime {

std::shared_ptr<Shape> Shape::create(std::shared_ptr<const VectorGeometry> geometry)
{
    return std::shared_ptr<Shape>(new Shape(std::move(geometry)));
}

Shape::Shape(std::shared_ptr<const VectorGeometry> geometry) : m_geometry(std::move(geometry)) {}

void Shape::setGeometry(std::shared_ptr<const VectorGeometry> geometry)
{
    if (geometry == m_geometry)
        return;
    m_geometry = std::move(geometry);
    markChanged();
}

Rect Shape::localBounds() const { return m_geometry ? m_geometry->bounds() : Rect{}; }

bool Shape::hitTestLocal(Point local) const { return m_geometry && m_geometry->hitTest(local); }

} // namespace runtime
