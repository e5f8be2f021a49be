#pragma once

#include "artgen/GirlParams.h"

#include <vector>

namespace artgen {

// The tones of one hair colour: the two cel tones, the outline and the shine.
struct HairTones {
    Rgb base, shadow, outline, shine, strand;
};
HairTones hairTones(Rgb base);

// Every colour of a girl's figure, derived once from her parameters.
struct GirlColors {
    Rgb skin, skinShadow, skinOutline, skinLine;
    Rgb lip, lipShadow, lipOutline, lipShine;
    Rgb blush, freckle;
    Rgb iris, irisShade, irisRim, irisLight, pupil;
    Rgb eyeWhite, eyeWhiteShade;
    Rgb lash, brow;
    std::vector<Rgb> hairColors; // colour looks of her hair parts; 1 (index 0) is her own
    Palette palette;
};

GirlColors girlColors(const GirlParams& params, int hairColorCount);

} // namespace artgen
