/*
 * Registers one girl's drawings in the library and assembles them into her figures. addShapes
 * stores body, face, hair and make-up shapes under generated names; the other methods build
 * symbols that refer to those names, so the spelling must match on both sides. portrait and bust
 * are fixed stacks of shapes, while chapterFigure uses clips whose looks switch hair, clothes and
 * make-up. The methods that build symbols return the existing name when the library already has
 * it, so repeated calls add nothing.
 */
#include "artgen/FigureArt.h"

#include "artgen/BodyArt.h"

#include <cmath>

namespace artgen {

namespace {

// Same order as the parts array in addShapes, and the same words that chapterFigure passes to
// hairPart.
const char* const kHairParts[] = {"back", "mid", "front"};

} // namespace

FigureFrame figureFrame(const std::string& key)
{
    FigureFrame f;
    // This girl's make-up zoom stops 80 units lower than everyone else's, so her face sits higher.
    if (key == "imbrel")
        f.headY = 100;
    return f;
}

namespace {

// A shade's position in the array, plus one, becomes its look number in the make-up layer. The
// default branch serves category 7.
std::array<Rgb, 6> paletteShades(int category, const GirlColors& c)
{
    const Palette& p = c.palette;
    switch (category) {
    case 2: // eye shadow
        return {p.base, p.accent, mix(p.base, p.light, 0.45), Rgb{0xb0, 0x8c, 0xd8}, Rgb{0xd9, 0xa4, 0x41},
                mix(darker(c.skin, 0.35), Rgb{0x7a, 0x55, 0x48}, 0.5)};
    case 3: // eyeliner and lashes
        return {Rgb{0x2b, 0x1a, 0x22}, Rgb{0x1f, 0x2a, 0x5c}, darker(p.base, 0.45), darker(p.accent, 0.45),
                Rgb{0x5a, 0x23, 0x50}, Rgb{0x1f, 0x5a, 0x46}};
    case 4: // blush
        return {Rgb{0xff, 0x7a, 0x9a}, Rgb{0xff, 0x9e, 0x7a}, Rgb{0xff, 0x6f, 0x61}, mix(p.base, Rgb{0xff, 0x90, 0xa0}, 0.5),
                Rgb{0xc2, 0x45, 0x7a}, Rgb{0xc2, 0x7a, 0x4a}};
    case 5: // lipstick
        return {p.base, Rgb{0xd7, 0x26, 0x3d}, mix(c.skin, Rgb{0xc0, 0x70, 0x60}, 0.6), Rgb{0xf0, 0x6a, 0xa0},
                Rgb{0x8e, 0x24, 0x50}, Rgb{0xff, 0x6b, 0x5a}};
    case 6: // brows
        return {darker(c.brow, 0.15), Rgb{0x5a, 0x3a, 0x2a}, Rgb{0x2e, 0x20, 0x24}, Rgb{0xa0, 0x78, 0x4a},
                Rgb{0x7a, 0x3a, 0x22}, Rgb{0x6a, 0x6a, 0x72}};
    default: // face sparkle
        return {Rgb{0xf2, 0xc9, 0x4c}, Rgb{0xe6, 0xe8, 0xf0}, Rgb{0xff, 0x9a, 0xcd}, Rgb{0x8f, 0xd3, 0xff},
                Rgb{0xc9, 0xa2, 0xff}, Rgb{0x9f, 0xf0, 0xc8}};
    }
}

// A shade must read on her skin at the layer's starting opacity: one too close to the skin in
// lightness is moved away from it, lighter on darker skin and darker on lighter skin.
Rgb readableOn(Rgb shade, Rgb skin)
{
    // Skin at 0.8 and a shade at 0.7 are 0.1 apart, so the shade is darkened until it reaches 0.56
    // or less. A shade at 0.9 is darkened too and has to pass the skin's lightness on the way.
    // After six steps the shade is used as it is, even if the gap is still smaller.
    const double wanted = 0.24;
    for (int i = 0; i < 6 && std::abs(luminance(shade) - luminance(skin)) < wanted; ++i)
        shade = luminance(skin) < 0.5 ? lighter(shade, 0.2) : darker(shade, 0.2);
    return shade;
}

} // namespace

std::array<Rgb, 6> makeUpShades(int category, const GirlColors& c)
{
    std::array<Rgb, 6> shades = paletteShades(category, c);
    for (Rgb& s : shades)
        s = readableOn(s, c.skin);
    return shades;
}

// Members are initialised in the order the class declares them, and m_hair reads m_face, so m_face
// must be declared before it.
FigureArt::FigureArt(const GirlParams& params, int hairColorCount)
    : m_params(params), m_colors(girlColors(params, hairColorCount)), m_face(faceGeometry(params.faceShape, params.eyeShape)),
      m_hair(hairGeometry(params.hairStyle, m_face, params.palette.accent)), m_hairColors(hairColorCount)
{
}

void FigureArt::addShapes(LibraryBuilder& lib)
{
    // The flag belongs to this object, not to the library, so one FigureArt serves one library.
    if (m_shapesAdded)
        return;
    m_shapesAdded = true;
    BodyArt body(m_face, m_colors);
    Drawing figure = body.body();
    figure.append(body.startingOutfit());
    lib.addShape(name("body"), figure);
    Drawing upper = body.body(false);
    upper.append(body.startingOutfit(false));
    lib.addShape(name("bust"), upper);

    FaceArt face(m_face, m_colors);
    lib.addShape(name("face/skin"), face.skin(m_params.freckles));
    lib.addShape(name("face/eyes"), face.eyes(Expression::Calm));
    lib.addShape(name("face/eyesDelighted"), face.eyes(Expression::Delighted));
    lib.addShape(name("face/brows"), face.brows());
    lib.addShape(name("face/mouth"), face.mouth(Expression::Calm));
    lib.addShape(name("face/mouthDelighted"), face.mouth(Expression::Delighted));

    const HairPart* parts[] = {&m_hair.back, &m_hair.mid, &m_hair.front};
    // The count comes from the constructor's caller, and hairColors must hold at least that many
    // entries. Names count from 1 to match look numbers: hair/back/start/1 is the first colour.
    for (int i = 0; i < 3; ++i)
        for (int c = 0; c < m_hairColors; ++c)
            lib.addShape(name("hair/" + std::string(kHairParts[i]) + "/start/" + std::to_string(c + 1)),
                         hairDrawing(*parts[i], hairTones(m_colors.hairColors[static_cast<std::size_t>(c)]), m_face,
                                     m_colors.skinShadow));

    // Six kinds of six shades make 36 shapes; makeup/5/3 is the third lipstick. The kind numbers
    // must agree with paletteShades and with the layer order in addFace.
    for (int k = 2; k <= 7; ++k) {
        auto shades = makeUpShades(k, m_colors);
        for (int j = 0; j < 6; ++j) {
            Rgb s = shades[static_cast<std::size_t>(j)];
            Drawing d;
            switch (k) {
            case 2: d = face.eyeShadow(s); break;
            case 3: d = face.eyeLiner(s); break;
            case 4: d = face.cheekColour(s); break;
            case 5: d = face.lipColour(s); break;
            case 6: d = face.browColour(s); break;
            default: d = face.sparkle(s); break;
            }
            lib.addShape(name("makeup/" + std::to_string(k) + "/" + std::to_string(j + 1)), d);
        }
    }
}

// Builds two nested clips: the inner one has a look per colour, the outer one a look per style.
// The part must be one of the kHairParts words, since the shape names are made from it.
std::string FigureArt::hairPart(LibraryBuilder& lib, const std::string& part)
{
    std::string partName = name("hair/" + part);
    if (lib.hasSymbol(partName))
        return partName;
    addShapes(lib);
    // The colour layer: one look per hair colour, her own first.
    std::string colourName = partName + "/start";
    SymbolDef& colour = lib.addSymbol(colourName, SymbolDef::Kind::Clip, m_hairColors);
    for (int c = 1; c <= m_hairColors; ++c)
        LibraryBuilder::add(colour, onLooks(shapeInstance(partName + "/start/" + std::to_string(c)), c, c));
    // Look 1 is her starting hair, looks 2..7 the six styles of the hair chapter; until those are
    // drawn every look shows the starting hair. Each look has its own colour layer first.
    SymbolDef& def = lib.addSymbol(partName, SymbolDef::Kind::Clip, 7);
    for (int look = 1; look <= 7; ++look)
        LibraryBuilder::add(def, onLooks(symbolInstance(colourName, "hairColor"), look, look));
    return partName;
}

std::string FigureArt::makeUpLayer(LibraryBuilder& lib, int k)
{
    std::string layerName = name("makeup/cat_" + std::to_string(k));
    if (lib.hasSymbol(layerName))
        return layerName;
    addShapes(lib);
    // Looks 1..6 are the shades; the last look shows no make-up.
    SymbolDef& def = lib.addSymbol(layerName, SymbolDef::Kind::Clip, 7);
    for (int j = 1; j <= 6; ++j)
        LibraryBuilder::add(def, onLooks(shapeInstance(name("makeup/" + std::to_string(k) + "/" + std::to_string(j))), j, j));
    return layerName;
}

// Adds the face from bottom to top. Blush and eye shadow go above the skin but under the eyes;
// liner, brow colour and lipstick each follow the feature they tint, and sparkle lies on top.
// Layers start on look 7, the blank one, with their opacity already set, so changing the look is
// enough to show a shade.
void FigureArt::addFace(LibraryBuilder& lib, SymbolDef& face, Expression expression, double makeUpAlpha, bool withMakeUp)
{
    auto layer = [&](int k) {
        if (!withMakeUp)
            return;
        InstanceDef& i = LibraryBuilder::add(face, symbolInstance(makeUpLayer(lib, k), "cat_" + std::to_string(k)));
        i.look = 7;
        i.alpha = makeUpAlpha;
    };
    bool delighted = expression == Expression::Delighted;
    LibraryBuilder::add(face, shapeInstance(name("face/skin")));
    layer(4);
    layer(2);
    LibraryBuilder::add(face, shapeInstance(name(delighted ? "face/eyesDelighted" : "face/eyes")));
    layer(3);
    LibraryBuilder::add(face, shapeInstance(name("face/brows")));
    layer(6);
    LibraryBuilder::add(face, shapeInstance(name(delighted ? "face/mouthDelighted" : "face/mouth")));
    layer(5);
    layer(7);
}

std::string FigureArt::portrait(LibraryBuilder& lib, Expression expression) { return figureOf(lib, expression, true); }

std::string FigureArt::bust(LibraryBuilder& lib, Expression expression) { return figureOf(lib, expression, false); }

// Stacks plain shapes in the starting hair and its first colour, with no looks to switch. Back
// hair goes under the body, the other two parts over the face. The opacity of 1 passed to addFace
// has no effect here, as no make-up layers are made.
std::string FigureArt::figureOf(LibraryBuilder& lib, Expression expression, bool legs)
{
    std::string symbolName = name(std::string(legs ? "portrait/" : "bust/") + (expression == Expression::Delighted ? "delighted" : "calm"));
    if (lib.hasSymbol(symbolName))
        return symbolName;
    addShapes(lib);
    SymbolDef& def = lib.addSymbol(symbolName, SymbolDef::Kind::Container);
    LibraryBuilder::add(def, shapeInstance(name("hair/back/start/1")));
    LibraryBuilder::add(def, shapeInstance(name(legs ? "body" : "bust")));
    addFace(lib, def, expression, 1, false);
    LibraryBuilder::add(def, shapeInstance(name("hair/mid/start/1")));
    LibraryBuilder::add(def, shapeInstance(name("hair/front/start/1")));
    return symbolName;
}

std::string FigureArt::chapterFigure(LibraryBuilder& lib, double makeUpAlpha)
{
    std::string symbolName = name("figure/chapter");
    if (lib.hasSymbol(symbolName))
        return symbolName;
    addShapes(lib);
    FigureFrame frame = figureFrame(m_params.key);
    std::string back = hairPart(lib, "back"), mid = hairPart(lib, "mid"), front = hairPart(lib, "front");

    // Garment holders, their masks and the pattern overlays keep the contract's look counts;
    // the wardrobe fills them later. Placed on their last looks: nothing worn, no pattern.
    if (!lib.hasSymbol("figure/holder")) {
        // These names do not go through name(), so figures in the same library share the three
        // symbols. They are added together, so testing for one is enough.
        lib.addSymbol("figure/holder", SymbolDef::Kind::Clip, 9);
        lib.addSymbol("figure/mask", SymbolDef::Kind::Clip, 9);
        lib.addSymbol("figure/overlay", SymbolDef::Kind::Clip, 7);
    }
    std::string faceName = name("figure/chapter/face");
    // This reference stays in use while addFace has makeUpLayer add more symbols, so it depends on
    // addSymbol leaving earlier definitions in place.
    SymbolDef& face = lib.addSymbol(faceName, SymbolDef::Kind::Container);
    addFace(lib, face, Expression::Calm, makeUpAlpha, true);

    SymbolDef& def = lib.addSymbol(symbolName, SymbolDef::Kind::Container);
    // The parts are drawn around the head's origin, so they all get the same offset. Returning the
    // stored instance lets the loop below still set its look and mask.
    auto at = [&](InstanceDef i) -> InstanceDef& {
        i.x = frame.headX;
        i.y = frame.headY;
        return LibraryBuilder::add(def, std::move(i));
    };
    at(symbolInstance(back, "back"));
    at(shapeInstance(name("body")));
    const char* slots[][2] = {{"bottom", "overlay1"}, {"bodice", "overlay2"}, {"sleeves", "overlay3"}};
    for (auto& slot : slots) {
        // Each slot adds three neighbours, for example bodice_holder, bodice_mask and overlay2.
        // The overlay names its mask by instance name, so both must be spelled alike. Later slots
        // lie over earlier ones, with the sleeves on top.
        std::string s = slot[0];
        at(symbolInstance("figure/holder", s + "_holder")).look = 9;
        InstanceDef& mask = at(symbolInstance("figure/mask", s + "_mask"));
        mask.look = 9;
        mask.mouseEnabled = false;
        InstanceDef& overlay = at(symbolInstance("figure/overlay", slot[1]));
        overlay.look = 7;
        overlay.mask = s + "_mask";
        overlay.mouseEnabled = false;
    }
    at(symbolInstance(faceName, "faceMc"));
    at(symbolInstance(mid, "mid"));
    at(symbolInstance(front, "front"));
    return symbolName;
}

// Shifts the calm portrait by the same frame offset that chapterFigure gives its parts, so the two
// figures line up.
std::string FigureArt::initialBody(LibraryBuilder& lib)
{
    std::string symbolName = name("figure/initial");
    if (lib.hasSymbol(symbolName))
        return symbolName;
    std::string portraitName = portrait(lib, Expression::Calm);
    FigureFrame frame = figureFrame(m_params.key);
    SymbolDef& def = lib.addSymbol(symbolName, SymbolDef::Kind::Container);
    LibraryBuilder::add(def, symbolInstance(portraitName, "", frame.headX, frame.headY));
    return symbolName;
}

} // namespace artgen
