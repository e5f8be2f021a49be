/*
 * Draws a chapter door as a clip whose three looks are separate complete pictures, painted back to
 * front: glow, frame, leaf or lit opening, emblem, then the sign. One loop builds the looks, with
 * two flags choosing the locked and chosen variants. The emblem drawing is shared by the closed
 * and the swung-open door and scales to the size it is given.
 */
#include "artgen/DoorArt.h"

#include "artgen/FaceArt.h"
#include "artgen/Motifs.h"
#include "artgen/PathBuilder.h"

#include <cmath>

namespace artgen {

namespace {

using runtime::Rect;

// The frame's size; the sign hangs below it, from 308 to 342, and the glow spreads past its sides.
const double kWidth = 140, kHeight = 300;

// An arched opening: straight sides, a round top.
runtime::Path arch(double l, double r, double top, double bottom)
{
    // The top is a half circle as wide as the opening, so bottom must lie at least half the width
    // below top. The frame, 140 wide, has its sides end at y 70, where the curve begins.
    double rad = (r - l) / 2;
    double cx = l + rad, cy = top + rad;
    // The usual factor for drawing a quarter circle with one cubic: the control points lie this
    // far along the tangents.
    const double k = 0.5522847498 * rad;
    PathBuilder b;
    b.moveTo({l, bottom});
    b.lineTo({l, cy});
    b.cubicTo({l, cy - k}, {cx - k, top}, {cx, top});
    b.cubicTo({cx + k, top}, {r, cy - k}, {r, cy});
    b.lineTo({r, bottom});
    b.close();
    return b.take();
}

// Keeps 38 % of the colour, so locked doors still differ a little from one another.
Rgb greyed(Rgb c) { return mix(c, Rgb{0xa6, 0xa0, 0xb2}, 0.62); }

void padlock(Drawing& d, Point c)
{
    Rgb metal{0xc9, 0xa2, 0x3a};
    // The shackle's ends reach down to c.y while the body starts 4 above it, so the body, drawn
    // afterwards, hides them.
    std::vector<Cubic> shackle{{{c.x - 10, c.y}, {c.x - 10, c.y - 22}, {c.x + 10, c.y - 22}, {c.x + 10, c.y}}};
    d.fillStroke(smoothPath(ribbon(shackle, [](double) { return RibbonWidths{3.2, 3.2}; }, 12), 0.6),
                 solidFill(Rgb{0x9a, 0x98, 0xa6}), Rgb{0x5a, 0x58, 0x66}, 1.5);
    PathBuilder body;
    body.roundedRect(Rect{c.x - 17, c.y - 4, 34, 28, false}, 6);
    d.fillStroke(body.take(), linearFill({0, c.y - 4}, {0, c.y + 24}, {{0, lighter(metal, 0.3)}, {255, metal}}),
                 outlineTone(metal), 2);
    PathBuilder hole;
    hole.circle({c.x, c.y + 7}, 4);
    hole.rect(Rect{c.x - 1.8, c.y + 8, 3.6, 9, false});
    d.fill(hole.take(), darker(metal, 0.55));
}

} // namespace

// Emblem points are fractions of s around c, so one set of numbers serves any size. The line width
// grows with s but stays at 1.4 or more, a floor that takes effect below s = 20; at 40 it is 2.8.
void drawChapterIcon(Drawing& d, Chapter chapter, Point c, double s, Rgb fill, Rgb outline)
{
    double lw = std::max(1.4, s * 0.07);
    switch (chapter) {
    case Chapter::Dressing: {
        Polygon dress{{-0.16, -0.62}, {0.16, -0.62}, {0.22, -0.42}, {0.14, -0.1}, {0.52, 0.6}, {0.2, 0.68},
                      {0, 0.7}, {-0.2, 0.68}, {-0.52, 0.6}, {-0.14, -0.1}, {-0.22, -0.42}};
        Polygon placed;
        for (Point p : dress)
            placed.push_back(c + p * s);
        d.fillStroke(smoothPath(placed, 0.5), solidFill(fill), outline, lw);
        PathBuilder belt;
        belt.roundedRect(Rect{c.x - s * 0.17, c.y - s * 0.16, s * 0.34, s * 0.09, false}, s * 0.03);
        d.fillStroke(belt.take(), solidFill(outline), outline, lw * 0.5);
        break;
    }
    case Chapter::Hair: {
        PathBuilder head;
        head.ellipse({c.x - s * 0.12, c.y - s * 0.22}, s * 0.36, s * 0.42);
        d.fillStroke(head.take(), solidFill(fill), outline, lw);
        PathBuilder bristles;
        // The grid's middle dot lies at -0.12 across, the same as the head's centre.
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                bristles.circle({c.x - s * 0.26 + i * s * 0.14, c.y - s * 0.38 + j * s * 0.15}, s * 0.035);
        d.fill(bristles.take(), outline);
        // Drawn after the head so that its upper end overlaps the rim and the two parts join.
        Polygon handle{{0.12, 0.08}, {0.22, 0.0}, {0.6, 0.56}, {0.48, 0.66}};
        Polygon placed;
        for (Point p : handle)
            placed.push_back(c + p * s);
        d.fillStroke(smoothPath(placed, 0.4), solidFill(fill), outline, lw);
        break;
    }
    case Chapter::MakeUp: {
        PathBuilder tube;
        tube.roundedRect(Rect{c.x - s * 0.2, c.y + s * 0.02, s * 0.4, s * 0.62, false}, s * 0.06);
        d.fillStroke(tube.take(), solidFill(fill), outline, lw);
        PathBuilder collar;
        collar.rect(Rect{c.x - s * 0.15, c.y - s * 0.12, s * 0.3, s * 0.16, false});
        d.fillStroke(collar.take(), solidFill(fill), outline, lw);
        // The sloping top makes the slanted tip. It is filled with the outline colour to stand out
        // from the tube and collar.
        Polygon bullet{{-0.12, -0.12}, {-0.12, -0.42}, {0.12, -0.68}, {0.12, -0.12}};
        Polygon placed;
        for (Point p : bullet)
            placed.push_back(c + p * s);
        d.fillStroke(smoothPath(placed, 0.3), solidFill(outline), outline, lw);
        break;
    }
    }
}

// Builds the clip under a name made from the chapter's number and returns that name. There is no
// check for an existing symbol, so call it once per chapter for a library.
std::string doorSymbol(LibraryBuilder& lib, const Widgets& w, const GirlParams& g, Chapter chapter)
{
    int index = static_cast<int>(chapter) + 1;
    std::string name = "chapter/door" + std::to_string(index);
    const Palette& p = g.palette;
    // The colours here and the labels below are indexed by the enum's order, so a reordered or
    // added Chapter needs both lists changed. The third door takes a hue between the first two.
    Rgb colors[] = {p.base, p.accent, hueBetween(p.base, p.accent)};
    Rgb leafColor = colors[index - 1];
    Rgb frameColor = mix(darker(p.base, 0.2), Rgb{0xff, 0xff, 0xff}, 0.15);
    const char* labels[] = {"Dressing", "Hair", "Make-up"};

    // The reference is used until the last look is added, while shapes go into the same library,
    // so it must stay valid through those calls.
    SymbolDef& def = lib.addSymbol(name, SymbolDef::Kind::Clip, 3);
    for (int look = 1; look <= 3; ++look) {
        bool locked = look == 2, chosen = look == 3;
        Rgb leaf = locked ? greyed(leafColor) : leafColor;
        Rgb frame = locked ? greyed(frameColor) : frameColor;
        Drawing d;
        // The glow goes in first, behind the frame. The chosen door's is larger and stronger, and
        // the locked door has none.
        if (!locked) {
            PathBuilder glow;
            glow.ellipse({kWidth / 2, 150}, chosen ? 120 : 100, chosen ? 200 : 180);
            d.fill(glow.take(), radialFill({kWidth / 2, 150}, chosen ? 200 : 180,
                                           {{0, Rgb{0xff, 0xf6, 0xc8}, chosen ? 0.9 : 0.6}, {255, Rgb{0xff, 0xf0, 0xc0}, 0}}));
        }
        d.fillStroke(arch(0, kWidth, 0, kHeight), linearFill({0, 0}, {kWidth, kHeight}, {{0, lighter(frame, 0.2)}, {255, frame}}),
                     outlineTone(frame), 2);
        if (chosen) {
            // Swung open: light pours out past the leaf turned on its hinge.
            d.fill(arch(12, kWidth - 12, 14, kHeight),
                   linearFill({0, 20}, {0, kHeight}, {{0, Rgb{255, 255, 255}}, {150, lighter(p.accent, 0.7)}, {255, lighter(p.base, 0.5)}}));
            PathBuilder swung;
            // The hinge side stays at x 12 and the free edge stands at 44, with its foot 16 lower
            // to suggest depth. The sign, drawn later, covers the part below 308.
            swung.moveTo({12, 60});
            swung.cubicTo({20, 40}, {34, 34}, {44, 44});
            swung.lineTo({44, kHeight + 16});
            swung.lineTo({12, kHeight});
            swung.close();
            d.fillStroke(swung.take(), linearFill({12, 0}, {44, 0}, {{0, darker(leaf, 0.1)}, {255, leaf}}), outlineTone(leaf), 2);
            PathBuilder knob;
            knob.circle({38, 176}, 4.5);
            d.fillStroke(knob.take(), solidFill(Rgb{0xf2, 0xc9, 0x4c}), Rgb{0xa8, 0x80, 0x20}, 1.2);
            for (int i = 0; i < 7; ++i) {
                // The remainders scatter the stars without random numbers, so repeated runs give
                // the same picture. Star 2 lands at 58 + 74 % 70 = 62 and 40 + 106 = 146. Sizes
                // cycle through 9, 7 and 5, and x starts at 58 to keep clear of the leaf's edge at
                // 44.
                Point c{58.0 + (i * 37) % 70, 40.0 + (i * 53) % 220};
                d.fillStroke(polygonPath(starPolygon(c, 9 - i % 3 * 2, 3, 4)), solidFill(Rgb{0xff, 0xe3, 0x6a}),
                             Rgb{0xd0, 0x9a, 0x20}, 1.2);
            }
            // Placed near the middle of the gap from 44 to 128 that the leaf leaves open, and
            // after the stars so that it covers them.
            drawChapterIcon(d, chapter, {84, 118}, 44, Rgb{255, 255, 255}, outlineTone(leafColor));
        } else {
            // The leaf sits 12 inside the frame at the sides and 14 at the top, which leaves the
            // frame showing as a border.
            d.fillStroke(arch(12, kWidth - 12, 14, kHeight),
                         linearFill({12, 14}, {kWidth - 12, kHeight}, {{0, lighter(leaf, 0.22)}, {255, darker(leaf, 0.08)}}),
                         outlineTone(leaf), 2);
            d.fillStroke(arch(26, kWidth - 26, 40, 150), solidFill(lighter(leaf, 0.1)), shadowTone(leaf), 1.5);
            PathBuilder lower;
            lower.roundedRect(Rect{26, 176, kWidth - 52, 104, false}, 6);
            d.fillStroke(lower.take(), solidFill(lighter(leaf, 0.1)), shadowTone(leaf), 1.5);
            PathBuilder plaque;
            plaque.circle({kWidth / 2, 100}, 31);
            Rgb plateColor = locked ? Rgb{0xe6, 0xe2, 0xea} : Rgb{255, 255, 255};
            d.fillStroke(plaque.take(), solidFill(plateColor), outlineTone(leaf), 2.5);
            // A locked emblem uses one fixed grey, not the greyed leaf colour, so it looks alike
            // on the three doors.
            drawChapterIcon(d, chapter, {kWidth / 2, 100}, 40, locked ? Rgb{0xc8, 0xc2, 0xd0} : leafColor,
                            outlineTone(locked ? Rgb{0xc8, 0xc2, 0xd0} : leafColor));
            PathBuilder knob;
            knob.circle({112, 168}, 6);
            d.fillStroke(knob.take(), solidFill(locked ? Rgb{0xb8, 0xb4, 0xc0} : Rgb{0xf2, 0xc9, 0x4c}),
                         locked ? Rgb{0x70, 0x6c, 0x7a} : Rgb{0xa8, 0x80, 0x20}, 1.5);
            if (locked)
                padlock(d, {kWidth / 2, 196});
            else
                for (Point c : {Point{32, 56}, Point{110, 48}, Point{104, 138}})
                    d.fillStroke(polygonPath(starPolygon(c, 8, 2.8, 4)), solidFill(Rgb{0xff, 0xf3, 0xa8}),
                                 Rgb{0xd0, 0x9a, 0x20}, 1.0);
        }
        // The sign with the chapter's name.
        Rgb sign = locked ? Rgb{0xb0, 0xaa, 0xbc} : chosen ? p.accent : leafColor;
        PathBuilder plate;
        // A radius of half the height rounds the ends fully; the label is placed at the plate's
        // middle, kHeight + 25.
        plate.roundedRect(Rect{0, kHeight + 8, kWidth, 34, false}, 17);
        d.fillStroke(plate.take(), linearFill({0, kHeight + 8}, {0, kHeight + 42}, {{0, lighter(sign, 0.2)}, {255, sign}}),
                     outlineTone(sign), 2);
        TextStyle ts;
        ts.font = "Quicksand Bold";
        ts.size = 21;
        d.append(w.label(labels[index - 1], ts, {kWidth / 2, kHeight + 25}, Rgb{255, 255, 255}, outlineTone(sign), 2.5));
        // Each picture is stored as its own shape, such as "chapter/door1/2", and limited to its
        // one look so that the looks never show together.
        LibraryBuilder::add(def, onLooks(shapeInstance(lib.addShape(name + "/" + std::to_string(look), d)), look, look));
    }
    return name;
}

} // namespace artgen
