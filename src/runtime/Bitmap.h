#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace runtime {

// A block of pixels in premultiplied 32-bit ARGB, native endian, rows of `stride` bytes: the
// layout cairo's image surfaces use, so the render layer draws into it without copying.
struct Bitmap {
    int width = 0;
    int height = 0;
    int stride = 0;
    std::vector<std::uint32_t> pixels; // stride / 4 words per row

    std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * (stride / 4) + x]; }
    std::uint32_t& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * (stride / 4) + x]; }
};

} // namespace runtime
