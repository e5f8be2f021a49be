/*
 * Turns a face shape and an eye shape into the measurements that the head's drawings are built on.
 * faceGeometry picks half an outline, mirrors it, measures it, and places nose and mouth from the
 * chin; eye scales one row of the shape table and builds the lids, opening and iris for one side.
 */
#include "artgen/FaceGeometry.h"

#include "artgen/PathBuilder.h"

#include <algorithm>

namespace artgen {

namespace {

struct EyeShapeNumbers {
    double width, height, tilt, upperArch, lowerArch, iris, crease, spacing;
};

// The arches are factors on the height. A positive tilt raises the outer corner and lowers the
// inner one by half its value each.
EyeShapeNumbers eyeNumbers(EyeShape s)
{
    switch (s) {
    case EyeShape::Round: return {25, 21, 0, 1.0, 0.75, 9.6, 5.2, 21};
    case EyeShape::Almond: return {28, 16, 3, 0.95, 0.55, 8.6, 4.6, 21.5};
    case EyeShape::Upturned: return {27, 17, 6.5, 0.95, 0.5, 8.8, 4.6, 21.5};
    case EyeShape::Downturned: return {26, 18.5, -4.5, 0.95, 0.7, 9.2, 4.8, 21};
    case EyeShape::Wide: return {29, 22, 1, 1.05, 0.72, 10.2, 5.4, 22.5};
    case EyeShape::Hooded: return {27, 15, 1.5, 0.85, 0.55, 8.8, 2.2, 21.5};
    }
    return {25, 20, 0, 1, 0.7, 9.5, 5, 21};
}

EyeGeometry eye(EyeShape shape, double side)
{
    EyeShapeNumbers n = eyeNumbers(shape);
    // Big expressive eyes: the table's sizes grown by an eighth, spaced a little wider.
    n.width *= 1.12;
    // Tilt, arches and crease stay at table size. A round eye becomes 28 wide and 23.52 high with
    // its centre 22.05 out, which leaves 16.1 units between the two eyes.
    n.height *= 1.12;
    n.iris *= 1.12;
    n.spacing *= 1.05;
    EyeGeometry e;
    e.side = side;
    e.centre = {side * n.spacing, 0};
    e.width = n.width;
    e.height = n.height;
    double cx = e.centre.x, cy = e.centre.y, w = n.width, h = n.height;
    Point inner{cx - side * w / 2, cy + n.tilt / 2 + h * 0.08};
    Point outer{cx + side * w / 2, cy - n.tilt / 2};
    double up = h * 0.82 * n.upperArch, down = h * 0.62 * n.lowerArch;
    e.upperLid = {inner, {inner.x + side * w * 0.12, cy - up}, {outer.x - side * w * 0.3, cy - up * 1.02}, outer};
    e.lowerLid = {outer, {outer.x - side * w * 0.18, cy + down}, {inner.x + side * w * 0.22, cy + down * 0.95}, inner};
    Polygon upper = sampleCubic(e.upperLid, 16);
    Polygon lower = sampleCubic(e.lowerLid, 16, false);
    // The last lower point is the inner corner, which already starts the upper lid. The hull taken
    // below gives the convex opening that openEye clips against.
    lower.pop_back();
    e.opening = upper;
    e.opening.insert(e.opening.end(), lower.begin(), lower.end());
    e.opening = convexHull(e.opening);
    e.irisRadius = n.iris;
    // The iris sits a little low and toward the nose: it reads as looking at the player.
    e.irisCentre = {cx - side * 0.6, cy + h * 0.06};
    e.creaseLift = n.crease;
    return e;
}

} // namespace

FaceGeometry faceGeometry(FaceShape face, EyeShape eyeShape)
{
    FaceGeometry g;
    // Right half of the outline from the crown to the chin; the left half mirrors it.
    std::vector<Point> half;
    switch (face) {
    case FaceShape::Round:
        half = {{0, -61}, {31, -56}, {47, -36}, {50, -8}, {49, 16}, {41, 36}, {23, 49}, {0, 52}};
        break;
    case FaceShape::Oval:
        half = {{0, -61}, {30, -56}, {46, -37}, {48, -10}, {46, 15}, {36, 37}, {18, 51}, {0, 54.5}};
        break;
    case FaceShape::Heart:
        half = {{0, -62}, {32, -57}, {48, -38}, {50, -12}, {46, 12}, {33, 35}, {15, 50}, {0, 56}};
        break;
    case FaceShape::SoftSquare:
        half = {{0, -60}, {31, -56}, {47, -37}, {48, -10}, {48, 17}, {43, 37}, {26, 50}, {0, 52.5}};
        break;
    case FaceShape::Long:
        half = {{0, -64}, {29, -59}, {45, -39}, {46, -11}, {44, 17}, {35, 41}, {17, 55}, {0, 59}};
        break;
    }
    g.outline = half;
    // Skipping both ends keeps crown and chin, which lie on the middle line, from appearing twice:
    // eight points become fourteen. Each list must therefore start and end at x = 0.
    for (auto it = half.rbegin() + 1; it != half.rend() - 1; ++it)
        g.outline.push_back({-it->x, it->y});
    g.crownY = half.front().y;
    g.chinY = half.back().y;
    g.halfWidth = 0;
    for (Point p : half)
        g.halfWidth = std::max(g.halfWidth, p.x);

    PathBuilder b;
    b.smooth(g.outline, true);
    g.hull = convexHull(flatten(b.path(), 8).front());

    g.eyes[0] = eye(eyeShape, -1);
    g.eyes[1] = eye(eyeShape, 1);
    double lowerFace = g.chinY;
    // For a round face the chin is at 52, so the nose lands at 18.72 and the mouth at 33.28; a
    // longer face moves both down.
    g.nose = {0, lowerFace * 0.36};
    g.mouth = {0, lowerFace * 0.64};
    g.mouthHalfWidth = face == FaceShape::Round || face == FaceShape::SoftSquare ? 11.5 : 10.5;
    return g;
}

} // namespace artgen
