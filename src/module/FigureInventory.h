#pragma once

#include "module/ArtRule.h"

#include <string>
#include <vector>

namespace frame {

// The four figures of a module share one layer contract, but each names its parts its own way.
enum class FigureKind { ChapterScreen, Dressing, Hair, MakeUp };

// Adds the checks of one figure: `figure` is its path (for the dressing screen, the screen
// itself), `hairColors` the colour looks each hair part's colour layer needs; the make-up figure
// is also the one the end screen draws with scale factor F and poses at x endPoseX.
void addFigureRules(std::vector<ArtRule>& rules, ArtSection section, const std::string& figure, FigureKind kind,
                    int hairColors, double endScaleFactor = 2, double endPoseX = 330);

} // namespace frame
