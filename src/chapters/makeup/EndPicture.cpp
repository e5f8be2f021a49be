/*
 * Draws the finished figure into a still picture for the end screen and sets the live figure to
 * its small pose. draw leaves the figure at the layout's scale whether or not it succeeds, so pose
 * has to come after it.
 */
#include "chapters/makeup/EndPicture.h"

#include "render/Picture.h"
#include "runtime/Container.h"
#include "runtime/Diagnostics.h"
#include "runtime/PictureObject.h"
#include "runtime/Scheduler.h"

#include <cmath>
#include <optional>

namespace chapters {

namespace {

// A picture side in whole pixels, fractions cut; none for a side no picture can have, before
// the number reaches an int.
std::optional<int> wholePixels(double units)
{
    constexpr double largest = 1 << 20;
    // Checked while still a double, since casting NaN or a number beyond int's range is undefined.
    // 812.7 gives 812; 0.4 gives none.
    if (!std::isfinite(units) || units < 1 || units > largest)
        return std::nullopt;
    return static_cast<int>(std::floor(units));
}

} // namespace

bool EndPicture::draw(runtime::DisplayObject& figure, runtime::Container& toDraw,
                      const frame::ModuleSettings::EndPicture& layout)
{
    const runtime::DisplayObjectPtr placeholder = toDraw.childAt(0);
    if (placeholder)
        placeholder->setVisible(false);

    const double f = layout.scaleFactor;
    // Scaled before measuring, as the reported size depends on it: at F = 2 a figure 300 wide
    // reports 600, and the picture becomes 1200 wide.
    figure.setScale(f);
    const double reportedWidth = figure.width(), reportedHeight = figure.height();
    const std::optional<int> width = wholePixels(f * reportedWidth), height = wholePixels(f * reportedHeight);

    std::optional<render::Picture> picture;
    if (width && height) {
        render::PictureResult made = render::Picture::create(*width, *height, render::PictureFill::TransparentBlack);
        if (made)
            picture = std::move(made.picture);
    }
    if (!picture || !picture->drawObject(figure, {.scale = f, .offsetX = 0, .offsetY = 0, .smoothing = true})) {
        runtime::diagnostic(figure.path() + ": no end picture of " + std::to_string(f * reportedWidth) + " by " +
                            std::to_string(f * reportedHeight) + " pixels; the placeholder stays");
        if (placeholder)
            placeholder->setVisible(true);
        return false;
    }

    auto shown = runtime::PictureObject::create(picture->bitmap(), true);
    shown->setScale(shownScale);
    shown->setPosition(layout.offsetX, layout.offsetY);
    toDraw.addChild(shown);
    return true;
}

void EndPicture::pose(runtime::DisplayObject& figure, runtime::Scheduler* scheduler, double poseX)
{
    // A zoom still running would go on changing the scale and position set below.
    if (scheduler)
        scheduler->stopTweensOf(figure);
    figure.setScale(poseScale);
    figure.setPosition(poseX, poseY);
}

} // namespace chapters
