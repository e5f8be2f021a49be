#pragma once

#include "runtime/Bitmap.h"
#include "runtime/Color.h"
#include "runtime/DisplayObject.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace render {

enum class PictureFill { OpaqueWhite, TransparentBlack };

enum class PictureError {
    TooSmall,    // less than one pixel wide or high
    TooLarge,    // beyond what a picture may measure
    OutOfMemory, // the pixels could not be had
};

// How a display tree is drawn into a picture: a point (x, y) lands on pixel
// (offsetX + scale·x, offsetY + scale·y). Without smoothing, pictures and bitmaps met on the way
// are sampled at the nearest pixel when scaled.
struct DrawOptions {
    double scale = 1;
    double offsetX = 0;
    double offsetY = 0;
    bool smoothing = true;
};

struct PictureResult;

// A picture with an opacity channel, in the runtime's Bitmap layout. Drawing goes over what the
// picture already holds. Copies share their pixels until one of them is drawn into, so a picture
// shown through a PictureObject never changes under it.
class Picture {
public:
    // Whole pixels: under 1 in either direction, over 32767, or more than 2^28 pixels in all fails.
    static PictureResult create(int width, int height, PictureFill fill);

    int width() const { return m_bitmap->width; }
    int height() const { return m_bitmap->height; }

    // The whole screen: `root` as the screen shows it, its own transform, opacity, blending and
    // tint included. False, with a diagnostic line, when drawing failed.
    [[nodiscard]] bool drawScreen(const runtime::DisplayObject& root, const DrawOptions& options = {});
    // One object in its own units, drawn whether shown or not and without its own transform,
    // opacity, tint, blending or mask; its children keep theirs, and hidden children are not
    // drawn. What lies left of or above the object's origin is cut.
    [[nodiscard]] bool drawObject(const runtime::DisplayObject& object, const DrawOptions& options = {});

    // Red, green and blue of one pixel, not premultiplied; a pixel outside the picture reads black.
    runtime::Rgb pixel(int x, int y) const;
    std::uint32_t argb(int x, int y) const; // premultiplied, as stored; 0 outside

    std::optional<std::vector<std::uint8_t>> encodePng() const;

    // The pixels, to show through runtime::PictureObject.
    std::shared_ptr<const runtime::Bitmap> bitmap() const { return m_bitmap; }

private:
    explicit Picture(std::shared_ptr<runtime::Bitmap> bitmap) : m_bitmap(std::move(bitmap)) {}
    [[nodiscard]] bool draw(const runtime::DisplayObject& root, bool ownUnits, const DrawOptions& options);

    std::shared_ptr<runtime::Bitmap> m_bitmap;
};

struct PictureResult {
    std::optional<Picture> picture;
    std::optional<PictureError> error;
    explicit operator bool() const { return picture.has_value(); }
};

} // namespace render
