#pragma once

#include <cstdint>

namespace runtime {

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// Colour with straight (not premultiplied) opacity, 0..1.
struct Rgba {
    std::uint8_t r = 0, g = 0, b = 0;
    double alpha = 1.0;
    friend bool operator==(const Rgba&, const Rgba&) = default;
};

// A colour tint replaces red, green and blue of every pixel of what it is put on and keeps each
// pixel's opacity. Black is a tint like any other.
using ColorTint = Rgb;

enum class BlendMode { Normal, Overlay, HardLight };

} // namespace runtime
