#include "artgen/FigureForms.h"

#include "artgen/BodyLandmarks.h"
#include "artgen/PathBuilder.h"

namespace artgen {

namespace {

const GarmentSlot kSlots[] = {GarmentSlot::Bottom, GarmentSlot::Bodice, GarmentSlot::Sleeves};

} // namespace

FigureForms::FigureForms(LibraryBuilder& lib, FigureArt& figure, WardrobeArt& wardrobe, HairStyleArt& hair)
    : m_lib(lib), m_figure(figure), m_wardrobe(wardrobe), m_hair(hair)
{
    m_figure.portrait(m_lib, Expression::Calm); // her body and face shapes
}

std::string FigureForms::makeUpLayer(int k)
{
    std::string symbol = name("makeup/layer/" + std::to_string(k));
    if (m_lib.hasSymbol(symbol))
        return symbol;
    // Looks 1..6 are the shades; the last look shows no make-up.
    SymbolDef& def = m_lib.addSymbol(symbol, SymbolDef::Kind::Clip, 7);
    for (int j = 1; j <= 6; ++j)
        LibraryBuilder::add(def, onLooks(shapeInstance(name("makeup/" + std::to_string(k) + "/" + std::to_string(j))), j, j));
    return symbol;
}

// The face's shapes with the make-up layers between them, back to front: blush and eye shadow
// under the eyes, liner over them, brow colour over the brows, lipstick over the mouth, sparkle last.
std::string FigureForms::faceContainer()
{
    std::string symbol = name("figure/face");
    if (m_lib.hasSymbol(symbol))
        return symbol;
    SymbolDef& def = m_lib.addSymbol(symbol, SymbolDef::Kind::Container);
    auto layer = [&](int k) {
        InstanceDef& i = LibraryBuilder::add(def, symbolInstance(makeUpLayer(k), "cat_" + std::to_string(k)));
        i.look = 7;
        i.alpha = kMakeUpShownAlpha;
    };
    LibraryBuilder::add(def, shapeInstance(name("face/skin")));
    layer(4);
    layer(2);
    LibraryBuilder::add(def, shapeInstance(name("face/eyes")));
    layer(3);
    LibraryBuilder::add(def, shapeInstance(name("face/brows")));
    layer(6);
    LibraryBuilder::add(def, shapeInstance(name("face/mouth")));
    layer(5);
    layer(7);
    return symbol;
}

// Her forearms and hands once more, above the bottoms and tops, so that wide skirts and long tops
// pass behind her hands; the sleeves go over them. Only the arm's own edges are outlined, so the
// copy joins the arm beneath without a seam.
std::string FigureForms::forearms()
{
    std::string shapeName = name("figure/forearms");
    if (m_lib.hasShape(shapeName))
        return shapeName;
    const GirlColors& c = m_figure.colors();
    Drawing d;
    for (double s : {1.0, -1.0}) {
        Polygon arm = body::rightForearm(176);
        if (s < 0)
            arm = mirroredX(arm);
        d.fill(smoothPath(arm, 0.9), c.skin);
        // Light from the upper left: the shade falls on each arm's right-hand side.
        Polygon shade;
        for (double y = 176; y <= 256; y += 8)
            shade.push_back({s > 0 ? body::armOuter(y) : -body::armInner(y), y});
        for (double y = 256; y >= 176; y -= 8) {
            double outer = body::armOuter(y), inner = body::armInner(y);
            double right = s > 0 ? outer : -inner, width = outer - inner;
            shade.push_back({right - width * 0.38, y});
        }
        d.fill(polygonPath(shade), c.skinShadow);
        PathBuilder edges;
        std::vector<Point> outerEdge, innerEdge;
        for (double y = 176; y <= 256; y += 8) {
            outerEdge.push_back({s * body::armOuter(y), y});
            innerEdge.push_back({s * body::armInner(y), y});
        }
        edges.smooth(outerEdge, false, 0.6);
        edges.smooth(innerEdge, false, 0.6);
        d.stroke(edges.take(), c.skinOutline, 1.6);
        Polygon hand = body::rightHand();
        if (s < 0)
            hand = mirroredX(hand);
        d.outlined(smoothPath(hand, 0.9), c.skin, 1.5);
    }
    return m_lib.addShape(shapeName, d);
}

void FigureForms::addLayers(SymbolDef& target, Form form, const FigurePlace& place)
{
    FigureFrame frame = figureFrame(m_figure.params().key);
    auto put = [&](InstanceDef i) -> InstanceDef& {
        i.x = place.x + place.scale * frame.headX;
        i.y = place.y + place.scale * frame.headY;
        i.scaleX = i.scaleY = place.scale;
        return LibraryBuilder::add(target, std::move(i));
    };
    const bool hair = form == Form::Hair;
    auto hairPart = [&](HairPartKind part, const char* hairName) {
        InstanceDef& i = put(symbolInstance(m_hair.part(part), hair ? hairName : hairPartWord(part)));
        i.look = 1;
        i.mouseEnabled = false; // a tap on her hair reaches the garment beneath
        i.mouseChildren = false;
    };

    if (form == Form::MakeUp) {
        // The end picture covers her own coordinates from 0 to F times her size: this clear
        // corner makes her bounds start at her own origin, so all of her lies inside it.
        Drawing corner;
        PathBuilder b;
        b.rect(runtime::Rect{0, 0, 1, 1, false});
        corner.fill(b.take(), Rgb{255, 255, 255}, 0);
        InstanceDef& i = LibraryBuilder::add(target, shapeInstance(m_lib.addShape(name("figure/corner"), corner), place.x, place.y));
        i.scaleX = i.scaleY = place.scale;
        i.mouseEnabled = false;
    }
    hairPart(HairPartKind::Back, "cat_4");
    put(shapeInstance(name("body"))).mouseEnabled = false;
    const char* overlays[] = {"overlay1", "overlay2", "overlay3"};
    for (int s = 0; s < 3; ++s) {
        GarmentSlot slot = kSlots[s];
        std::string word = slotWord(slot);
        // Nothing worn and no pattern until the saved look or the player says otherwise.
        put(symbolInstance(m_wardrobe.holder(slot), word + "_holder")).look = WardrobeArt::kGarments + 1;
        InstanceDef& mask = put(symbolInstance(m_wardrobe.mask(slot), word + "_mask"));
        mask.look = WardrobeArt::kGarments + 1;
        mask.mouseEnabled = false;
        mask.mouseChildren = false;
        InstanceDef& overlay = put(symbolInstance(m_wardrobe.overlay(slot), overlays[s]));
        overlay.look = WardrobeArt::kPatterns + 1;
        overlay.mask = word + "_mask";
        overlay.blend = runtime::BlendMode::Overlay;
        overlay.mouseEnabled = false;
        overlay.mouseChildren = false;
        if (slot == GarmentSlot::Bodice)
            put(shapeInstance(forearms())).mouseEnabled = false;
    }

    switch (form) {
    case Form::Chapter:
    case Form::Dressing:
        put(symbolInstance(faceContainer(), "faceMc")).mouseEnabled = false;
        break;
    case Form::Hair:
        for (const char* part : {"face/skin", "face/eyes", "face/brows", "face/mouth"})
            put(shapeInstance(name(part))).mouseEnabled = false;
        break;
    case Form::MakeUp: {
        auto layer = [&](int k) {
            InstanceDef& i = put(symbolInstance(makeUpLayer(k), "cat_" + std::to_string(k)));
            i.look = 7;
            i.alpha = kMakeUpStartAlpha;
            i.mouseEnabled = false;
        };
        put(shapeInstance(name("face/skin"))).mouseEnabled = false;
        layer(4);
        layer(2);
        put(shapeInstance(name("face/eyes"))).mouseEnabled = false;
        layer(3);
        put(shapeInstance(name("face/brows"))).mouseEnabled = false;
        layer(6);
        put(shapeInstance(name("face/mouth"))).mouseEnabled = false;
        layer(5);
        layer(7);
        break;
    }
    }
    hairPart(HairPartKind::Middle, "cat_3");
    hairPart(HairPartKind::Front, "cat_2");

    if (form == Form::MakeUp) {
        // The tap area over her face, hidden until a shade is chosen; a clear fill still takes taps.
        std::string zone = name("figure/tapArea");
        if (!m_lib.hasSymbol(zone)) {
            Drawing d;
            PathBuilder b;
            b.ellipse({0, -2}, 62, 74);
            d.fill(b.take(), Rgb{255, 255, 255}, 0);
            SymbolDef& def = m_lib.addSymbol(zone, SymbolDef::Kind::Clip, 1);
            LibraryBuilder::add(def, shapeInstance(m_lib.addShape(zone, d)));
        }
        put(symbolInstance(zone, "zone")).visible = false;
    }
}

std::string FigureForms::chapterFigure()
{
    std::string symbol = name("figure/chapterForm");
    if (!m_lib.hasSymbol(symbol))
        addLayers(m_lib.addSymbol(symbol, SymbolDef::Kind::Container), Form::Chapter, {});
    return symbol;
}

std::string FigureForms::hairFigure()
{
    std::string symbol = name("figure/hairForm");
    if (!m_lib.hasSymbol(symbol))
        addLayers(m_lib.addSymbol(symbol, SymbolDef::Kind::Clip, 1), Form::Hair, {});
    return symbol;
}

std::string FigureForms::makeUpFigure()
{
    std::string symbol = name("figure/makeUpForm");
    if (!m_lib.hasSymbol(symbol))
        addLayers(m_lib.addSymbol(symbol, SymbolDef::Kind::Clip, 1), Form::MakeUp, {});
    return symbol;
}

void FigureForms::addDressingLayers(SymbolDef& screen, const FigurePlace& place) { addLayers(screen, Form::Dressing, place); }

} // namespace artgen
