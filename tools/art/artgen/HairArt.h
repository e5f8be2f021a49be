#pragma once

#include "artgen/Drawing.h"
#include "artgen/FaceGeometry.h"
#include "artgen/GirlColors.h"
#include "artgen/GirlParams.h"

#include <optional>
#include <vector>

namespace artgen {

// One piece of a hair part: a mass or a lock, with its inner shade and shine bands (inside the
// piece by construction), a thin strand line, or an accessory in a colour of its own.
struct HairPiece {
    enum class Kind { Mass, Strand, Accessory };
    Kind kind = Kind::Mass;
    Polygon shape;
    Polygon shade;
    Polygon shine;
    bool castsShadow = false; // throws a shade on the skin beneath (fringes, face-framing locks)
    Rgb accessoryColor;
};

struct HairPart {
    std::vector<HairPiece> pieces;
};

// A hair style in its three parts, in head coordinates: `back` behind the head and body, `mid`
// beside the face over the shoulders, `front` over the forehead. Any front goes with any back.
struct HairGeometry {
    HairPart back, mid, front;
};

HairGeometry hairGeometry(HairStyle style, const FaceGeometry& face, Rgb accessory);

// The drawing of one part in one colour; shadows cast on the face are clipped to its outline.
Drawing hairDrawing(const HairPart& part, const HairTones& tones, const FaceGeometry& face, Rgb skinShadow);

} // namespace artgen
