#pragma once

namespace runtime {
class DisplayObject;
}

namespace host {

// Every screen is drawn for 800 by 600 units and shows all of it: the largest scale at which the
// design area fits the screen, centred.
struct DesignFit {
    double scale = 1;
    double x = 0;
    double y = 0;
};

DesignFit fitDesignArea(double screenWidth, double screenHeight);
// Puts `object` at the fit for the screen of the stage it is shown on; nothing while off stage.
void applyDesignFit(runtime::DisplayObject& object);

} // namespace host
