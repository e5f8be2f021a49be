#pragma once

#include "runtime/Color.h"

#include <optional>
#include <string>

namespace artgen {

using runtime::Rgb;
using runtime::Rgba;

// "#rrggbb" (case-insensitive); nullopt for anything else.
std::optional<Rgb> parseHexColor(const std::string& text);
std::string hexColor(Rgb c);

Rgba withAlpha(Rgb c, double alpha = 1.0);
Rgb mix(Rgb a, Rgb b, double t); // t = 0 gives a, 1 gives b
Rgb darker(Rgb c, double amount); // amount 0..1 toward black
Rgb lighter(Rgb c, double amount); // amount 0..1 toward white

// The cel-shading tones of the house style: a shadow about 15 % darker nudged toward violet, and
// an outline a clear step darker again (never black).
Rgb shadowTone(Rgb c);
Rgb outlineTone(Rgb c);
Rgb highlightTone(Rgb c);

// A third colour between two: the hue halfway round the shorter way, as bright as the brighter
// one. Unlike mixing the channels it never turns two lively colours into mud.
Rgb hueBetween(Rgb a, Rgb b);

// Perceived lightness 0..1, to pick tones that read on light and dark fills alike.
double luminance(Rgb c);

struct Hsl {
    double h = 0; // degrees 0..360
    double s = 0; // 0..1
    double l = 0; // 0..1
};
Hsl toHsl(Rgb c);
Rgb fromHsl(Hsl c);

} // namespace artgen
