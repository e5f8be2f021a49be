/*
 * Builds a filled rectangle to lay behind drawings, and renders a display tree over opaque white
 * into a PNG file, reporting failure through the diagnostics.
 */
#include "artgen/ReviewPicture.h"

#include "render/Picture.h"
#include "runtime/Diagnostics.h"
#include "runtime/Shape.h"
#include "runtime/VectorGeometry.h"

#include <fstream>
#include <optional>
#include <vector>

namespace artgen {

runtime::DisplayObjectPtr reviewBackdrop(double width, double height, runtime::Rgb color)
{
    runtime::Fill fill;
    fill.kind = runtime::Fill::Kind::Solid;
    fill.color = runtime::Rgba{color.r, color.g, color.b, 1.0};
    return runtime::Shape::create(runtime::VectorGeometry::rectangle(runtime::Rect{0, 0, width, height, false}, fill));
}

bool writeReviewPicture(const std::string& file, int width, int height, const runtime::DisplayObject& root)
{
    auto made = render::Picture::create(width, height, render::PictureFill::OpaqueWhite);
    std::optional<std::vector<std::uint8_t>> png;
    if (made && made.picture->drawScreen(root))
        png = made.picture->encodePng();
    // Opened even when drawing failed, so that truncation clears an earlier picture instead of
    // leaving it to pass for the new one.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (png)
        out.write(reinterpret_cast<const char*>(png->data()), static_cast<std::streamsize>(png->size()));
    // Closing flushes the buffered bytes, so the check below also catches errors that appear only
    // then.
    out.close();
    if (!png || !out) {
        runtime::diagnostic("review: cannot draw or write " + file);
        return false;
    }
    return true;
}

} // namespace artgen
