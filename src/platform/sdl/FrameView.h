#pragma once

#include <cstdint>

namespace platform {

// A drawn frame: premultiplied 32-bit ARGB pixels in native byte order (cairo's image format),
// rows of `stride` bytes. The pixels belong to the caller.
struct FrameView {
    const std::uint32_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    int stride = 0;
};

} // namespace platform
