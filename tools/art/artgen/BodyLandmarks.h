#pragma once

#include "artgen/Polygon.h"

namespace artgen {

// Where the figure's body edges run, in head coordinates (origin between the eyes, y down), for
// fitting garments to her. Each function gives the x of an edge of the body's right half at a
// height y; the left half mirrors it. Between the table's rows the edge runs straight.
namespace body {

double torsoSide(double y);  // shoulder tip (y 100) to the hips and crotch (y 266)
double armOuter(double y);   // shoulder (y 94) to wrist (y 262)
double armInner(double y);   // armpit (y 126) to wrist (y 264)
double legOuter(double y);   // hip (y 230) to ankle (y 462)
double legInner(double y);   // crotch (y 270) to ankle (y 458)

inline constexpr double kWaistY = 186;
inline constexpr double kWristY = 258;
inline constexpr double kAnkleY = 458;

// The right hand, as the body draws it.
Polygon rightHand();
// The forearm and hand of the right arm from fromY down: the part that hangs beside her hips,
// which wide skirts and long tops pass behind.
Polygon rightForearm(double fromY);

} // namespace body

// Right half to a whole symmetric outline: the points mirrored without the first and last, which
// lie on the middle line.
Polygon symmetricOutline(const Polygon& rightHalf);
// The same outline drawn on the left side of the figure and back, for paired pieces (sleeves, legs).
Polygon mirroredPiece(const Polygon& right);

} // namespace artgen
