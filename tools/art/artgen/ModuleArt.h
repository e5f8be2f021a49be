#pragma once

#include "artgen/GirlParams.h"
#include "artgen/TextOutliner.h"
#include "runtime/ArtTypes.h"

#include <string>

namespace artgen {

// Where the chapter screen shows the girl: her figure's own origin and scale on the screen.
struct ChapterFigurePlace {
    double x = -101.5, y = 72, scale = 0.82;
};
ChapterFigurePlace chapterFigurePlace(const std::string& key);

// One module's art library: `GirlGameRoot` with `game` and its five places, the transition,
// the music button, the save area, the title picture, the link buttons and the chapter screen.
runtime::ArtLibrary buildModuleArt(const GirlParams& girl, const TextOutliner& text);

} // namespace artgen
