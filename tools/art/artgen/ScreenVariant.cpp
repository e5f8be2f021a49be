/*
 * Picks a module's screen settings by its key: the struct's defaults stand unless a branch
 * overrides them, so an unlisted key gets plain defaults.
 */
#include "artgen/ScreenVariant.h"

namespace artgen {

ScreenVariant screenVariant(const std::string& key)
{
    ScreenVariant v;
    if (key == "imbrel" || key == "zorath") {
        v.gridHair = true;
        v.hairColors = 4;
        v.homeButton2 = false;
        v.homeButtonOnEnd = true;
        v.endScale = 2.6;
        v.endOffsetX = -343;
        v.endOffsetY = -40;
        v.endPoseX = 368;
    }
    // This key has already taken the branch above; these settings add to those.
    if (key == "imbrel") {
        v.homePanel = false;
        v.end3 = false;
        v.makeUpZoomY = 0;
    }
    if (key == "dostra")
        v.homeButtonOnEnd = true;
    if (key == "brasko" || key == "meriwen" || key == "pendrel") {
        v.endOffsetX = -263;
        v.endOffsetY = -20;
        v.endPoseX = 368;
    }
    return v;
}

} // namespace artgen
