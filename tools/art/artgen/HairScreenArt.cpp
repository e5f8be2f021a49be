/*
 * Builds the symbol tree of the hair screen for one girl: part buttons on the left, a style panel
 * on the right, and either a colour grid inside that panel or a separate colour panel. hairScreen
 * places everything, and the helpers above it make the buttons, each stored under a name built
 * from its arguments so that a repeated request reuses it. Numbers link the pieces: hair part n (2
 * to 4) is button but_n and look n of the style panel. Instances are added from the bottom up,
 * starting with the background and the figure.
 */
#include "artgen/HairScreenArt.h"

#include "artgen/PathBuilder.h"

namespace artgen {

namespace {

using runtime::Rect;

// Indexed by n - 2 for looks 2 to 4. The order must match the labels in hairScreen, or a button
// would carry the wrong word.
const HairPartKind kParts[] = {HairPartKind::Front, HairPartKind::Middle, HairPartKind::Back};

// The shadow stays at 3 below the centre while the face moves by dy. A pressed disc with dy = 2
// therefore sits 1 above its shadow and seems to sink.
Drawing disc(double r, Rgb face, Rgb rim, double dy)
{
    Drawing d;
    PathBuilder shadow;
    shadow.circle({0, 3}, r);
    d.fill(shadow.take(), Rgb{0x3a, 0x20, 0x48}, 0.22);
    PathBuilder b;
    b.circle({0, dy}, r);
    d.fillStroke(b.take(), linearFill({0, -r}, {0, r}, {{0, lighter(face, 0.35)}, {255, face}}), rim, 2);
    return d;
}

// A style button: the style on a small head on a round card, origin at its centre (it pops in
// and out about it).
std::string styleButton(LibraryBuilder& lib, HairStyleArt& hair, const GirlParams& g, HairPartKind part, int look,
                        int colour, double r)
{
    // The name holds whatever changes the picture, so equal buttons share one symbol. The radius
    // is cut to a whole number: 22 and 22.4 would get the same name, and the second call would
    // receive the first button.
    std::string symbol = g.key + "/hair/styleButton/" + hairPartWord(part) + "/" + std::to_string(look) + "/" +
                         std::to_string(colour) + "/" + std::to_string(static_cast<int>(r));
    if (lib.hasSymbol(symbol))
        return symbol;
    Rgb face = mix(g.palette.light, Rgb{255, 255, 255}, 0.5);
    // Colour 0 is the choice without a colour of its own; its rim takes the base tone, the others
    // the accent tone.
    Rgb rim = colour == 0 ? outlineTone(g.palette.base) : outlineTone(g.palette.accent);
    std::string up = lib.addShape(symbol + "/up", disc(r, face, rim, 0));
    std::string down = lib.addShape(symbol + "/down", disc(r, mix(face, g.palette.base, 0.3), rim, 2));
    std::string thumb = hair.thumbnail(part, look, colour, r * 1.7);
    SymbolDef& def = lib.addSymbol(symbol, SymbolDef::Kind::Button, 3);
    // Looks 1 and 2 share the raised disc, look 3 is the pressed one.
    LibraryBuilder::add(def, onLooks(shapeInstance(up), 1, 2));
    LibraryBuilder::add(def, onLooks(shapeInstance(down), 3, 3));
    // Long styles run past the disc; the window keeps them on it.
    Drawing windowDrawing;
    PathBuilder wb;
    // One smaller than the disc and one lower, so for r = 22 it spans y = -20 to 22 and the hair
    // stays off the upper rim.
    wb.circle({0, 1}, r - 1);
    windowDrawing.fill(wb.take(), Rgb{0, 0, 0});
    std::string window = lib.addShape(symbol + "/window", windowDrawing);
    // The thumbnails below name this instance as their mask, so the two strings must match. It
    // takes no mouse input, and neither do they, which leaves the disc as the button's target.
    LibraryBuilder::add(def, shapeInstance(window, 0, 0, "thumbWindow")).mouseEnabled = false;
    InstanceDef shown = onLooks(symbolInstance(thumb), 1, 2);
    shown.mask = "thumbWindow";
    LibraryBuilder::add(def, shown).mouseEnabled = false;
    // Two lower, the same step as the pressed disc, so the picture moves with the face under it.
    InstanceDef pressed = onLooks(symbolInstance(thumb, "", 0, 2), 3, 3);
    pressed.mask = "thumbWindow";
    LibraryBuilder::add(def, pressed).mouseEnabled = false;
    return symbol;
}

// A part button: look 1 at rest, look 2 selected.
std::string partButton(LibraryBuilder& lib, Widgets& w, HairStyleArt& hair, const GirlParams& g, HairPartKind part,
                       const std::string& label)
{
    // The label is not in the name: a second call for the same part returns the first symbol,
    // whatever label it passes.
    std::string symbol = g.key + "/hair/partButton/" + hairPartWord(part);
    if (lib.hasSymbol(symbol))
        return symbol;
    SymbolDef& def = lib.addSymbol(symbol, SymbolDef::Kind::Clip, 2);
    for (int look = 1; look <= 2; ++look) {
        // The selected look is marked by a full base colour, a thicker rim and a white outlined
        // label; its size and position stay the same, so nothing jumps when it changes.
        bool on = look == 2;
        Drawing d;
        PathBuilder shadow, body;
        shadow.roundedRect(Rect{-56, -44, 112, 92, false}, 18);
        d.fill(shadow.take(), Rgb{0x3a, 0x20, 0x48}, 0.22);
        body.roundedRect(Rect{-56, -47, 112, 92, false}, 18);
        Rgb face = on ? g.palette.base : mix(g.palette.light, Rgb{255, 255, 255}, 0.5);
        d.fillStroke(body.take(), solidFill(face), outlineTone(g.palette.base), on ? 3 : 2);
        TextStyle t;
        t.font = "Quicksand Bold";
        t.size = 17;
        d.append(w.label(label, t, {0, 34}, on ? Rgb{255, 255, 255} : darker(g.palette.base, 0.4),
                         on ? outlineTone(g.palette.base) : Rgb{255, 255, 255}, on ? 2 : 0));
        LibraryBuilder::add(def, onLooks(shapeInstance(lib.addShape(symbol + "/" + std::to_string(look), d)), look, look));
    }
    // The thumbnail stays above the label.
    Drawing window;
    PathBuilder wb;
    // Ends at y = 19, above the label's position at 34, so long hair is cut before it reaches the
    // word.
    wb.roundedRect(Rect{-52, -45, 104, 64, false}, 14);
    window.fill(wb.take(), Rgb{0, 0, 0});
    LibraryBuilder::add(def, shapeInstance(lib.addShape(symbol + "/window", window), 0, 0, "thumbWindow")).mouseEnabled = false;
    // Shows look 1 in colour 1 on both looks of the button, as no look range is set.
    InstanceDef thumb = symbolInstance(hair.thumbnail(part, 1, 1, 62), "", 0, -14);
    thumb.mask = "thumbWindow";
    LibraryBuilder::add(def, thumb).mouseEnabled = false;
    return symbol;
}

std::string colourButton(LibraryBuilder& lib, const GirlParams& g, int number, Rgb colour)
{
    // Named by number and not by colour, so within one girl a number must stand for one colour: a
    // later call with another colour would return the first button.
    std::string symbol = g.key + "/hair/colourButton/" + std::to_string(number);
    if (lib.hasSymbol(symbol))
        return symbol;
    SymbolDef& def = lib.addSymbol(symbol, SymbolDef::Kind::Button, 3);
    for (int look = 1; look <= 3; ++look) {
        // The pressed look moves disc, blob and lock down together. Every y below needs the dy, or
        // that part would stay behind.
        double dy = look == 3 ? 2 : 0;
        Drawing d = disc(22, Rgb{255, 255, 255}, outlineTone(g.palette.base), dy);
        // A lock of hair in the colour.
        HairTones t = hairTones(colour);
        PathBuilder lock;
        lock.moveTo({-6, -15 + dy}).cubicTo({10, -12 + dy}, {-8, 4 + dy}, {8, 15 + dy}).cubicTo({-12, 10 + dy}, {6, -4 + dy}, {-6, -15 + dy});
        PathBuilder blob;
        blob.circle({0, dy}, 15);
        d.fillStroke(blob.take(), solidFill(t.base), t.outline, 1.5);
        d.fill(lock.take(), t.shine, 0.8);
        LibraryBuilder::add(def, onLooks(shapeInstance(lib.addShape(symbol + "/" + std::to_string(look), d)), look, look));
    }
    return symbol;
}

} // namespace

// Adds the whole screen to the library and returns its symbol name. variant.gridHair decides
// between two layouts: a grid where a style and its colour are picked with one button, or a single
// column of styles with colours in a panel of their own.
std::string hairScreen(LibraryBuilder& lib, Widgets& w, PanelArt& panels, const GirlParams& g,
                       const ScreenVariant& variant, HairStyleArt& hair, FigureForms& figure,
                       const std::string& background)
{
    const Palette& p = g.palette;
    const std::string key = g.key;
    // This reference is used to the end of the function while helpers add more symbols, so the
    // library must keep earlier symbols in place.
    SymbolDef& screen = lib.addSymbol("HairEngine", SymbolDef::Kind::Clip, 1, "HairEngine");
    LibraryBuilder::add(screen, symbolInstance(background, "bg")).cacheAsBitmap = true;
    InstanceDef& body = LibraryBuilder::add(screen, symbolInstance(figure.hairFigure(), "bodyMc", kZoomStartPlace.x, kZoomStartPlace.y));
    // Starts at the same place and scale as kZoomStartPlace. The figure takes no mouse input, so
    // it cannot catch clicks meant for the controls.
    body.scaleX = body.scaleY = kZoomStartPlace.scale;
    body.mouseEnabled = false;

    const char* labels[] = {"Front", "Middle", "Back"};
    // Gives but_2 for Front at y = 190, but_3 for Middle at 302 and but_4 for Back at 414.
    for (int n = 2; n <= 4; ++n) {
        InstanceDef& b = LibraryBuilder::add(screen, symbolInstance(partButton(lib, w, hair, g, kParts[n - 2], labels[n - 2]),
                                                                    "but_" + std::to_string(n), 70, 190 + 112.0 * (n - 2)));
        b.handCursor = true;
    }

    // The style panel: look n holds the styles of hair part cat_n; look 1 is never shown.
    SymbolDef& panel = lib.addSymbol(key + "/hair/stylePanel", SymbolDef::Kind::Clip, 4);
    if (variant.gridHair) {
        Drawing back = Widgets::card(Rect{538, 84, 256, 424, false}, p.accent, mix(p.light, Rgb{255, 255, 255}, 0.45), 18, 0);
        // Column heads: any colour (keeps the one chosen last), then the four colours.
        for (int c = 1; c <= 5; ++c) {
            // Uses the same x formula as the button columns below (566, 614, 662, 710, 758), so
            // each head stands over its column. Change one and the other must follow.
            PathBuilder dot;
            dot.circle({566 + 48.0 * (c - 1), 106}, 10);
            if (c == 1)
                back.fillStroke(dot.take(), solidFill(Rgb{0xc4, 0xbc, 0xcf}), outlineTone(p.base), 1.5);
            else {
                // Column 2 shows colour 1 and column 5 colour 4, the same shift by one that the
                // buttons use.
                HairTones t = hairTones(hair.colour(c - 1));
                back.fillStroke(dot.take(), solidFill(t.base), t.outline, 1.5);
            }
        }
        LibraryBuilder::add(panel, onLooks(shapeInstance(lib.addShape(key + "/hair/stylePanel/grid", back)), 2, 4));
        for (int n = 2; n <= 4; ++n)
            for (int row = 1; row <= 6; ++row)
                for (int col = 1; col <= 5; ++col) {
                    // Row r holds style r + 1, so style 1 is not offered, and column c holds
                    // colour c - 1, with 0 for the first column. b6_5 is style 7 in colour 4, at
                    // (758, 458). The names repeat for each hair part; the look n they are limited
                    // to tells them apart.
                    InstanceDef b = symbolInstance(styleButton(lib, hair, g, kParts[n - 2], row + 1, col - 1, 22),
                                                   "b" + std::to_string(row) + "_" + std::to_string(col),
                                                   566 + 48.0 * (col - 1), 148 + 62.0 * (row - 1));
                    b.handCursor = true;
                    LibraryBuilder::add(panel, onLooks(b, n, n));
                }
    } else {
        Drawing back = Widgets::card(Rect{684, 84, 106, 448, false}, p.accent, mix(p.light, Rgb{255, 255, 255}, 0.45), 18, 0);
        LibraryBuilder::add(panel, onLooks(shapeInstance(lib.addShape(key + "/hair/stylePanel/column", back)), 2, 4));
        for (int n = 2; n <= 4; ++n)
            for (int row = 1; row <= 6; ++row) {
                // One larger button per style, shown in colour 1. The names keep the ending _1, so
                // they match the grid's first column.
                InstanceDef b = symbolInstance(styleButton(lib, hair, g, kParts[n - 2], row + 1, 1, 31),
                                               "b" + std::to_string(row) + "_1", 737, 122 + 73.0 * (row - 1));
                b.handCursor = true;
                LibraryBuilder::add(panel, onLooks(b, n, n));
            }
    }
    InstanceDef& styles = LibraryBuilder::add(screen, symbolInstance(key + "/hair/stylePanel", "buttons"));
    // Look 2 holds the styles of the front hair, so the panel has valid content from the start,
    // though it begins hidden.
    styles.look = 2;
    styles.visible = false;

    // The grid already offers the colours, so this panel exists only for the column layout.
    // Buttons c_1 to c_6 run from x = 236 to 516, and c_7 at 576 closes it.
    if (!variant.gridHair) {
        std::string symbol = key + "/hair/colourPanel";
        SymbolDef& colours = lib.addSymbol(symbol, SymbolDef::Kind::Clip, 1);
        Drawing card = Widgets::card(Rect{196, 520, 420, 72, false}, p.base, mix(p.light, Rgb{255, 255, 255}, 0.5), 20, 0);
        LibraryBuilder::add(colours, shapeInstance(lib.addShape(symbol, card)));
        for (int c = 1; c <= 6; ++c)
            panels.addButton(colours, colourButton(lib, g, c, hair.colour(c)), "c_" + std::to_string(c), 236 + 56.0 * (c - 1), 556);
        panels.addButton(colours, w.roundButton(key + "/hair/closeColours", Icon::Close, p.accent, 20), "c_7", 576, 556);
        PanelArt::addHidden(screen, symbol, "colorPannel", false);
    }

    // These go in before the help and home panels, so an opened panel lies over them.
    panels.addButton(screen, w.pillButton(key + "/hair/done", "Done", p.base, 130, 50, 26), "nextButton", 710, 566);
    panels.addButton(screen, w.roundButton(key + "/screens/homeButton", Icon::Home, p.base, 24), "homeButton", 42, 42);
    panels.addButton(screen, w.roundButton(key + "/screens/infoButton", Icon::Info, p.accent, 24), "infoButton", 100, 42);
    PanelArt::addHidden(screen,
                        panels.helpPanel(key + "/hair/help", "Style her hair",
                                         variant.gridHair
                                             ? "Pick front, middle or back on the left, then a style on the right: each "
                                               "column gives it a colour, the first keeps the colour you chose last. Done "
                                               "keeps her hair."
                                             : "Pick front, middle or back on the left, then a style on the right, and a "
                                               "colour below her. Done keeps her hair.",
                                         Rect{170, 120, 460, 340, false}),
                        "infoPannel", true);
    if (variant.homePanel)
        PanelArt::addHidden(screen, panels.homePanel(key + "/screens/homePanel"), "homePannel", false);
    return "HairEngine";
}

} // namespace artgen
