/*
 * Scales the 800 by 600 design area by the tighter of the two screen ratios and splits the
 * leftover space evenly. A 1000 by 600 screen gives min(1.25, 1) = 1 and an offset of 100 across
 * and 0 down.
 */
#include "host/DesignArea.h"

#include "runtime/DisplayObject.h"
#include "runtime/Stage.h"

#include <algorithm>

namespace host {

namespace {
constexpr double designWidth = 800;
constexpr double designHeight = 600;
} // namespace

DesignFit fitDesignArea(double screenWidth, double screenHeight)
{
    // A negative screen size gives scale 0 rather than a mirrored picture.
    const double s = std::max(0.0, std::min(screenWidth / designWidth, screenHeight / designHeight));
    return {s, (screenWidth - designWidth * s) / 2, (screenHeight - designHeight * s) / 2};
}

void applyDesignFit(runtime::DisplayObject& object)
{
    const runtime::Stage* stage = object.stage();
    if (!stage)
        return;
    const DesignFit fit = fitDesignArea(stage->screenWidth(), stage->screenHeight());
    object.setScale(fit.scale);
    object.setPosition(fit.x, fit.y);
}

} // namespace host
