#pragma once

#include <string>

namespace artgen {

// What the chapter screens' art of one module holds beyond what all twelve share, with the code's
// numbers that the art is drawn around (the module settings hold the same; the validator checks
// the art against them).
struct ScreenVariant {
    bool homePanel = true;     // the dressing, hair and make-up screens' yes/no `homePannel`
    bool gridHair = false;     // thirty style buttons (styles by colours) instead of six and a colour panel
    int hairColors = 6;
    bool end3 = true;
    bool homeButton2 = true;   // the end screen's way back to the chapters
    bool homeButtonOnEnd = false; // the make-up home button stays on the end screen
    double makeUpZoomY = -80;  // the make-up zoom: scale 3.2 at (-650, makeUpZoomY)
    double endScale = 2;       // F: the end picture shows her at 0.6 F of her size
    double endOffsetX = -290, endOffsetY = -40;
    double endPoseX = 330;     // the figure's own origin in the end pose, at y 97, scale 0.73
};

ScreenVariant screenVariant(const std::string& key);

} // namespace artgen
