/*
 * Assembles the dressing screen as one container, adding parts from back to front: room, light,
 * figure, cards, tabs, garment strip, buttons, then the sliding and hidden panels. Small helpers
 * build the buttons as named library symbols and hand back the names, which are then placed as
 * instances. Most names start with the girl's key, so her pictures stay apart from another girl's.
 * Positions are fixed numbers that depend on one another, so moving a card, strip or track means
 * moving what lies on it.
 */
#include "artgen/DressingScreenArt.h"

#include "artgen/PathBuilder.h"
#include "artgen/PatternArt.h"

namespace artgen {

namespace {

using runtime::Rect;

const double kStripX = 568, kStripY = 142;   // the strip's window, 200 x 324
// The strip's pages are 200 wide and its rows 108 apart, which leaves 10 between buttons sideways
// and 8 downwards.
const double kButtonW = 190, kButtonH = 100;

runtime::Path rounded(const Rect& r, double radius)
{
    PathBuilder b;
    b.roundedRect(r, radius);
    return b.take();
}

// An existing symbol is kept and d is ignored, so one name must stand for one drawing.
std::string shapeSymbol(LibraryBuilder& lib, const std::string& name, const Drawing& d, SymbolDef::Kind kind = SymbolDef::Kind::Container)
{
    if (!lib.hasSymbol(name)) {
        SymbolDef& def = lib.addSymbol(name, kind);
        LibraryBuilder::add(def, shapeInstance(lib.addShape(name, d)));
    }
    return name;
}

// A garment button of the strip: the garment on a card, pressed a little lower.
std::string garmentButton(LibraryBuilder& lib, WardrobeArt& wardrobe, const std::string& key, GarmentSlot slot, int n)
{
    // The name identifies girl, slot and garment, so a repeated request returns the finished
    // button.
    std::string symbol = key + "/wardrobe/button/" + slotWord(slot) + "/" + std::to_string(n);
    if (lib.hasSymbol(symbol))
        return symbol;
    std::string up = wardrobe.thumbnail(slot, n, kButtonW, kButtonH, false);
    std::string down = wardrobe.thumbnail(slot, n, kButtonW, kButtonH, true);
    SymbolDef& def = lib.addSymbol(symbol, SymbolDef::Kind::Button, 3);
    // Looks 1 and 2 share the raised card; look 3 swaps in the pressed one.
    LibraryBuilder::add(def, onLooks(symbolInstance(up), 1, 2));
    LibraryBuilder::add(def, onLooks(symbolInstance(down), 3, 3));
    return symbol;
}

// A category tab: look 1 at rest, look 2 selected.
std::string tab(LibraryBuilder& lib, WardrobeArt& wardrobe, const std::string& key, GarmentSlot slot)
{
    std::string symbol = key + "/wardrobe/tab/" + slotWord(slot);
    if (lib.hasSymbol(symbol))
        return symbol;
    const double w = 70, h = 56;
    SymbolDef& def = lib.addSymbol(symbol, SymbolDef::Kind::Clip, 2);
    // Garment 1 stands for its whole category. The shift by half the size puts the tab's origin at
    // its middle, which is how the screen places it.
    LibraryBuilder::add(def, onLooks(symbolInstance(wardrobe.thumbnail(slot, 1, w, h, false), "", -w / 2, -h / 2), 1, 1));
    LibraryBuilder::add(def, onLooks(symbolInstance(wardrobe.thumbnail(slot, 1, w, h, true), "", -w / 2, -h / 2), 2, 2));
    return symbol;
}

// A pattern button: the pattern in overlay over a light and a dark half, as it will show on cloth.
std::string patternButton(LibraryBuilder& lib, const GirlParams& g, int n)
{
    std::string symbol = g.key + "/wardrobe/patternButton/" + std::to_string(n);
    if (lib.hasSymbol(symbol))
        return symbol;
    // The disc is centred on the origin, so scaling the pressed look shrinks it towards its
    // middle.
    const double r = 22;
    Drawing disc;
    PathBuilder shadow;
    shadow.circle({0, 3}, r);
    disc.fill(shadow.take(), Rgb{0x3a, 0x20, 0x48}, 0.22);
    PathBuilder left, right;
    // A single cubic bulges three quarters of the way to its control points, so 1.33 * r brings
    // the half disc out to almost exactly r.
    left.moveTo({0, -r}).cubicTo({-r * 1.33, -r}, {-r * 1.33, r}, {0, r}).close();
    right.moveTo({0, -r}).cubicTo({r * 1.33, -r}, {r * 1.33, r}, {0, r}).close();
    disc.fill(left.take(), mix(g.palette.light, g.palette.base, 0.35));
    disc.fill(right.take(), darker(g.palette.base, 0.3));
    Drawing rim;
    PathBuilder ring;
    ring.circle({0, 0}, r);
    rim.stroke(ring.take(), outlineTone(g.palette.base), 2.2);
    Drawing maskDisc;
    PathBuilder m;
    m.circle({0, 0}, r);
    maskDisc.fill(m.take(), Rgb{0, 0, 0});
    std::string discShape = lib.addShape(symbol + "/disc", disc);
    // The square just encloses the disc; the window mask cuts off its corners.
    std::string patternShape = lib.addShape(symbol + "/pattern", patternDrawing(n, Rect{-r, -r, 2 * r, 2 * r, false}));
    std::string maskShape = lib.addShape(symbol + "/window", maskDisc);
    std::string rimShape = lib.addShape(symbol + "/rim", rim);
    // The layers get a container of their own so that the button's looks can reuse them. Order
    // matters: the halves must lie under the pattern for the overlay to blend with them, and the
    // rim comes last to cover the cut edge.
    SymbolDef& face = lib.addSymbol(symbol + "/face", SymbolDef::Kind::Container);
    LibraryBuilder::add(face, shapeInstance(discShape));
    LibraryBuilder::add(face, shapeInstance(maskShape, 0, 0, "window"));
    InstanceDef& p = LibraryBuilder::add(face, shapeInstance(patternShape));
    p.blend = runtime::BlendMode::Overlay;
    p.mask = "window";
    LibraryBuilder::add(face, shapeInstance(rimShape));
    SymbolDef& def = lib.addSymbol(symbol, SymbolDef::Kind::Button, 3);
    LibraryBuilder::add(def, onLooks(symbolInstance(symbol + "/face"), 1, 2));
    // Pressed, the face moves down 2 and shrinks to 94 %.
    InstanceDef& down = LibraryBuilder::add(def, onLooks(symbolInstance(symbol + "/face", "", 0, 2), 3, 3));
    down.scaleX = down.scaleY = 0.94;
    return symbol;
}

} // namespace

// Builds the screen and returns its symbol's name. The background symbol is passed in by name, and
// the garment thumbnails and figure layers come from the helpers passed in. The symbol's name is
// fixed and carries no key, so a library holds one such screen.
std::string dressingScreen(LibraryBuilder& lib, Widgets& w, PanelArt& panels, const GirlParams& g,
                           const ScreenVariant& variant, WardrobeArt& wardrobe, FigureForms& figure,
                           const std::string& background)
{
    const Palette& p = g.palette;
    const std::string key = g.key;
    // This reference is used to the end of the function while many more symbols are added, so the
    // library must keep it valid.
    SymbolDef& screen = lib.addSymbol("DressingEngine", SymbolDef::Kind::Container, 1, "DressingEngine");
    LibraryBuilder::add(screen, symbolInstance(background, "bg")).cacheAsBitmap = true;

    // A pool of light on the floor where she stands, blended over the room. Kept small: a blended
    // layer is drawn apart and composed, which costs in proportion to its area.
    Drawing glow;
    PathBuilder gb;
    gb.ellipse({415, 552}, 118, 20);
    glow.fill(gb.take(), radialFill({415, 552}, 118, {{0, Rgb{255, 255, 255}, 0.8}, {255, Rgb{255, 255, 255}, 0}}));
    InstanceDef& light = LibraryBuilder::add(screen, symbolInstance(shapeSymbol(lib, key + "/dressing/glow", glow), "maskMc"));
    light.blend = runtime::BlendMode::Overlay;
    // The light is decoration and must not catch taps meant for what lies around it.
    light.mouseEnabled = false;
    light.mouseChildren = false;

    // Added before the cards, so the cards cover the figure wherever they overlap.
    figure.addDressingLayers(screen, kDressingPlace);

    // The wardrobe card on the right and the title card on the left.
    Drawing cards = Widgets::card(Rect{542, 76, 252, 454, false}, p.accent, mix(p.light, Rgb{255, 255, 255}, 0.45), 20, 0);
    PathBuilder window;
    // Leaves a margin of 4 round the strip's window.
    window.roundedRect(Rect{kStripX - 4, kStripY - 4, 208, 332, false}, 12);
    cards.fill(window.take(), mix(p.light, p.base, 0.12));
    // Both cards go into one drawing, so they share a single cached bitmap.
    cards.append(Widgets::card(Rect{22, 84, 256, 150, false}, p.base, mix(p.light, Rgb{255, 255, 255}, 0.5), 20, 50));
    TextStyle head;
    head.font = "Lobster Two Bold";
    head.size = 32;
    // Long names shrink the heading to stay inside its band.
    const std::string heading = g.name + "'s wardrobe";
    // The heading is measured at full size first, and the size is then scaled by the ratio: a
    // width of 339 gives 32 * 226 / 339, about 21.3.
    const double headWidth = w.text().outline(heading, head, {0, 0}).ink.width;
    if (headWidth > 226)
        head.size *= 226 / headWidth;
    cards.append(w.label(heading, head, {150, 110}, Rgb{255, 255, 255}, outlineTone(p.base), 2.5));
    TextStyle body;
    body.font = "Quicksand Bold";
    body.size = 18;
    body.wrapWidth = 220;
    body.lineSpacing = 3;
    cards.append(w.label("Pick a top, a bottom and sleeves. Tap what she wears to colour it.", body, {150, 184},
                         darker(p.base, 0.45), Rgb{0, 0, 0}, 0));
    PathBuilder track;
    track.roundedRect(Rect{550, 472, 236, 8, false}, 4);
    cards.fill(track.take(), mix(p.accent, p.light, 0.55));
    InstanceDef& deco = LibraryBuilder::add(screen, symbolInstance(shapeSymbol(lib, key + "/dressing/cards", cards)));
    deco.mouseEnabled = false;
    deco.cacheAsBitmap = true;

    // This order ties things together: the position is the tab's number, the end of its instance
    // name and the strip look with its garments.
    const GarmentSlot tabs[] = {GarmentSlot::Bodice, GarmentSlot::Bottom, GarmentSlot::Sleeves};
    for (int t = 1; t <= 3; ++t) {
        // The tabs are centred at 591, 668 and 745; at 70 wide they have 7 between them.
        InstanceDef& i = LibraryBuilder::add(screen, symbolInstance(tab(lib, wardrobe, key, tabs[t - 1]),
                                                                    std::string(slotWord(tabs[t - 1])) + "_" + std::to_string(t),
                                                                    591 + 77 * (t - 1), 108));
        // The first tab starts selected, to go with look 1 of the strip.
        i.look = t == 1 ? 2 : 1;
    }

    // The strip: look n holds the eight buttons of tab n, three to a page.
    Drawing windowShape;
    // The mask is drawn in screen coordinates because its instance sits at 0, 0. It belongs to the
    // screen, not the strip, so it stays put when the strip slides.
    windowShape.fill(rounded(Rect{kStripX, kStripY, 200, 324, false}, 10), Rgb{0, 0, 0});
    InstanceDef& windowMask = LibraryBuilder::add(screen, shapeInstance(lib.addShape(key + "/dressing/stripWindow", windowShape), 0, 0, "stripWindow"));
    windowMask.mouseEnabled = false;
    SymbolDef& strip = lib.addSymbol(key + "/dressing/strip", SymbolDef::Kind::Clip, 3);
    for (int t = 1; t <= 3; ++t)
        for (int n = 1; n <= WardrobeArt::kGarments; ++n) {
            // Garments fill a page from top to bottom, then go on one page to the right. Garment 8
            // has page 2 and row 1, so it sits at 405, 112.
            int page = (n - 1) / 3, row = (n - 1) % 3;
            // Garment 1 of the first slot has the same instance name as that slot's tab; their
            // different parents keep them apart.
            InstanceDef b = symbolInstance(garmentButton(lib, wardrobe, key, tabs[t - 1], n),
                                           std::string(slotWord(tabs[t - 1])) + "_" + std::to_string(n), 5 + 200.0 * page,
                                           4 + 108.0 * row);
            b.handCursor = true;
            // Limits the button to its own tab's look, so the three sets can share the same
            // places.
            LibraryBuilder::add(strip, onLooks(b, t, t));
        }
    InstanceDef& stripInstance = LibraryBuilder::add(screen, symbolInstance(key + "/dressing/strip", "cat_buttons", kStripX, kStripY));
    stripInstance.mask = "stripWindow";

    // The marker travels 225 units over the three pages; card and track are wide enough for it.
    Drawing marker;
    PathBuilder mb;
    mb.circle({0, 0}, 7);
    marker.fillStroke(mb.take(), solidFill(p.base), outlineTone(p.base), 2);
    // Starts with its left edge on the track's, 550 + 7, and level with the track's middle at 476.
    // After 225 units its centre is at 782 and its edge at 789, still inside the card's 794.
    InstanceDef& m = LibraryBuilder::add(screen, symbolInstance(shapeSymbol(lib, key + "/dressing/marker", marker), "scrollButton", 557, 476));
    m.mouseEnabled = false;
    panels.addButton(screen, w.roundButton(key + "/dressing/prev", Icon::Left, p.accent, 20), "prevB", 599, 506);
    panels.addButton(screen, w.roundButton(key + "/dressing/next", Icon::Right, p.accent, 20), "nextB", 737, 506);

    // Next appears once she wears a top.
    panels.addButton(screen, w.pillButton(key + "/dressing/done", "Next", p.base, 150, 54, 28), "nextButton", 150, 330).visible = false;
    panels.addButton(screen, w.roundButton(key + "/screens/homeButton", Icon::Home, p.base, 24), "homeButton", 42, 42);
    panels.addButton(screen, w.roundButton(key + "/screens/infoButton", Icon::Info, p.accent, 24), "infoButton", 100, 42);

    Drawing logo;
    PathBuilder lb;
    // Drawn round the origin, so the instance's position is the logo's middle.
    lb.roundedRect(Rect{-44, -15, 88, 30, false}, 15);
    logo.fillStroke(lb.take(), solidFill(Rgb{255, 255, 255}), outlineTone(p.base), 1.5);
    TextStyle logoText;
    logoText.font = "Lobster Two Bold";
    logoText.size = 20;
    logo.append(w.label("brelix", logoText, {0, 0}, p.base, Rgb{255, 255, 255}, 0));
    LibraryBuilder::add(screen, symbolInstance(shapeSymbol(lib, key + "/dressing/logo", logo), "logoBtn", 200, 42));

    // The pattern panel, out of sight below the screen until a garment is worn; it comes up beside
    // the picker.
    {
        std::string symbol = key + "/dressing/patternPanel";
        SymbolDef& panel = lib.addSymbol(symbol, SymbolDef::Kind::Clip, 1);
        Drawing card = Widgets::card(Rect{0, 0, 196, 110, false}, p.accent, mix(p.light, Rgb{255, 255, 255}, 0.5), 18, 0);
        LibraryBuilder::add(panel, shapeInstance(lib.addShape(symbol, card)));
        for (int n = 1; n <= 6; ++n) {
            // Two rows of three: pattern 5 gets column 1 and row 1, so it is centred at 98, 79.
            // With a radius of 22 the discs span 14 to 182 across, inside the card's 196.
            int col = (n - 1) % 3, row = (n - 1) / 3;
            InstanceDef& b = LibraryBuilder::add(panel, symbolInstance(patternButton(lib, g, n), "b" + std::to_string(n),
                                                                       36 + 62.0 * col, 29 + 50.0 * row));
            b.handCursor = true;
        }
        LibraryBuilder::add(screen, symbolInstance(symbol, "overlay_Mc", 330, 610));
    }

    // The colour picker, at its hidden place left of the screen. The code builds the colour field
    // into `cp` (140.95 x 81.5 units); `cp` is enlarged so the field is easy to touch.
    {
        std::string symbol = key + "/dressing/picker";
        SymbolDef& picker = lib.addSymbol(symbol, SymbolDef::Kind::Clip, 1);
        Drawing card = Widgets::card(Rect{8, 0, 318, 196, false}, p.base, mix(p.light, Rgb{255, 255, 255}, 0.5), 18, 40);
        TextStyle t;
        t.font = "Lobster Two Bold";
        t.size = 26;
        card.append(w.label("Colour", t, {120, 21}, Rgb{255, 255, 255}, outlineTone(p.base), 2));
        PathBuilder frame;
        frame.roundedRect(Rect{27, 49, 274, 136, false}, 6);
        card.fillStroke(frame.take(), solidFill(Rgb{255, 255, 255}), outlineTone(p.base), 2);
        LibraryBuilder::add(picker, shapeInstance(lib.addShape(symbol, card)));
        Drawing under;
        PathBuilder ub;
        // The rectangle has the colour field's own size, so cp's units match those of the field
        // built into it.
        ub.rect(Rect{0, 0, 140.95, 81.5, false});
        under.fill(ub.take(), Rgb{255, 255, 255});
        std::string cp = shapeSymbol(lib, key + "/dressing/colourArea", under);
        InstanceDef& area = LibraryBuilder::add(picker, symbolInstance(cp, "cp", 30, 52));
        // The two factors differ, about 1.90 across and 1.60 down, so whatever is put into cp is
        // stretched sideways. The result, 268 x 130, leaves 3 units of the white frame showing on
        // each side.
        area.scaleX = 268.0 / 140.95;
        area.scaleY = 130.0 / 81.5;
        panels.addButton(picker, w.roundButton(key + "/dressing/closePicker", Icon::Close, p.accent, 20), "closeP", 296, 20);
        // The card's right edge is at 8 + 318 = 326, so at -336 it ends 10 units left of the
        // screen. A wider card needs a position further out.
        LibraryBuilder::add(screen, symbolInstance(symbol, "pickerMc", -336, 396.25));
    }

    // The panels come last so that they open above everything else on the screen.
    PanelArt::addHidden(screen,
                        panels.helpPanel(key + "/dressing/help", "Dress her up",
                                         "Choose a tab, then a garment from the strip; the arrows show more. Tap a "
                                         "garment she wears to colour it with the picker and to give it a pattern. "
                                         "Next keeps her outfit.",
                                         Rect{170, 120, 460, 340, false}),
                        "infoPannel", true);
    // The home panel is built just for variants that ask for it, though the home button above is
    // added in either case.
    if (variant.homePanel)
        PanelArt::addHidden(screen, panels.homePanel(key + "/screens/homePanel"), "homePannel", false);
    return "DressingEngine";
}

} // namespace artgen
