#pragma once

#include "artgen/FigureForms.h"
#include "artgen/PanelArt.h"
#include "artgen/ScreenVariant.h"
#include "artgen/WardrobeArt.h"

namespace artgen {

// Where the dressing screen shows the girl; the screen itself is her figure.
inline constexpr FigurePlace kDressingPlace{116, 8, 0.92};

// The dressing screen `DressingEngine`: the girl in the middle; the tabs, the paged garment strip
// seen through a window, its arrows and page marker on the right; the colour picker at the bottom
// left and the pattern panel beside it, both at the places the code slides them from.
// The strip pages 200 units at a time and holds three garment buttons one above the other on
// each page, so its eight buttons fill three pages.
std::string dressingScreen(LibraryBuilder& lib, Widgets& w, PanelArt& panels, const GirlParams& girl,
                           const ScreenVariant& variant, WardrobeArt& wardrobe, FigureForms& figure,
                           const std::string& background);

} // namespace artgen
