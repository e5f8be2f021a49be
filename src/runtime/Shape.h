#pragma once

#include "runtime/DisplayObject.h"
#include "runtime/VectorGeometry.h"

namespace runtime {

// A plain vector drawing; its geometry is shared and immutable. A drawing is never the target of
// a pointer event: a hit on it goes to its container.
class Shape : public DisplayObject {
public:
    static std::shared_ptr<Shape> create(std::shared_ptr<const VectorGeometry> geometry);
    ObjectKind kind() const override { return ObjectKind::Shape; }

    const std::shared_ptr<const VectorGeometry>& geometry() const { return m_geometry; }
    void setGeometry(std::shared_ptr<const VectorGeometry> geometry);

    Rect localBounds() const override;
    bool hitTestLocal(Point local) const override;

protected:
    explicit Shape(std::shared_ptr<const VectorGeometry> geometry);

private:
    std::shared_ptr<const VectorGeometry> m_geometry;
};

using ShapePtr = std::shared_ptr<Shape>;

} // namespace runtime
