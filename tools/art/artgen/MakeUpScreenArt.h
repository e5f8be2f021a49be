#pragma once

#include "artgen/FigureForms.h"
#include "artgen/PanelArt.h"
#include "artgen/ScreenVariant.h"

namespace artgen {

// The make-up screen `MakeUp` (instance `makeup`) with its end screen: her figure (zoomed by the
// code onto her face), six tool buttons on the left, the shade panel on the right whose buttons
// slide out of its window, the tool cursor (its origin is the tool's tip), done, help and home;
// and, hidden until done, the end screen's backdrop, the framed end picture in `end2`/`toDraw`,
// its banner and its buttons.
std::string makeUpScreen(LibraryBuilder& lib, Widgets& w, PanelArt& panels, const GirlParams& girl,
                         const ScreenVariant& variant, FigureArt& art, FigureForms& figure,
                         const std::string& background);

} // namespace artgen
