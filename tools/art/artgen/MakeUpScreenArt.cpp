/*
 * Draws the make-up screen back to front: the order of the add calls is the stacking order, from
 * the background up to the tool cursor. One table of shades, computed once, colours the tool
 * buttons, the shade panel and the cursor tips, so a category k (2 to 7) and a shade j (1 to 6)
 * mean the same colour in each. Looks carry the choices: look k of the panel and of the cursor
 * belongs to tool k, and look j of a cursor tip to shade j. The parts of the end screen are built
 * along with the rest but start hidden. Masks refer to their window by instance name, so the two
 * strings have to agree.
 */
#include "artgen/MakeUpScreenArt.h"

#include "artgen/HairScreenArt.h"
#include "artgen/Motifs.h"
#include "artgen/PathBuilder.h"

#include <array>
#include <functional>

namespace artgen {

namespace {

using runtime::Matrix;
using runtime::Rect;

// Indexed by k - 2, since tool numbers run from 2 to 7; the order must match the cases in tool().
const char* const kToolNames[] = {"Eye shadow", "Liner", "Blush", "Lipstick", "Brows", "Sparkle"};

// A tool drawn along its axis from its tip at the origin, turned so that it points down-left:
// the tip is where the shade goes on.
struct ToolDrawings {
    // The part that looks the same for every shade. Users put the tip in front of it, so the tip
    // hides the seam where the two overlap.
    Drawing body;
    // Draws the tip afresh for a given shade: once for the tool's button and six times for the
    // cursor.
    std::function<Drawing(Rgb)> tipFor;
    Drawing tip(Rgb shade) const { return tipFor(shade); }
};

// Button and cursor both get their picture here, so the tool on the card is the one that follows
// the pointer. The handle takes the girl's base colour, while k picks the form.
ToolDrawings tool(int k, const Palette& p)
{
    // The paths below are laid out along the positive x axis and turned as they are built. A
    // handle end at (64, 0) lands near (37, -52), up and to the right, while the origin, where the
    // tip sits, does not move.
    Matrix m = Matrix::rotationDegrees(-55);
    // The matrix is captured by value, and the tipFor functions in turn copy this lambda. They are
    // called after tool() has returned, so a capture by reference would leave them with dead
    // locals.
    auto path = [m](const std::function<void(PathBuilder&)>& f) {
        PathBuilder b(m);
        f(b);
        return b.take();
    };
    Rgb handle = p.base, metal{0xd8, 0xd0, 0xe0};
    ToolDrawings t;
    switch (k) {
    case 2: // an applicator wand with a sponge tip
        t.body.fillStroke(path([](PathBuilder& b) { b.roundedRect(Rect{12, -3, 52, 6, false}, 3); }), solidFill(handle), outlineTone(handle), 1.2);
        t.tipFor = [=](Rgb s) {
            Drawing d;
            // The sponge spans x from -1 to 15 and the handle starts at 12, so three units of
            // overlap close the joint.
            d.fillStroke(path([](PathBuilder& b) { b.ellipse({7, 0}, 8, 5); }), solidFill(s), outlineTone(s), 1.2);
            return d;
        };
        break;
    case 3: // a fine liner pencil
        t.body.fillStroke(path([](PathBuilder& b) { b.rect(Rect{12, -3.5, 54, 7, false}); }), solidFill(handle), outlineTone(handle), 1.2);
        t.body.fillStroke(path([](PathBuilder& b) { b.polygon({{12, -3.5}, {12, 3.5}, {4, 0.8}, {4, -0.8}}); }), solidFill(Rgb{0xf0, 0xd8, 0xb0}), Rgb{0xa0, 0x80, 0x60}, 1);
        t.tipFor = [=](Rgb s) {
            Drawing d;
            // The coloured point starts at 5 and the wooden cone ends at 4, which leaves no gap
            // between them.
            d.fillStroke(path([](PathBuilder& b) { b.polygon({{5, -1.2}, {5, 1.2}, {0, 0}}); }), solidFill(s), outlineTone(s), 0.8);
            return d;
        };
        break;
    case 4: // a round blush brush
        t.body.fillStroke(path([](PathBuilder& b) { b.roundedRect(Rect{26, -3.5, 44, 7, false}, 3.5); }), solidFill(handle), outlineTone(handle), 1.2);
        // The metal ring, x from 20 to 28, is drawn after the handle and covers its first two
        // units; the bristles reach to 22 and cover the ring's front edge in the same way.
        t.body.fillStroke(path([](PathBuilder& b) { b.rect(Rect{20, -5, 8, 10, false}); }), solidFill(metal), Rgb{0x80, 0x78, 0x90}, 1);
        t.tipFor = [=](Rgb s) {
            Drawing d;
            d.fillStroke(path([](PathBuilder& b) { b.ellipse({11, 0}, 11, 8.5); }), solidFill(s), outlineTone(s), 1.2);
            return d;
        };
        break;
    case 5: // a lipstick
        t.body.fillStroke(path([](PathBuilder& b) { b.roundedRect(Rect{22, -8, 40, 16, false}, 3); }), solidFill(handle), outlineTone(handle), 1.2);
        t.body.fillStroke(path([](PathBuilder& b) { b.rect(Rect{14, -6, 9, 12, false}); }), solidFill(Rgb{0xe8, 0xc8, 0x60}), Rgb{0x8a, 0x6a, 0x20}, 1);
        t.tipFor = [=](Rgb s) {
            Drawing d;
            d.fillStroke(path([](PathBuilder& b) { b.polygon({{15, -5}, {15, 5}, {3, 5}, {0, -1}, {4, -5}}); }), solidFill(s), outlineTone(s), 1);
            return d;
        };
        break;
    case 6: // a slanted brow pencil
        t.body.fillStroke(path([](PathBuilder& b) { b.rect(Rect{14, -4.5, 46, 9, false}); }), solidFill(mix(handle, Rgb{0x50, 0x40, 0x38}, 0.5)), Rgb{0x30, 0x24, 0x20}, 1.2);
        t.body.fillStroke(path([](PathBuilder& b) { b.polygon({{14, -4.5}, {14, 4.5}, {6, 2}, {6, -2}}); }), solidFill(Rgb{0xf0, 0xd8, 0xb0}), Rgb{0xa0, 0x80, 0x60}, 1);
        t.tipFor = [=](Rgb s) {
            Drawing d;
            d.fillStroke(path([](PathBuilder& b) { b.polygon({{7, -2.2}, {7, 2.2}, {0, 1}, {1, -1.5}}); }), solidFill(s), outlineTone(s), 0.8);
            return d;
        };
        break;
    // The callers run k from 2 to 7, so this branch draws tool 7.
    default: // a star wand
        t.body.fillStroke(path([](PathBuilder& b) { b.roundedRect(Rect{18, -2.5, 50, 5, false}, 2.5); }), solidFill(metal), Rgb{0x80, 0x78, 0x90}, 1);
        t.tipFor = [=](Rgb s) {
            Drawing d;
            d.fillStroke(path([](PathBuilder& b) { b.polygon(starPolygon({9, 0}, 10, 4.2, 5)); }), solidFill(s), outlineTone(s), 1);
            return d;
        };
        break;
    }
    return t;
}

// The shadow stays 3 units below the origin while the disc moves by dy. Pressed by 2, the disc
// leaves just 1 unit of shadow showing, which makes it look pushed in. The gradient is tied to r
// and does not move with dy.
Drawing roundCard(double r, Rgb face, Rgb rim, double dy)
{
    Drawing d;
    PathBuilder shadow;
    shadow.circle({0, 3}, r);
    d.fill(shadow.take(), Rgb{0x3a, 0x20, 0x48}, 0.22);
    PathBuilder b;
    b.circle({0, dy}, r);
    d.fillStroke(b.take(), linearFill({0, -r}, {0, r}, {{0, lighter(face, 0.4)}, {255, face}}), rim, 2);
    return d;
}

// Three looks, the last pressed 2 units lower.
std::string pressable(LibraryBuilder& lib, const std::string& symbol, const std::function<Drawing(double)>& draw)
{
    // The symbol name is the key for reuse: when it is taken, draw is not called at all, so two
    // different pictures need two names.
    if (lib.hasSymbol(symbol))
        return symbol;
    std::string up = lib.addShape(symbol + "/up", draw(0));
    std::string down = lib.addShape(symbol + "/down", draw(2));
    SymbolDef& def = lib.addSymbol(symbol, SymbolDef::Kind::Button, 3);
    LibraryBuilder::add(def, onLooks(shapeInstance(up), 1, 2));
    LibraryBuilder::add(def, onLooks(shapeInstance(down), 3, 3));
    return symbol;
}

// Wraps a drawing in a symbol with one shape. If the name is taken, d is ignored and the symbol
// built earlier serves again.
std::string shapeSymbol(LibraryBuilder& lib, const std::string& name, const Drawing& d, SymbolDef::Kind kind = SymbolDef::Kind::Container)
{
    if (!lib.hasSymbol(name)) {
        SymbolDef& def = lib.addSymbol(name, kind);
        LibraryBuilder::add(def, shapeInstance(lib.addShape(name, d)));
    }
    return name;
}

// Moves the points themselves, because a Drawing holds finished paths without a transform of their
// own. The gradient's points move too; left behind, they would shade the shifted shape as if it
// were still at its old place. The loop takes items by value, so the source drawing stays
// unchanged.
Drawing translatedCopy(const Drawing& d, double dx, double dy)
{
    Drawing out;
    for (runtime::ShapeItem item : d.items()) {
        for (runtime::PathCommand& c : item.path.commands)
            for (Point& p : c.p)
                p = p + Point{dx, dy};
        item.fill.from = item.fill.from + Point{dx, dy};
        item.fill.to = item.fill.to + Point{dx, dy};
        item.fill.center = item.fill.center + Point{dx, dy};
        item.fill.focal = item.fill.focal + Point{dx, dy};
        out.add(item);
    }
    return out;
}

} // namespace

std::string makeUpScreen(LibraryBuilder& lib, Widgets& w, PanelArt& panels, const GirlParams& g,
                         const ScreenVariant& variant, FigureArt& art, FigureForms& figure,
                         const std::string& background)
{
    const Palette& p = g.palette;
    const std::string key = g.key;
    const Rgb cardFace = mix(p.light, Rgb{255, 255, 255}, 0.45);
    SymbolDef& screen = lib.addSymbol("MakeUp", SymbolDef::Kind::Container, 1, "MakeUp");
    LibraryBuilder::add(screen, symbolInstance(background, "bg")).cacheAsBitmap = true;

    // The end screen's backdrop, behind the girl's end pose.
    {
        Drawing d = Widgets::card(Rect{24, 84, 752, 496, false}, p.base, mix(p.light, Rgb{255, 255, 255}, 0.3), 26, 0);
        // Sparkles only where nothing stands on them: between the portrait and her end pose, and
        // right of her head and feet.
        const Point sparkles[] = {{400, 150}, {388, 330}, {410, 505}, {738, 130}, {742, 522}};
        const Point spread[] = {{-15, 6}, {0, -5}, {15, 4}};
        const double sizes[] = {7, 11, 8};
        // Counts through all 15 stars without restarting. As a cluster has three stars, an odd
        // number, the two colours also swap from one cluster to the next, and n * 0.3 gives each
        // star another turn.
        int n = 0;
        for (Point c : sparkles)
            for (std::size_t s = 0; s < 3; ++s, ++n)
                d.fill(polygonPath(starPolygon(c + spread[s], sizes[s], sizes[s] * 0.4, 4, n * 0.3)),
                       n % 2 ? p.accent : lighter(p.base, 0.3), 0.7);
        InstanceDef& i = LibraryBuilder::add(screen, symbolInstance(shapeSymbol(lib, key + "/end/backdrop", d, SymbolDef::Kind::Clip), "end1"));
        i.visible = false;
        i.mouseEnabled = false;
        i.cacheAsBitmap = true;
    }

    InstanceDef& body = LibraryBuilder::add(screen, symbolInstance(figure.makeUpFigure(), "bodyMc", kZoomStartPlace.x, kZoomStartPlace.y));
    body.scaleX = body.scaleY = kZoomStartPlace.scale;

    // The editing view's frame: a vanity mirror's rim of lights around the screen.
    {
        Drawing d;
        PathBuilder rim;
        rim.roundedRect(Rect{4, 4, 792, 592, false}, 30);
        rim.roundedRect(Rect{18, 18, 764, 564, false}, 22);
        // Both rectangles are in one path, and the even-odd rule turns the inner one into a hole.
        // With a plain fill the frame could cover the whole screen, and the figure lies behind it.
        runtime::ShapeItem ring;
        ring.path = rim.take();
        ring.fill = linearFill({0, 0}, {0, 600}, {{0, lighter(p.base, 0.3)}, {255, p.base}});
        ring.stroke.width = 2;
        ring.stroke.color = withAlpha(outlineTone(p.base));
        ring.evenOdd = true;
        d.add(ring);
        PathBuilder bulbs;
        // Nine bulbs in each row, x from 80 to 720. The rows at 11 and 589 run along the middle of
        // the rim, whose top strip spans 4 to 18 and whose bottom strip spans 582 to 596.
        for (double x = 80; x <= 720; x += 80) {
            bulbs.circle({x, 11}, 5);
            bulbs.circle({x, 589}, 5);
        }
        d.fillStroke(bulbs.take(), solidFill(Rgb{0xff, 0xf6, 0xd0}), Rgb{0xd8, 0xb0, 0x50}, 1);
        InstanceDef& i = LibraryBuilder::add(screen, symbolInstance(shapeSymbol(lib, key + "/makeup/frame", d, SymbolDef::Kind::Clip), "frame"));
        // The frame is in front of the figure and its outline spans the screen, so it must not
        // take the mouse from what is behind it.
        i.mouseEnabled = false;
        i.mouseChildren = false;
    }

    // The six tools.
    std::array<std::array<Rgb, 6>, 6> shades;
    // Filled before anything is drawn, since three later blocks read it. Row k - 2 holds category
    // k and column j - 1 holds shade j.
    for (int k = 2; k <= 7; ++k)
        shades[static_cast<std::size_t>(k - 2)] = makeUpShades(k, art.colors());
    for (int k = 2; k <= 7; ++k) {
        ToolDrawings t = tool(k, p);
        // The button shows its tool with the category's first shade, the one that is also b1 in
        // the panel.
        Rgb shade = shades[static_cast<std::size_t>(k - 2)][0];
        // Capturing by reference is fine here: pressable calls the lambda before it returns and
        // does not keep it.
        std::string symbol = pressable(lib, key + "/makeup/tool/" + std::to_string(k), [&](double dy) {
            Drawing d = roundCard(30, cardFace, outlineTone(p.accent), dy);
            Drawing pic = t.body;
            pic.append(t.tip(shade));
            // Puts the tip at (-20, 20), about 28 units from the centre and so just inside the
            // card of radius 30. The tool runs up to the right from there and may stick out over
            // the rim. Adding dy makes it sink together with the card.
            d.append(translatedCopy(pic, -20, 20 + dy));
            TextStyle ts;
            ts.font = "Quicksand Bold";
            ts.size = 12;
            d.append(w.label(kToolNames[k - 2], ts, {0, 38 + dy}, darker(p.base, 0.4), Rgb{255, 255, 255}, 2.5));
            return d;
        });
        // The column runs from y 110 for tool 2 to y 510 for tool 7. The instance names carry the
        // tool number, but_2 to but_7.
        panels.addButton(screen, symbol, "but_" + std::to_string(k), 58, 110 + 80.0 * (k - 2));
    }

    // The shade panel: look k holds the six shades of category k. They slide 330 units to the
    // right to leave, out of the panel's window, which hides them.
    {
        std::string symbol = key + "/makeup/shadePanel";
        // Seven looks, so that the look number can equal the category. Look 1 gets neither card
        // nor shades.
        SymbolDef& panel = lib.addSymbol(symbol, SymbolDef::Kind::Clip, 7);
        Drawing back = Widgets::card(Rect{684, 86, 106, 446, false}, p.accent, cardFace, 18, 0);
        LibraryBuilder::add(panel, onLooks(shapeInstance(lib.addShape(symbol + "/card", back)), 2, 7));
        Drawing window;
        // The same rectangle as the card: 684 + 106 = 790 and 86 + 446 = 532. As the shape serves
        // as a mask, its area counts and not its black fill.
        window.fill(polygonPath({{684, 86}, {790, 86}, {790, 532}, {684, 532}}), Rgb{0, 0, 0});
        LibraryBuilder::add(panel, onLooks(shapeInstance(lib.addShape(symbol + "/window", window), 0, 0, "shadeWindow"), 2, 7)).mouseEnabled = false;
        for (int k = 2; k <= 7; ++k)
            for (int j = 1; j <= 6; ++j) {
                Rgb s = shades[static_cast<std::size_t>(k - 2)][static_cast<std::size_t>(j - 1)];
                std::string b = pressable(lib, key + "/makeup/shade/" + std::to_string(k) + "/" + std::to_string(j), [&](double dy) {
                    Drawing d = roundCard(28, Rgb{255, 255, 255}, outlineTone(p.accent), dy);
                    PathBuilder dab;
                    // The dab hints at how the shade goes on: a star for the sparkle, a flat bar
                    // for liner and brows, a round spot for the others.
                    if (k == 7)
                        dab.polygon(starPolygon({0, dy}, 19, 8, 5));
                    else if (k == 3 || k == 6)
                        dab.roundedRect(Rect{-18, -6 + dy, 36, 12, false}, 6);
                    else
                        dab.circle({0, dy}, 19);
                    d.fillStroke(dab.take(), solidFill(s), outlineTone(s), 1.5);
                    PathBuilder shine;
                    shine.ellipse({-6, -8 + dy}, 6, 3.5);
                    d.fill(shine.take(), Rgb{255, 255, 255}, 0.45);
                    return d;
                });
                // x 737 is the middle of the panel, and the centres run from y 130 to 490, so the
                // lowest card ends at 518, above the window's edge at 532. The names b1 to b6
                // repeat on each look, which lets code address a shade by its place whatever the
                // category.
                InstanceDef i = symbolInstance(b, "b" + std::to_string(j), 737, 130 + 72.0 * (j - 1));
                i.handCursor = true;
                // Names the window instance added above. Moved 330 units, a shade's centre lies at
                // x 1067, far beyond the window's right edge at 790.
                i.mask = "shadeWindow";
                LibraryBuilder::add(panel, onLooks(i, k, k));
            }
        // One close button on every look, which keeps its handler.
        panels.addButton(panel, w.roundButton(key + "/makeup/closeShades", Icon::Close, p.base, 20), "xb", 688, 92);
        PanelArt::addHidden(screen, symbol, "buttons", false);
    }

    panels.addButton(screen, w.pillButton(key + "/makeup/done", "Done", p.base, 130, 50, 26), "doneButton", 710, 566);
    InstanceDef& home = panels.addButton(screen, w.roundButton(key + "/screens/homeButton", Icon::Home, p.base, 24), "homeButton", 42, 42);
    home.visible = true;
    panels.addButton(screen, w.roundButton(key + "/screens/infoButton", Icon::Info, p.accent, 24), "infoButton", 100, 42);
    panels.addButton(screen, w.roundButton(key + "/makeup/print", Icon::Star, p.accent, 20), "printButton", 160, 42).visible = false;

    // The end picture's frame: `toDraw` is placed so that her face lands in the frame's middle.
    {
        FigureFrame frame = figureFrame(key);
        double k = 0.6 * variant.endScale;
        // Where her face falls in the coordinates of `toDraw`: the variant's offset plus the
        // head's position at the picture's scale k.
        double faceX = variant.endOffsetX + k * frame.headX, faceY = variant.endOffsetY + k * frame.headY;
        std::string symbol = key + "/end/portrait";
        SymbolDef& end2 = lib.addSymbol(symbol, SymbolDef::Kind::Clip, 1);
        Drawing gilt;
        PathBuilder outer;
        outer.roundedRect(Rect{0, 0, 250, 310, false}, 16);
        gilt.fillStroke(outer.take(), linearFill({0, 0}, {250, 310}, {{0, Rgb{0xf4, 0xd8, 0x7a}}, {140, Rgb{0xd9, 0xa8, 0x3c}}, {255, Rgb{0xf0, 0xcc, 0x66}}}),
                        Rgb{0x8a, 0x62, 0x1c}, 2.5);
        PathBuilder inner;
        inner.roundedRect(Rect{14, 14, 222, 282, false}, 10);
        // The lighter field is painted over the gold plate rather than cut out of it, which leaves
        // a gold border 14 units wide all round.
        gilt.fillStroke(inner.take(), linearFill({0, 14}, {0, 296}, {{0, mix(p.light, Rgb{255, 255, 255}, 0.4)}, {255, mix(p.light, p.accent, 0.3)}}),
                        Rgb{0x8a, 0x62, 0x1c}, 2);
        LibraryBuilder::add(end2, shapeInstance(lib.addShape(symbol + "/frame", gilt)));
        Drawing window;
        PathBuilder wb;
        // Must stay equal to the inner field above, or the picture would spill onto the gold
        // border or stop short of it.
        wb.roundedRect(Rect{14, 14, 222, 282, false}, 10);
        window.fill(wb.take(), Rgb{0, 0, 0});
        LibraryBuilder::add(end2, shapeInstance(lib.addShape(symbol + "/window", window), 0, 0, "pictureWindow"));
        // The placeholder, first in `toDraw`: what the frame shows before the picture is drawn.
        Drawing placeholder;
        // The shift that brings the face to (125, 128) in the frame. With a face at (100, 150) it
        // is (25, -22).
        double tx = 125 - faceX, ty = 128 - faceY;
        PathBuilder ph;
        // 125 - tx is faceX again, because the placeholder is drawn in the coordinates of
        // `toDraw`. In the example above it is centred on (100, 150) and shows at (125, 128), just
        // where the face will be.
        ph.circle({125 - tx, 128 - ty}, 60);
        placeholder.fill(ph.take(), mix(p.light, p.base, 0.25));
        drawMotif(placeholder, g.theme, {125 - tx, 128 - ty}, 34, Rgb{255, 255, 255});
        std::string drawArea = symbol + "/toDraw";
        SymbolDef& toDraw = lib.addSymbol(drawArea, SymbolDef::Kind::Container);
        LibraryBuilder::add(toDraw, shapeInstance(lib.addShape(drawArea + "/placeholder", placeholder), 0, 0, "placeholder"));
        InstanceDef& td = LibraryBuilder::add(end2, symbolInstance(drawArea, "toDraw", tx, ty));
        td.mask = "pictureWindow";
        InstanceDef& i = LibraryBuilder::add(screen, symbolInstance(symbol, "end2", 50, 96));
        i.visible = false;
        i.mouseEnabled = false;
    }
    // The banner exists for some variants only, so code that looks for `end3` has to allow for its
    // absence.
    if (variant.end3) {
        Drawing d;
        PathBuilder ribbon;
        ribbon.polygon({{200, 26}, {600, 26}, {620, 52}, {600, 78}, {200, 78}, {180, 52}});
        d.fillStroke(ribbon.take(), linearFill({0, 26}, {0, 78}, {{0, lighter(p.base, 0.25)}, {255, p.base}}), outlineTone(p.base), 2.5);
        TextStyle ts;
        ts.font = "Lobster Two Bold";
        ts.size = 34;
        d.append(w.label(g.name + " is ready!", ts, {400, 52}, Rgb{255, 255, 255}, outlineTone(p.base), 3));
        InstanceDef& i = LibraryBuilder::add(screen, symbolInstance(shapeSymbol(lib, key + "/end/banner", d, SymbolDef::Kind::Clip), "end3"));
        i.visible = false;
        i.mouseEnabled = false;
    }
    struct EndButton {
        const char* name;
        const char* label;
        Rgb color;
        double x, y;
    };
    // Where the home button shows on the end screen, "Chapters" never does: "Play again" then
    // stands alone under the other two, centred.
    const bool chaptersShown = variant.homeButton2 && !variant.homeButtonOnEnd;
    // The middle between the columns at 112 and 252 is 182, which is where "Play again" goes when
    // it has the lower row to itself.
    std::vector<EndButton> ends{{"saveButton", "Save", p.base, 112, 450},
                                {"moreButton", "Share", p.accent, 252, 450},
                                {"replayButton", "Play again", mix(p.base, p.accent, 0.5), chaptersShown ? 112.0 : 182.0, 510}};
    // This depends on homeButton2 alone. With homeButtonOnEnd set as well, the button is still
    // made, at its usual place, but the layout treats it as not shown.
    if (variant.homeButton2)
        ends.push_back({"homeButton2", "Chapters", darker(p.accent, 0.2), 252, 510});
    // The name serves both as the end of the symbol's name and as the instance name. The test for
    // 'P' gives "Play again" the smaller size 19 so that it fits the common width of 128; another
    // label starting with P would shrink as well.
    for (const EndButton& e : ends)
        panels.addButton(screen, w.pillButton(key + "/end/" + e.name, e.label, e.color, 128, 46, e.label[0] == 'P' ? 19 : 22),
                         e.name, e.x, e.y)
            .visible = false;
    {
        Drawing d = roundCard(20, Rgb{0x3b, 0x59, 0x98}, Rgb{0x24, 0x38, 0x66}, 0);
        TextStyle ts;
        ts.font = "Quicksand Bold";
        ts.size = 26;
        d.append(w.label("f", ts, {1, 1}, Rgb{255, 255, 255}, Rgb{0, 0, 0}, 0));
        InstanceDef& i = LibraryBuilder::add(screen, symbolInstance(shapeSymbol(lib, key + "/end/socialBadge", d, SymbolDef::Kind::Clip), "facebookButton", 740, 42));
        i.visible = false;
    }

    PanelArt::addHidden(screen,
                        panels.helpPanel(key + "/makeup/help", "Make her up",
                                         "Pick a tool on the left and a shade on the right, then tap her face. Each "
                                         "tap makes the shade stronger, until it comes off and starts again. Done "
                                         "shows her finished look.",
                                         Rect{170, 120, 460, 340, false}),
                        "infoPannel", true);
    if (variant.homePanel)
        PanelArt::addHidden(screen, panels.homePanel(key + "/screens/homePanel"), "homePannel", false);

    // The tool cursor, in front of everything; its origin is the tool's tip.
    {
        std::string symbol = key + "/makeup/cursor";
        SymbolDef& cursor = lib.addSymbol(symbol, SymbolDef::Kind::Clip, 7);
        // Two looks together choose the picture: the cursor's look selects the tool, and the look
        // of its child `m` the shade. For tool 5 with shade 3 the cursor stands on look 5 and `m`
        // on look 3. Look 1 of the cursor is empty.
        for (int k = 2; k <= 7; ++k) {
            ToolDrawings t = tool(k, p);
            LibraryBuilder::add(cursor, onLooks(shapeInstance(lib.addShape(symbol + "/" + std::to_string(k), t.body)), k, k));
            std::string tips = symbol + "/" + std::to_string(k) + "/tip";
            SymbolDef& m = lib.addSymbol(tips, SymbolDef::Kind::Clip, 6);
            for (int j = 1; j <= 6; ++j)
                LibraryBuilder::add(m, onLooks(shapeInstance(lib.addShape(tips + "/" + std::to_string(j),
                                                                          t.tip(shades[static_cast<std::size_t>(k - 2)][static_cast<std::size_t>(j - 1)]))),
                                               j, j));
            LibraryBuilder::add(cursor, onLooks(symbolInstance(tips, "m"), k, k));
        }
        InstanceDef& i = LibraryBuilder::add(screen, symbolInstance(symbol, "mouseCursor"));
        i.visible = false;
        // The cursor lies over whatever is being tapped, so it and its children must let the mouse
        // through; otherwise it would catch the taps itself.
        i.mouseEnabled = false;
        i.mouseChildren = false;
    }
    return "MakeUp";
}

} // namespace artgen
