#pragma once

#include "artgen/GirlParams.h"
#include "artgen/Polygon.h"

namespace artgen {

// One eye, in head coordinates (origin between the eyes on the eye line, y down).
struct EyeGeometry {
    double side = 1; // +1 the eye on the viewer's right, -1 on the left
    Point centre;
    double width = 0, height = 0;
    Cubic upperLid; // inner corner to outer corner
    Cubic lowerLid; // outer corner back to inner corner
    Polygon opening; // convex: the white of the eye
    Point irisCentre;
    double irisRadius = 0;
    double creaseLift = 0; // how far above the lid the crease runs
    Point inner() const { return upperLid.p0; }
    Point outer() const { return upperLid.p3; }
};

// The face of one girl: its outline and where each feature sits. A head is about 100 units wide
// and 115 high at figure scale; every drawing of her head is made from this.
struct FaceGeometry {
    Polygon outline;  // points of the smooth outline, clockwise from the crown
    Polygon hull;     // convex hull of the sampled outline, for clipping cast shadows
    EyeGeometry eyes[2];
    Point mouth;
    double mouthHalfWidth = 10;
    Point nose;
    double crownY = -60, chinY = 53, halfWidth = 48;
};

FaceGeometry faceGeometry(FaceShape face, EyeShape eye);

} // namespace artgen
