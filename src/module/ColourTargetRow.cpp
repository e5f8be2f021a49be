#include "module/ColourTargetRow.h"

#include "render/Picture.h"

namespace frame {

std::optional<bool> passesColourTargetRow(const runtime::DisplayObject& part)
{
    const double w = part.width(), h = part.height();
    if (!(w >= 1) || !(h >= 1))
        return std::nullopt;
    auto made = render::Picture::create(static_cast<int>(w), static_cast<int>(h), render::PictureFill::OpaqueWhite);
    if (!made.picture || !made.picture->drawObject(part))
        return std::nullopt;
    const int row = h < 25 ? static_cast<int>(h / 2) : 25;
    // The walk runs while x is below the width itself: for a width with a fraction its last
    // column lies past the picture and reads black.
    for (int x = 1; x < w; ++x) {
        runtime::Rgb a = made.picture->pixel(x - 1, row), b = made.picture->pixel(x, row);
        if (a.r == b.r && a.g == b.g && a.b == b.b)
            return true;
    }
    return false;
}

} // namespace frame
