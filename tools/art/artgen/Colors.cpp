/*
 * Colour arithmetic on 8-bit channels: hex text in and out, blending, the derived shading tones
 * and a round trip through hue, saturation and lightness. The tones are built from mix, which
 * rounds and clamps its channels, so chained steps such as outlineTone round more than once.
 */
#include "artgen/Colors.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace artgen {

namespace {

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Rounds before clamping, so overshoot from mix or fromHsl ends at 0 or 255 instead of wrapping
// round.
std::uint8_t channel(double v) { return static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L)); }

const Rgb kViolet{0x5a, 0x3c, 0x8c};

} // namespace

std::optional<Rgb> parseHexColor(const std::string& text)
{
    if (text.size() != 7 || text[0] != '#')
        return std::nullopt;
    int v[6];
    for (int i = 0; i < 6; ++i) {
        // The digit index is shifted by one to skip the '#'. Digits pair up by channel: "5a" gives
        // 5 * 16 + 10 = 90.
        v[i] = hexDigit(text[static_cast<std::size_t>(i) + 1]);
        if (v[i] < 0)
            return std::nullopt;
    }
    return Rgb{static_cast<std::uint8_t>(v[0] * 16 + v[1]), static_cast<std::uint8_t>(v[2] * 16 + v[3]),
               static_cast<std::uint8_t>(v[4] * 16 + v[5])};
}

std::string hexColor(Rgb c)
{
    // Seven characters and the terminating zero.
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", c.r, c.g, c.b);
    return text;
}

Rgba withAlpha(Rgb c, double alpha) { return Rgba{c.r, c.g, c.b, alpha}; }

Rgb mix(Rgb a, Rgb b, double t)
{
    return {channel(a.r + (b.r - a.r) * t), channel(a.g + (b.g - a.g) * t), channel(a.b + (b.b - a.b) * t)};
}

Rgb darker(Rgb c, double amount) { return mix(c, Rgb{0, 0, 0}, amount); }
Rgb lighter(Rgb c, double amount) { return mix(c, Rgb{255, 255, 255}, amount); }

// White darkens to 219 in each channel, and the violet then pulls it to (210, 208, 213).
Rgb shadowTone(Rgb c) { return mix(darker(c, 0.14), kViolet, 0.07); }

Rgb outlineTone(Rgb c)
{
    // Dark fills need a smaller step to stay visible, light fills a larger one to read at all.
    double amount = 0.28 + 0.14 * luminance(c);
    // The amount runs from 0.28 for black to 0.42 for white.
    return mix(darker(c, amount), kViolet, 0.12);
}

Rgb highlightTone(Rgb c) { return mix(lighter(c, 0.28), Rgb{255, 250, 235}, 0.15); }

Rgb hueBetween(Rgb a, Rgb b)
{
    Hsl x = toHsl(a), y = toHsl(b);
    // Brings the difference into -180 up to 180, the shorter way round. From 350 to 20 it is 30,
    // so the result is 365, which fromHsl wraps to 5.
    double d = std::fmod(y.h - x.h + 540.0, 360.0) - 180.0;
    Hsl out;
    out.h = x.h + d / 2;
    out.s = std::min(0.62, std::max(x.s, y.s) * 0.8);
    out.l = (x.l + y.l) / 2;
    return fromHsl(out);
}

double luminance(Rgb c) { return (0.2126 * c.r + 0.7152 * c.g + 0.0722 * c.b) / 255.0; }

Hsl toHsl(Rgb c)
{
    double r = c.r / 255.0, g = c.g / 255.0, b = c.b / 255.0;
    double mx = std::max({r, g, b}), mn = std::min({r, g, b});
    Hsl out;
    out.l = (mx + mn) / 2;
    double d = mx - mn;
    // Greys have no hue and would divide by zero below; they keep hue and saturation 0.
    if (d < 1e-9)
        return out;
    out.s = out.l > 0.5 ? d / (2 - mx - mn) : d / (mx + mn);
    // Adding 6 keeps hues just below red positive: (255, 0, 128) gives about 5.5, or 330 degrees.
    if (mx == r)
        out.h = std::fmod((g - b) / d + 6, 6.0);
    else if (mx == g)
        out.h = (b - r) / d + 2;
    else
        out.h = (r - g) / d + 4;
    out.h *= 60;
    return out;
}

Rgb fromHsl(Hsl c)
{
    // The double fmod also brings negative hues into 0..360 before the split into six sectors.
    double h = std::fmod(std::fmod(c.h, 360.0) + 360.0, 360.0) / 60.0;
    double s = std::clamp(c.s, 0.0, 1.0), l = std::clamp(c.l, 0.0, 1.0);
    double chroma = (1 - std::abs(2 * l - 1)) * s;
    double x = chroma * (1 - std::abs(std::fmod(h, 2.0) - 1));
    double r = 0, g = 0, b = 0;
    switch (static_cast<int>(h)) {
    case 0: r = chroma; g = x; break;
    case 1: r = x; g = chroma; break;
    case 2: g = chroma; b = x; break;
    case 3: g = x; b = chroma; break;
    case 4: r = x; b = chroma; break;
    default: r = chroma; b = x; break;
    }
    // Lifts the three channels equally so that the middle of their range lands on l.
    double m = l - chroma / 2;
    return {channel((r + m) * 255), channel((g + m) * 255), channel((b + m) * 255)};
}

} // namespace artgen
