#pragma once

#include "artgen/Drawing.h"
#include "artgen/FaceGeometry.h"
#include "artgen/GirlColors.h"

namespace artgen {

// The girl from the neck down in head coordinates, standing, arms relaxed, in her starting
// outfit (a camisole, shorts and flats in her palette) that every garment later covers.
class BodyArt {
public:
    BodyArt(const FaceGeometry& face, const GirlColors& colors) : m_f(face), m_c(colors) {}

    // Skin (legs, torso, neck, arms, hands) and the starting outfit drawn over it. A bust leaves
    // out the legs and shoes, for pictures that show her from the hips up.
    Drawing body(bool legs = true) const;
    Drawing startingOutfit(bool shoes = true) const;

    static constexpr double kFeetY = 482; // lowest point of the shoes, below the eye line

private:
    const FaceGeometry& m_f;
    const GirlColors& m_c;
};

} // namespace artgen
