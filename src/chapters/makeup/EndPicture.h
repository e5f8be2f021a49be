#pragma once

#include "module/ModuleSettings.h"

namespace runtime {
class Container;
class DisplayObject;
class Scheduler;
} // namespace runtime

namespace chapters {

// The end screen's still picture of the finished girl and the small live figure beside it.
struct EndPicture {
    static constexpr double shownScale = 0.6; // the picture as toDraw shows it
    static constexpr double poseScale = 0.73;
    static constexpr double poseY = 97;

    // Draws `figure` once into a new picture shown on top of `toDraw`, whose first child, the
    // placeholder, is hidden. The figure is left at scale F. The picture holds F times what the
    // figure reports at scale F, so F squared times its own size, and shows the figure's own
    // coordinates from its origin through scale F, seen at 0.6 from the layout's offset.
    // A picture that cannot be made (the figure too large, or nothing to draw) leaves the
    // placeholder shown and gives false, so the end screen can still come.
    static bool draw(runtime::DisplayObject& figure, runtime::Container& toDraw,
                     const frame::ModuleSettings::EndPicture& layout);

    // Stops the figure's running tweens (the opening zoom among them) where they stand and puts
    // the figure at 0.73 with its origin at (pose x, 97).
    static void pose(runtime::DisplayObject& figure, runtime::Scheduler* scheduler, double poseX);
};

} // namespace chapters
