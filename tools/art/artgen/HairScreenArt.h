#pragma once

#include "artgen/FigureForms.h"
#include "artgen/HairStyleArt.h"
#include "artgen/PanelArt.h"
#include "artgen/ScreenVariant.h"

namespace artgen {

// Where the hair and make-up screens place the girl before they zoom onto her head.
inline constexpr FigurePlace kZoomStartPlace{116, 8, 0.92};

// The hair screen `HairEngine`: her figure (zoomed by the code onto her head), the three part
// buttons on the left, the style panel on the right (a column of six styles with the colour
// panel below her, or six styles by five colour columns), done, help and home.
std::string hairScreen(LibraryBuilder& lib, Widgets& w, PanelArt& panels, const GirlParams& girl,
                       const ScreenVariant& variant, HairStyleArt& hair, FigureForms& figure,
                       const std::string& background);

} // namespace artgen
