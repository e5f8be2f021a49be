#pragma once

#include "runtime/Container.h"
#include "runtime/Shape.h"

#include <memory>

namespace renderbench {

// A screen built like the dressing chapter: a backdrop, a strip of garment buttons, the colour
// picker and pattern panel, and a dressed figure in the middle with hair, face, make-up layers
// and three garments, each in a holder limited by its mask with a pattern overlay group in
// overlay blending. The bodice's colourable part is the one tinted group. The design area of
// 800 x 600 units is fitted show-all into the screen.
struct DressedFigureScene {
    std::shared_ptr<runtime::Container> root;
    std::shared_ptr<runtime::Container> backdrop;     // the static background
    std::shared_ptr<runtime::Container> tintedPart;   // the bodice's colourable part
    int shapes = 0;
    int gradients = 0;
    int overlayGroups = 0;
    int masks = 0;
    int tintedGroups = 0;

    static DressedFigureScene build(int screenWidth, int screenHeight);
};

} // namespace renderbench
