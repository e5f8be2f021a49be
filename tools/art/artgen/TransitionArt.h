#pragma once

#include "artgen/GirlParams.h"
#include "artgen/LibraryBuilder.h"
#include "artgen/Widgets.h"

namespace artgen {

// The covering transition: an iris in the girl's colours that closes over steps 2..29 (fully
// covering at 29, the step on which the place changes) and opens again until the last step.
// Step 1 is empty, so at rest the transition shows nothing and takes no taps.
constexpr int kTransitionSteps = 44;
constexpr int kCoveringStep = 29;

std::string transitionSymbol(LibraryBuilder& lib, const Widgets& w, const GirlParams& girl);

// The iris radius at a step (0 = closed); a step at rest or past the end has no iris.
double irisRadius(int step);

} // namespace artgen
