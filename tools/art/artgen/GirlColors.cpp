/*
 * Derives a girl's figure colours by mixing, lightening and darkening the base colours in her
 * parameters. Luminance picks between recipes, as for lips, irises and brows. Later tones build on
 * earlier ones in the same struct, so the order of assignments matters. The hair list is then
 * filled from a fixed pool, starting from her own colour.
 */
#include "artgen/GirlColors.h"

#include <cmath>

namespace artgen {

namespace {

// Straight-line distance in RGB: 0 for equal colours, about 442 from black to white.
double distance(Rgb a, Rgb b)
{
    double dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b;
    return std::sqrt(dr * dr + dg * dg + db * db);
}

// Hair colours from natural to fantasy; a girl gets her own first and then the ones that differ
// most clearly from it, so that every colour button shows a visible change.
const Rgb kHairChoices[] = {
    {0x2a, 0x1c, 0x18}, {0xe9, 0xc4, 0x7c}, {0xe0, 0x7b, 0xa8}, {0x6c, 0x3b, 0x22}, {0x7c, 0xa6, 0xe8},
    {0xc2, 0x45, 0x33}, {0xf1, 0xe6, 0xd0}, {0x9b, 0x7b, 0xe0}, {0x7c, 0xd3, 0xb3}, {0xc8, 0x75, 0x32},
};

} // namespace

HairTones hairTones(Rgb base)
{
    HairTones t;
    t.base = base;
    t.shadow = shadowTone(base);
    t.outline = outlineTone(base);
    double lum = luminance(base);
    // Dark hair shines bluish, light hair shines almost white.
    t.shine = lum < 0.25 ? mix(lighter(base, 0.32), Rgb{0x8a, 0x90, 0xc0}, 0.35) : highlightTone(base);
    // Needs shadow and outline set above, since it is mixed from them.
    t.strand = mix(t.shadow, t.outline, 0.45);
    return t;
}

GirlColors girlColors(const GirlParams& p, int hairColorCount)
{
    GirlColors c;
    double skinLum = luminance(p.skin);
    c.skin = p.skin;
    c.skinShadow = shadowTone(p.skin);
    c.skinOutline = outlineTone(p.skin);
    c.skinLine = mix(c.skinOutline, c.skinShadow, 0.35);

    Rgb rose = skinLum > 0.55 ? Rgb{0xd8, 0x57, 0x6f} : Rgb{0x9c, 0x3a, 0x4b};
    c.lip = mix(p.skin, rose, skinLum > 0.55 ? 0.5 : 0.42);
    c.lipShadow = shadowTone(c.lip);
    c.lipOutline = outlineTone(c.lip);
    c.lipShine = mix(c.lip, Rgb{255, 255, 255}, 0.45);
    c.blush = mix(p.skin, skinLum > 0.55 ? Rgb{0xff, 0x6f, 0x8a} : Rgb{0xe8, 0x50, 0x6a}, 0.65);
    c.freckle = mix(p.skin, Rgb{0x8a, 0x4b, 0x2e}, 0.42);

    c.iris = p.eyeColor;
    double eyeLum = luminance(p.eyeColor);
    // A nearly black iris (below 0.15) has little room to darken, so its shade goes lighter
    // instead.
    c.irisShade = eyeLum < 0.15 ? lighter(p.eyeColor, 0.08) : mix(darker(p.eyeColor, 0.3), Rgb{0x3a, 0x20, 0x50}, 0.15);
    c.irisRim = mix(darker(p.eyeColor, 0.55), Rgb{0x2a, 0x18, 0x30}, 0.3);
    c.irisLight = eyeLum < 0.15 ? mix(p.eyeColor, Rgb{0x9a, 0x70, 0x58}, 0.55) : mix(p.eyeColor, Rgb{255, 255, 230}, 0.42);
    c.pupil = mix(darker(p.eyeColor, 0.75), Rgb{0x1e, 0x12, 0x1c}, 0.5);
    c.eyeWhite = {0xfd, 0xfc, 0xff};
    c.eyeWhiteShade = {0xd9, 0xd3, 0xe8};

    double hairLum = luminance(p.hairColor);
    c.lash = mix(Rgb{0x2b, 0x1a, 0x20}, darker(p.hairColor, 0.6), 0.2);
    c.brow = hairLum > 0.55 ? mix(p.hairColor, Rgb{0x7a, 0x56, 0x44}, 0.55) : mix(darker(p.hairColor, 0.18), Rgb{0x3a, 0x26, 0x22}, 0.2);

    c.hairColors.push_back(p.hairColor);
    std::vector<Rgb> pool(std::begin(kHairChoices), std::end(kHairChoices));
    // Ends early once the ten pool colours are used up: asking for 20 gives 11, and asking for 0
    // still gives her own.
    while (static_cast<int>(c.hairColors.size()) < hairColorCount && !pool.empty()) {
        // The candidate farthest from every colour chosen so far.
        std::size_t best = 0;
        // Below any real distance, so a pool colour equal to a chosen one (distance 0) can still
        // win when it is the last left. On a tie the earlier entry stays.
        double bestDistance = -1;
        for (std::size_t i = 0; i < pool.size(); ++i) {
            double d = 1e9;
            for (Rgb chosen : c.hairColors)
                d = std::min(d, distance(pool[i], chosen));
            if (d > bestDistance) {
                bestDistance = d;
                best = i;
            }
        }
        // For own hair 2a1c18 the first pick is f1e6d0, about 338 away.
        c.hairColors.push_back(pool[best]);
        pool.erase(pool.begin() + static_cast<long>(best));
    }
    c.palette = p.palette;
    return c;
}

} // namespace artgen
