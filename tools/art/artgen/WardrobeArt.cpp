/*
 * Turns garment designs into library symbols: the garments themselves, a holder that switches
 * between them, masks, pattern overlays and shop-style thumbnail cards. The public builders return
 * a symbol's name and do nothing more when the library already has it, so they can be called
 * repeatedly and in any order; holder and thumbnail build the garments they need. All of them draw
 * from the same stored designs, and holder and mask number their looks alike, so look n of a
 * slot's mask fits look n of its holder.
 */
#include "artgen/WardrobeArt.h"

#include "artgen/FaceArt.h"
#include "artgen/PathBuilder.h"
#include "artgen/PatternArt.h"

#include <algorithm>
#include <limits>

namespace artgen {

namespace {

const Rgb kShade{0x3b, 0x1f, 0x5a};
const Rgb kOutline{0x2b, 0x16, 0x33};

// Uses the same 0.6 smoothing as the cloth fill, so that shading clipped from this polygon follows
// the cloth's visible edge. Only the first contour is taken, so the outline must produce one.
Polygon flattened(const Polygon& outline) { return flatten(smoothPath(outline, 0.6), 6).front(); }

// Needs at least one point: the box starts inside out, at the largest and smallest doubles, and
// only real points turn it into a proper rectangle.
runtime::Rect boundsOf(const std::vector<Polygon>& polygons)
{
    double x0 = std::numeric_limits<double>::max(), y0 = x0, x1 = -x0, y1 = -x0;
    for (const Polygon& p : polygons)
        for (Point q : p) {
            x0 = std::min(x0, q.x);
            y0 = std::min(y0, q.y);
            x1 = std::max(x1, q.x);
            y1 = std::max(y1, q.y);
        }
    return runtime::Rect{x0, y0, x1 - x0, y1 - y0, false};
}

// Cel shading that suits any colour: a translucent shadow on each piece's right, a faint light on
// its left, the folds, and a translucent outline.
Drawing clothDetail(const GarmentDesign& g)
{
    Drawing d;
    for (const Polygon& outline : g.cloth) {
        Polygon flat = flattened(outline);
        runtime::Rect b = boundsOf({flat});
        // For a piece 50 wide at x 100 the shadow starts at 132 on top and slants to 138 at the
        // bottom, while the light below ends at 112 on top and 108 at the bottom. The 10 units
        // added around the piece keep the clip's other sides off the cloth.
        double cut = b.x + b.width * 0.64;
        Polygon right{{cut, b.y - 10}, {b.right() + 10, b.y - 10}, {b.right() + 10, b.bottom() + 10}, {cut + 6, b.bottom() + 10}};
        Polygon shade = clipToConvex(flat, right);
        // Clipping can leave nothing or a mere sliver of an edge; fewer than three points enclose
        // no area.
        if (shade.size() >= 3)
            d.fill(polygonPath(shade), kShade, 0.17);
        double lit = b.x + b.width * 0.16;
        Polygon left{{b.x - 10, b.y - 10}, {lit + 4, b.y - 10}, {lit, b.bottom() + 10}, {b.x - 10, b.bottom() + 10}};
        Polygon light = clipToConvex(flat, left);
        if (light.size() >= 3)
            d.fill(polygonPath(light), Rgb{255, 255, 255}, 0.14);
    }
    d.append(g.folds);
    // Outlines come last, in a loop of their own, so that no piece's shading or fold covers
    // another piece's line.
    for (const Polygon& outline : g.cloth)
        d.stroke(smoothPath(outline, 0.6), kOutline, 1.5, 0.6);
    return d;
}

} // namespace

WardrobeArt::WardrobeArt(LibraryBuilder& lib, const GirlParams& girl) : m_lib(lib), m_girl(girl)
{
    m_look.theme = girl.theme;
    m_look.palette = girl.palette;
    m_look.skin = girl.skin;
}

// Each design is made once per slot and number and then kept, so cloth, mask, overlay bounds and
// thumbnail scale are all worked out from the same outlines.
const GarmentDesign& WardrobeArt::design(GarmentSlot slot, int number)
{
    auto key = std::make_pair(static_cast<int>(slot), number);
    auto it = m_designs.find(key);
    if (it == m_designs.end())
        it = m_designs.emplace(key, garmentDesign(slot, number, m_look)).first;
    return it->second;
}

std::string WardrobeArt::garment(GarmentSlot slot, int number)
{
    std::string symbol = name(std::string(slotWord(slot)) + "/" + std::to_string(number));
    if (m_lib.hasSymbol(symbol))
        return symbol;
    const GarmentDesign& g = design(slot, number);

    Drawing cloth;
    for (const Polygon& outline : g.cloth)
        cloth.fill(smoothPath(outline, 0.6), g.color, g.clothAlpha);
    // The colourable part: its first child is the cloth, the shape the colour replaces; the
    // shading above it is translucent and takes any colour along.
    SymbolDef& part = m_lib.addSymbol(symbol + "/cloth", SymbolDef::Kind::Clip, 1);
    LibraryBuilder::add(part, shapeInstance(m_lib.addShape(symbol + "/cloth", cloth)));
    LibraryBuilder::add(part, shapeInstance(m_lib.addShape(symbol + "/detail", clothDetail(g))));

    SymbolDef& def = m_lib.addSymbol(symbol, SymbolDef::Kind::Clip, 1);
    LibraryBuilder::add(def, symbolInstance(symbol + "/cloth", "c"));
    if (!g.trim.empty())
        LibraryBuilder::add(def, shapeInstance(m_lib.addShape(symbol + "/trim", g.trim)));
    return symbol;
}

std::string WardrobeArt::holder(GarmentSlot slot)
{
    std::string symbol = name(std::string(slotWord(slot)) + "_holder");
    if (m_lib.hasSymbol(symbol))
        return symbol;
    std::vector<std::string> garments;
    for (int n = 1; n <= kGarments; ++n)
        garments.push_back(garment(slot, n));
    // Looks 1..8 wear garment n; the last look wears nothing.
    SymbolDef& def = m_lib.addSymbol(symbol, SymbolDef::Kind::Clip, kGarments + 1);
    // Every look uses the same instance name, so the worn garment is found as "garment" whichever
    // look is showing.
    for (int n = 1; n <= kGarments; ++n)
        LibraryBuilder::add(def, onLooks(symbolInstance(garments[static_cast<std::size_t>(n - 1)], "garment"), n, n));
    return symbol;
}

// Covers the cloth outlines alone, without trim, in plain black and without the garment's own
// alpha. The extra last look stays empty, to match the holder's look that wears nothing.
std::string WardrobeArt::mask(GarmentSlot slot)
{
    std::string symbol = name(std::string(slotWord(slot)) + "_mask");
    if (m_lib.hasSymbol(symbol))
        return symbol;
    SymbolDef& def = m_lib.addSymbol(symbol, SymbolDef::Kind::Clip, kGarments + 1);
    for (int n = 1; n <= kGarments; ++n) {
        Drawing d;
        for (const Polygon& outline : design(slot, n).cloth)
            d.fill(smoothPath(outline, 0.6), Rgb{0, 0, 0});
        std::string shape = m_lib.addShape(symbol + "/" + std::to_string(n), d);
        LibraryBuilder::add(def, onLooks(shapeInstance(shape), n, n));
    }
    return symbol;
}

std::string WardrobeArt::overlay(GarmentSlot slot)
{
    std::string symbol = name(std::string(slotWord(slot)) + "_overlay");
    if (m_lib.hasSymbol(symbol))
        return symbol;
    // Each slot's patterns cover just what its garments can cover, with a little to spare: the
    // overlay is blended and masked, drawn apart and composed, at a cost that grows with its area.
    std::vector<Polygon> all;
    for (int n = 1; n <= kGarments; ++n)
        for (const Polygon& outline : design(slot, n).cloth)
            all.push_back(outline);
    // The bounds come from the outlines' own points, not the smoothed curves, and the 6 units on
    // each side leave room for curves that swell past them. A 100 x 80 box gives an area of 112 x
    // 92.
    runtime::Rect b = boundsOf(all);
    runtime::Rect area{b.x - 6, b.y - 6, b.width + 12, b.height + 12, false};
    SymbolDef& def = m_lib.addSymbol(symbol, SymbolDef::Kind::Clip, kPatterns + 1);
    for (int n = 1; n <= kPatterns; ++n) {
        std::string shape = m_lib.addShape(symbol + "/" + patternName(n), patternDrawing(n, area));
        LibraryBuilder::add(def, onLooks(shapeInstance(shape), n, n));
    }
    return symbol;
}

std::string WardrobeArt::thumbnail(GarmentSlot slot, int number, double width, double height, bool pressed)
{
    // Size and pressed state are part of the name because each combination is a separate drawing.
    // The size is cut to whole units, so 90.2 and 90.8 share whichever card was built first.
    std::string symbol = name("thumb/" + std::string(slotWord(slot)) + "/" + std::to_string(number) + "/" +
                              std::to_string(static_cast<int>(width)) + "x" + std::to_string(static_cast<int>(height)) +
                              (pressed ? "/down" : "/up"));
    if (m_lib.hasSymbol(symbol))
        return symbol;
    const Palette& p = m_girl.palette;
    Drawing card;
    PathBuilder shadow;
    shadow.roundedRect(runtime::Rect{0, 3, width, height, false}, 12);
    card.fill(shadow.take(), Rgb{0x3a, 0x20, 0x48}, pressed ? 0.12 : 0.22);
    PathBuilder body;
    body.roundedRect(runtime::Rect{0, pressed ? 2.0 : 0.0, width, height, false}, 12);
    Rgb face = pressed ? mix(p.light, p.base, 0.28) : mix(p.light, Rgb{255, 255, 255}, 0.6);
    card.fillStroke(body.take(), linearFill({0, 0}, {0, height}, {{0, face}, {255, mix(face, p.light, 0.6)}}),
                    mix(p.base, Rgb{0x60, 0x50, 0x70}, 0.35), pressed ? 3 : 2);
    // A soft skin-toned silhouette behind the garment, so that light cloth reads on the card.
    SymbolDef& def = m_lib.addSymbol(symbol, SymbolDef::Kind::Container);
    LibraryBuilder::add(def, shapeInstance(m_lib.addShape(symbol, card)));

    runtime::Rect b = boundsOf(design(slot, number).cloth);
    // The tighter side decides: on a 90 x 100 card, cloth of 120 x 200 allows 76/120 = 0.63 and
    // 88/200 = 0.44, so 0.44 is used. The cap on the next line keeps small garments from being
    // blown up to fill the card. Width must exceed 14 and height 12, or the scale is not positive.
    double scale = std::min((width - 14) / b.width, (height - 12) / b.height);
    scale = std::min(scale, slot == GarmentSlot::Sleeves ? 0.9 : 0.7);
    InstanceDef& g = LibraryBuilder::add(def, symbolInstance(garment(slot, number)));
    g.scaleX = g.scaleY = scale;
    // Garment coordinates keep their place on the figure, so the cloth's scaled centre is
    // subtracted to bring it to the card's centre. With b.x 40, b.width 120, scale 0.44 and card
    // width 90, x is 45 - 100 * 0.44 = 1. When pressed, the garment drops 2 units along with the
    // card's face.
    g.x = width / 2 - (b.x + b.width / 2) * scale;
    g.y = height / 2 + (pressed ? 2 : 0) - (b.y + b.height / 2) * scale;
    // The garment is only a picture here and must not take the pointer from the card.
    g.mouseEnabled = false;
    return symbol;
}

} // namespace artgen
