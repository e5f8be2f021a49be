#pragma once

#include <cstdint>
#include <span>

namespace platform {

// A rectangle of a frame in whole pixels.
struct FrameArea {
    int x = 0, y = 0, width = 0, height = 0;
};

// A drawn frame: premultiplied 32-bit ARGB pixels in native byte order (cairo's image format),
// rows of `stride` bytes. The pixels belong to the caller. `changed` may name the only areas that
// differ from the frame shown last, so that only those travel to the window; empty: all of it.
struct FrameView {
    const std::uint32_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    int stride = 0;
    std::span<const FrameArea> changed;
};

} // namespace platform
