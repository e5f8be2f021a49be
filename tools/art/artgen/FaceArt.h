#pragma once

#include "artgen/Drawing.h"
#include "artgen/FaceGeometry.h"
#include "artgen/GirlColors.h"

namespace artgen {

enum class Expression {
    Calm,      // the everyday face: eyes open, a soft closed smile
    Delighted, // the line-up's chosen look: a wink and an open laugh
};

// The drawings of a girl's face, in head coordinates. Each is one shape of the face container;
// the make-up layers go between them.
class FaceArt {
public:
    FaceArt(const FaceGeometry& geometry, const GirlColors& colors) : m_g(geometry), m_c(colors) {}

    Drawing skin(bool freckles) const;      // ears, face, nose, blush, freckles
    Drawing eyes(Expression e) const;       // whites, irises, lashes, creases
    Drawing brows() const;
    Drawing mouth(Expression e) const;

    // Make-up layers, one shade each.
    Drawing eyeShadow(Rgb shade) const;
    Drawing eyeLiner(Rgb shade) const;
    Drawing cheekColour(Rgb shade) const;
    Drawing lipColour(Rgb shade) const;
    Drawing browColour(Rgb shade) const;
    Drawing sparkle(Rgb shade) const;

private:
    Drawing openEye(const EyeGeometry& e) const;
    Drawing winkingEye(const EyeGeometry& e) const;
    Polygon browPolygon(const EyeGeometry& e, double scale) const;
    Polygon upperLipPolygon() const;
    Polygon lowerLipPolygon() const;

    const FaceGeometry& m_g;
    const GirlColors& m_c;
};

runtime::Path smoothPath(const Polygon& p, double tension = 1.0);
runtime::Path polygonPath(const Polygon& p);

} // namespace artgen
