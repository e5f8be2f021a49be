#pragma once

#include "artgen/Drawing.h"
#include "artgen/GirlParams.h"
#include "artgen/Polygon.h"

#include <string>
#include <vector>

namespace artgen {

// The garment slots in the order the saved look numbers them (0 bottom, 1 bodice, 2 sleeves).
enum class GarmentSlot { Bottom, Bodice, Sleeves };
const char* slotWord(GarmentSlot slot); // "bottom", "bodice", "sleeves"

// How a girl's theme dresses her garments: the cloth colours and the trims.
struct GarmentLook {
    Theme theme = Theme::SpringGarden;
    Palette palette;
    Rgb skin;
};

// One garment in head coordinates. The cloth is the one colourable area: the picker recolours it
// and the patterns show on it. Folds are drawn over the cloth in translucent tones, so that they
// shade any colour the player picks; trims keep their own colours.
struct GarmentDesign {
    std::string kind;             // what it is ("pleated skirt"), for the review sheets
    std::vector<Polygon> cloth;   // closed outlines, drawn smooth
    double clothAlpha = 1;        // sheer cloth lets the skin show through
    Rgb color;                    // the cloth's own colour until the player picks one
    Drawing folds;                // seams and folds, tint-neutral
    Drawing trim;                 // collars, buttons, laces, belts, in fixed colours
};

// Garment `number` (1..8) of a slot, eight silhouettes per slot that differ at a glance.
GarmentDesign garmentDesign(GarmentSlot slot, int number, const GarmentLook& look);

} // namespace artgen
