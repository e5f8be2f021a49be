/*
 * Builds the art library named "host": the title screen, the line-up of girls with their cards,
 * and the panel for sharing a picture. The entry point makes one library builder, one widget maker
 * and one figure per girl, then passes them to the three screen functions, which add their shapes
 * and symbols to that shared builder. Screens are put together by name: a part is registered under
 * a path-like string, and a parent places it by the same string, so a renamed part must be renamed
 * wherever it is placed. Children are added back to front, so the order of the calls is also the
 * stacking order.
 */
#include "artgen/HostArt.h"

#include "artgen/FaceArt.h"
#include "artgen/FigureArt.h"
#include "artgen/LibraryBuilder.h"
#include "artgen/Motifs.h"
#include "artgen/PathBuilder.h"
#include "artgen/Widgets.h"

#include <cmath>

namespace artgen {

// Goes into the share panel as live, editable text, so it is the message the player starts from
// and not a fixed caption.
const char* const kShareMessage = "Look at the style I made in Dress-Up Dozen!";

namespace {

using runtime::Rect;

// Pink marks the main actions (Play, Post) and the music switch while it plays; violet marks the
// arrows, the close button and the share panel's card.
const Rgb kPink{0xe2, 0x57, 0x9c};
const Rgb kViolet{0x7a, 0x5c, 0xd6};
const Rgb kCream{0xff, 0xf4, 0xf9};
// Spans x -800 to 1600 and y -600 to 1200. The floor, valance and drapes below repeat these limits
// as plain numbers, so a change here must be carried into them or they stop short of the backdrop.
const Rect kScenery{-800, -600, 2400, 1800, false}; // what a wide or tall screen can show

// This helper and the two after it wrap a single shape in a path, so that a fill or stroke call
// can take it inline.
runtime::Path rectPath(const Rect& r)
{
    PathBuilder b;
    b.rect(r);
    return b.take();
}

runtime::Path circlePath(Point c, double r)
{
    PathBuilder b;
    b.circle(c, r);
    return b.take();
}

runtime::Path roundedPath(const Rect& r, double radius)
{
    PathBuilder b;
    b.roundedRect(r, radius);
    return b.take();
}

// Deterministic scatter, so the art is the same on every build.
double scatter(int i, int salt) { return std::fmod(std::abs(std::sin(i * 12.9898 + salt * 78.233) * 43758.5453), 1.0); }

// Paints back to front: sky, clouds, scattered hearts and sparkles, then the stage. Shapes
// scattered low enough to meet the stage are covered by it, so they need no test of their own.
Drawing titleBackground()
{
    Drawing d;
    // Gradient stops run from 0 to 255 along the line between the two points; the stop at 95 falls
    // near y 70, since -600 + 1800 * 95 / 255 is about 71.
    d.fill(rectPath(kScenery), linearFill({0, -600}, {0, 1200}, {{0, Rgb{0xff, 0xd6, 0xea}}, {95, Rgb{0xf3, 0xe2, 0xff}},
                                                                 {150, Rgb{0xe6, 0xd6, 0xff}}, {255, Rgb{0xff, 0xcf, 0xe6}}}));
    // Soft clouds.
    const Point clouds[] = {{-420, 80}, {60, 60}, {700, 120}, {1180, 40}, {300, -240}, {-100, -380}, {980, -300}};
    for (std::size_t i = 0; i < std::size(clouds); ++i) {
        Point c = clouds[i];
        PathBuilder b;
        // The four puffs share one path and one fill, so the 0.75 opacity is applied once and does
        // not build up where they overlap.
        b.ellipse(c, 90, 34);
        b.ellipse(c + Point{-55, 6}, 50, 26);
        b.ellipse(c + Point{50, -14}, 58, 36);
        b.ellipse(c + Point{-10, -22}, 46, 32);
        d.fill(b.take(), Rgb{255, 255, 255}, 0.75);
    }
    // Floating hearts and sparkles.
    for (int i = 0; i < 70; ++i) {
        // scatter gives a value from 0 up to 1, so x lies between -780 and 1580 and y between -580
        // and 920. The second argument is a salt: x, y, size and tilt each use their own, or they
        // would rise and fall together.
        Point c{-780 + 2360 * scatter(i, 1), -580 + 1500 * scatter(i, 2)};
        // Only the centre is tested, so a shape just outside can still reach a little way in.
        // Skipping one leaves the rest where they are, because each position depends on i alone
        // and not on a running generator.
        if (c.x > 120 && c.x < 680 && c.y > 40 && c.y < 320)
            continue; // keep the title area calm
        double s = 7 + 12 * scatter(i, 3);
        // Colour goes by i % 3 and shape by i % 2, so all six pairings come round: 0 is a pink
        // heart, 1 a violet star, 2 a yellow heart, 3 a pink star, 4 a violet heart, 5 a yellow
        // star.
        Rgb col = i % 3 == 0 ? lighter(kPink, 0.35) : i % 3 == 1 ? lighter(kViolet, 0.45) : Rgb{0xff, 0xe0, 0x8a};
        if (i % 2 == 0)
            d.fill(smoothPath(heartPolygon(c, s), 0.5), col, 0.85);
        else
            d.fill(smoothPath(starPolygon(c, s, s * 0.28, 4, 0.3 * scatter(i, 4)), 0.3), col, 0.9);
    }
    // The stage the twelve girls stand on.
    PathBuilder stage;
    stage.ellipse({400, 640}, 760, 120);
    d.fill(stage.take(), linearFill({0, 520}, {0, 760}, {{0, Rgb{0xf7, 0xb6, 0xd6}}, {255, Rgb{0xd8, 0x8a, 0xc0}}}));
    // Carries the stage down to the bottom of the scenery in the gradient's end colour, so the two
    // run together.
    d.fill(rectPath(Rect{-800, 700, 2400, 500, false}), Rgb{0xd8, 0x8a, 0xc0});
    PathBuilder rim;
    // The same ellipse again, stroked after the rectangle; drawn earlier, the front of the rim
    // would vanish under it. Keep its numbers equal to the stage's.
    rim.ellipse({400, 640}, 760, 120);
    d.stroke(rim.take(), Rgb{0xb8, 0x5c, 0x9a}, 3);
    return d;
}

// The order hides loose ends: the beams stop at y 520 but the floor starts at 500 and covers their
// feet, and the valance and side drapes go on last, over the wall, the lights and the floor.
Drawing lineUpBackground()
{
    Drawing d;
    d.fill(rectPath(kScenery), linearFill({0, -600}, {0, 520}, {{0, Rgb{0x2e, 0x16, 0x5a}}, {150, Rgb{0x6a, 0x2e, 0x92}},
                                                                {255, Rgb{0xc4, 0x5a, 0xa6}}}));
    // Spotlight beams from above.
    for (int i = 0; i < 7; ++i) {
        // Seven beams, 300 apart, from x -500 to 1300. Each widens from 60 at the top to 380 at
        // the foot, and the odd ones lean 40 to the right so the row looks less regular.
        double x = -500 + i * 300;
        PathBuilder b;
        b.polygon({{x - 30, -620}, {x + 30, -620}, {x + 190 + (i % 2) * 40, 520}, {x - 190 + (i % 2) * 40, 520}});
        d.fill(b.take(), linearFill({0, -600}, {0, 520}, {{0, Rgb{255, 240, 250}, 0.32}, {255, Rgb{255, 220, 240}, 0.04}}));
    }
    // Bokeh lights.
    for (int i = 0; i < 90; ++i) {
        // Centres stay above y 490, just over the floor; a large disc that dips lower is covered
        // when the floor is painted. Salts 5 to 8 keep this pattern different from the title's,
        // which uses 1 to 4.
        Point c{-790 + 2380 * scatter(i, 5), -590 + 1080 * scatter(i, 6)};
        double r = 6 + 22 * scatter(i, 7);
        Rgb col = i % 3 == 0 ? Rgb{0xff, 0xb8, 0xe0} : i % 3 == 1 ? Rgb{0xc8, 0xb0, 0xff} : Rgb{0xff, 0xe6, 0xa8};
        d.fill(circlePath(c, r), col, 0.12 + 0.16 * scatter(i, 8));
    }
    // The stage floor with its footlights.
    d.fill(rectPath(Rect{-800, 500, 2400, 700, false}), linearFill({0, 500}, {0, 1200}, {{0, Rgb{0x8a, 0x3c, 0x8a}},
                                                                                         {60, Rgb{0x5c, 0x24, 0x6a}},
                                                                                         {255, Rgb{0x30, 0x12, 0x40}}}));
    for (int i = 0; i < 8; ++i) {
        PathBuilder line;
        // Squaring i widens the gaps towards the viewer: the lines fall at 530, 539, 566, 611 and
        // so on to 971, and thicken from 1.5 to 4.3, which makes the floor seem to recede.
        line.rect(Rect{-800, 530.0 + i * i * 9.0, 2400, 1.5 + i * 0.4, false});
        d.fill(line.take(), Rgb{0x4a, 0x1a, 0x58});
    }
    d.fill(rectPath(Rect{-800, 496, 2400, 8, false}), Rgb{0xf0, 0xa6, 0xd4});
    for (int i = 0; i < 49; ++i) {
        // The lamps stand 49 apart, and there happen to be 49 of them: the last is at -780 + 48 *
        // 49 = 1572, still inside the scenery.
        Point c{-780.0 + i * 49, 500};
        d.fill(circlePath(c, 3.2), Rgb{0xff, 0xf0, 0xa0});
    }
    // The valance across the top: pleated bays, each scalloped at its hem, shaded across its folds.
    for (int i = 0; i < 24; ++i) {
        // 24 bays of 100 fill the 2400 width exactly. The fill below runs from x to x + 100, so
        // each bay gets its own fold shading.
        double x = -800 + i * 100;
        PathBuilder bay;
        bay.moveTo({x, -600});
        bay.lineTo({x + 100, -600});
        bay.lineTo({x + 100, 10});
        // Both control points lie at y 46, but the curve reaches only three quarters of the way
        // there, so the hem hangs to y 37.
        bay.cubicTo({x + 70, 46}, {x + 30, 46}, {x, 10});
        bay.close();
        d.fillStroke(bay.take(), linearFill({x, 0}, {x + 100, 0}, {{0, Rgb{0x9a, 0x1c, 0x58}}, {110, Rgb{0xe0, 0x48, 0x8a}},
                                                                   {170, Rgb{0xd0, 0x38, 0x7c}}, {255, Rgb{0x9a, 0x1c, 0x58}}}),
                     Rgb{0x6a, 0x12, 0x3c}, 2);
    }
    PathBuilder fringe;
    fringe.rect(Rect{-800, -6, 2400, 8, false});
    d.fill(fringe.take(), Rgb{0xf2, 0xc9, 0x4c});
    // One pass for each side drape, with s as the mirror sign. The inner edge starts 14 outside
    // the 0 to 800 stage at the top and ends 46 inside it at y 1200 on both sides.
    for (double s : {-1.0, 1.0}) {
        PathBuilder c;
        double edge = s < 0 ? -14 : 814;
        double outer = s < 0 ? -800 : 1600;
        c.moveTo({outer, -600});
        c.lineTo({edge, -600});
        c.cubicTo({edge - s * 40, 200}, {edge + s * 10, 700}, {edge - s * 60, 1200});
        c.lineTo({outer, 1200});
        c.close();
        d.fillStroke(c.take(), linearFill({edge - s * 200, 0}, {edge, 0}, {{0, Rgb{0x8a, 0x16, 0x4c}}, {255, Rgb{0xc8, 0x30, 0x70}}}),
                     Rgb{0x6a, 0x12, 0x3c}, 2);
    }
    return d;
}

// One girl's card in the line-up: look 1 her portrait, look 2 the chosen look (she winks and
// laughs, the card lifts and glows).
std::string lineUpEntry(LibraryBuilder& lib, const Widgets& w, FigureArt& figure)
{
    // Every name made here starts with the girl's key, so two girls with the same key would
    // collide. The returned name is what the line-up places.
    const GirlParams& g = figure.params();
    const Palette& pal = g.palette;
    std::string base = "lineup/" + g.key;
    std::string calm = figure.bust(lib, Expression::Calm);
    std::string delighted = figure.bust(lib, Expression::Delighted);

    const Rect card{12, 92, 176, 404, false};
    // The card raised by 10. The -10 given to the chosen scene and to dy below is this same lift,
    // so the three must change together.
    const Rect lifted{12, 82, 176, 404, false};
    // Draws the inside of the card, always at the resting position; the caller shifts the chosen
    // one up when placing it. The bust stands at x 100, the middle of the card (12 + 176 / 2), and
    // grows from 0.95 to 0.97 when chosen.
    auto scene = [&](const std::string& portrait, bool chosen) {
        std::string name = base + (chosen ? "/sceneChosen" : "/scene");
        Drawing d;
        d.fill(rectPath(card), linearFill({0, card.y}, {0, card.bottom()},
                                          {{0, pal.light}, {255, mix(pal.light, pal.base, chosen ? 0.45 : 0.3)}}));
        drawMotifPattern(d, g.theme, Rect{card.x + 8, card.y + 8, card.width - 16, card.height - 16, false}, 58, 10,
                         mix(pal.light, pal.accent, 0.28));
        PathBuilder floor;
        floor.ellipse({100, 470}, 84, 34);
        d.fill(floor.take(), mix(pal.light, pal.base, 0.45));
        SymbolDef& def = lib.addSymbol(name, SymbolDef::Kind::Container);
        LibraryBuilder::add(def, shapeInstance(lib.addShape(name, d)));
        InstanceDef& girl = LibraryBuilder::add(def, symbolInstance(portrait, "", 100, 198));
        girl.scaleX = girl.scaleY = chosen ? 0.97 : 0.95;
        return name;
    };

    // Layers are added from back to front: glow, card, mask windows, scene, then frame and name.
    // This reference stays in use while scene adds more symbols, so it relies on addSymbol leaving
    // earlier references valid.
    SymbolDef& def = lib.addSymbol(base, SymbolDef::Kind::Clip, 2);
    // Look 2's glow behind the lifted card.
    {
        Drawing glow;
        PathBuilder b;
        // Covers x 2 to 198, so the glow stays inside the 200 that the line-up gives each girl.
        b.roundedRect(Rect{lifted.x - 10, lifted.y - 12, lifted.width + 20, lifted.height + 24, false}, 28);
        glow.fill(b.take(), radialFill({100, 290}, 250, {{0, lighter(pal.accent, 0.5), 0.9}, {170, pal.accent, 0.6},
                                                         {255, pal.accent, 0}}));
        LibraryBuilder::add(def, onLooks(shapeInstance(lib.addShape(base + "/glow", glow)), 2, 2));
    }
    for (int look = 1; look <= 2; ++look) {
        const Rect& r = look == 1 ? card : lifted;
        Drawing back = Widgets::card(r, pal.base, pal.light, 18, 0);
        LibraryBuilder::add(def, onLooks(shapeInstance(lib.addShape(base + "/back" + std::to_string(look), back)), look, look));
    }
    // The windows are mask shapes inset 6 from the card, which cuts the scene off inside the
    // border. Each look has its own, since the lifted card's window sits 10 higher.
    Drawing window;
    window.fill(roundedPath(Rect{card.x + 6, card.y + 6, card.width - 12, card.height - 12, false}, 13), Rgb{255, 255, 255});
    Drawing windowLifted;
    windowLifted.fill(roundedPath(Rect{lifted.x + 6, lifted.y + 6, lifted.width - 12, lifted.height - 12, false}, 13),
                      Rgb{255, 255, 255});
    LibraryBuilder::add(def, onLooks(shapeInstance(lib.addShape(base + "/window", window), 0, 0, "window"), 1, 1));
    LibraryBuilder::add(def, onLooks(shapeInstance(lib.addShape(base + "/windowLifted", windowLifted), 0, 0, "windowLifted"), 2, 2));
    InstanceDef& s1 = LibraryBuilder::add(def, onLooks(symbolInstance(scene(calm, false)), 1, 1));
    // The mask is found by instance name, so this must match the name given to the window above
    // and shown on the same look.
    s1.mask = "window";
    InstanceDef& s2 = LibraryBuilder::add(def, onLooks(symbolInstance(scene(delighted, true), "", 0, -10), 2, 2));
    s2.mask = "windowLifted";

    TextStyle nameStyle;
    nameStyle.font = "Lobster Two Bold";
    nameStyle.size = 34;
    for (int look = 1; look <= 2; ++look) {
        double dy = look == 1 ? 0 : -10;
        Rgb plate = look == 1 ? pal.base : pal.accent;
        Drawing d;
        // The frame runs 3 inside the card's edge. At width 6 it covers the border from 0 to 6,
        // right up to the scene's cut edge; at width 4 it covers 1 to 5.
        d.stroke(roundedPath(Rect{card.x + 3, card.y + 3 + dy, card.width - 6, card.height - 6, false}, 16),
                 look == 1 ? mix(pal.base, pal.light, 0.3) : pal.accent, look == 1 ? 4 : 6);
        PathBuilder ribbon;
        Rect pr{card.x + 8, 430 + dy, card.width - 16, 50, false};
        // The ribbon is drawn whole and the plate then covers its middle, leaving two notched
        // tails. They reach x 6 and 194, past the card's sides but still within the girl's 200.
        ribbon.moveTo({pr.x - 14, pr.y + 8});
        ribbon.lineTo({pr.right() + 14, pr.y + 8});
        ribbon.lineTo({pr.right() + 4, pr.y + 25});
        ribbon.lineTo({pr.right() + 14, pr.bottom() - 2});
        ribbon.lineTo({pr.x - 14, pr.bottom() - 2});
        ribbon.lineTo({pr.x - 4, pr.y + 25});
        ribbon.close();
        d.fillStroke(ribbon.take(), solidFill(darker(plate, 0.18)), outlineTone(plate), 1.8);
        d.fillStroke(roundedPath(pr, 10), linearFill({0, pr.y}, {0, pr.bottom()}, {{0, lighter(plate, 0.2)}, {255, plate}}),
                     outlineTone(plate), 2);
        d.append(w.label(g.name, nameStyle, {100, pr.y + pr.height / 2 + 1}, Rgb{255, 255, 255}, outlineTone(plate), 2.5));
        if (look == 2) {
            // Hearts and sparkles burst around her.
            const Point spots[] = {{24, 70}, {176, 64}, {18, 200}, {182, 170}, {36, 34}, {160, 30}, {100, 48}};
            // Even spots are hearts of size 10, 14, 12 and 10, odd ones are stars. They belong to
            // the front drawing, which has no mask, so they can stand out above the card's top.
            for (std::size_t i = 0; i < std::size(spots); ++i) {
                if (i % 2 == 0)
                    d.fillStroke(smoothPath(heartPolygon(spots[i], 10 + (i % 3) * 2), 0.5), solidFill(lighter(pal.base, 0.15)),
                                 outlineTone(pal.base), 1.5);
                else
                    d.fillStroke(polygonPath(starPolygon(spots[i], 11, 4, 4)), solidFill(Rgb{0xff, 0xe3, 0x6a}),
                                 Rgb{0xc8, 0x96, 0x20}, 1.3);
            }
        }
        LibraryBuilder::add(def, onLooks(shapeInstance(lib.addShape(base + "/front" + std::to_string(look), d)), look, look));
    }
    return base;
}

void titleScreen(LibraryBuilder& lib, Widgets& w, std::vector<FigureArt>& figures)
{
    SymbolDef& bg = lib.addSymbol("title/bg", SymbolDef::Kind::Container);
    LibraryBuilder::add(bg, shapeInstance(lib.addShape("title/bg", titleBackground())));

    // The twelve girls on the stage, the back row a little smaller.
    SymbolDef& crowd = lib.addSymbol("title/girls", SymbolDef::Kind::Container);
    // Pass 0 adds the odd girls, who form the back row, and pass 1 the even ones, so the front row
    // overlaps the back. In a single pass each girl would cover her left neighbour whatever her
    // row.
    for (int pass = 0; pass < 2; ++pass) {
        for (std::size_t i = 0; i < figures.size(); ++i) {
            bool backRow = i % 2 == 1;
            if (backRow != (pass == 0))
                continue;
            std::string p = figures[i].portrait(lib, Expression::Calm);
            // Spacing suits twelve girls on an 800 wide stage: they stand from x 56 to 743.5, and
            // a thirteenth would be at 806.
            double x = 56 + i * 62.5;
            InstanceDef& inst = LibraryBuilder::add(crowd, symbolInstance(p, "", x, backRow ? 380 : 396));
            inst.scaleX = inst.scaleY = backRow ? 0.4 : 0.42;
        }
    }

    Drawing title;
    TextStyle big;
    big.font = "Lobster Two Bold";
    big.size = 96;
    TextOutline shadow = w.text().outline("Dress-Up Dozen", big, {400, 128});
    // The lettering is laid down three times: a copy moved by 3 and 7 as the shadow, a stroke 12
    // wide, then the fill. The fill hides the inner half of the stroke, so about 6 shows around
    // the letters.
    title.fill(PathBuilder(runtime::Matrix::translation(3, 7)).append(shadow.path).take(), Rgb{0x7a, 0x3e, 0x9d});
    title.stroke(shadow.path, Rgb{0xc2, 0x36, 0x7e}, 12);
    title.fill(shadow.path, linearFill({0, 80}, {0, 170}, {{0, Rgb{255, 255, 255}}, {255, Rgb{0xff, 0xe0, 0xf0}}}));
    TextStyle sub;
    sub.font = "Quicksand Bold";
    sub.size = 24;
    title.append(w.label("Twelve girls  \u00b7  outfits  \u00b7  hair  \u00b7  make-up", sub, {400, 204},
                         Rgb{0x6a, 0x34, 0x9a}, Rgb{255, 255, 255}, 3));
    for (Point c : {Point{140, 70}, Point{664, 62}, Point{700, 170}, Point{104, 180}})
        title.fillStroke(polygonPath(starPolygon(c, 16, 5, 4)), solidFill(Rgb{0xff, 0xe3, 0x6a}), Rgb{0xc8, 0x96, 0x20}, 1.5);

    // startButton: a clip, look 2 its pressed look.
    SymbolDef& start = lib.addSymbol("title/startButton", SymbolDef::Kind::Clip, 2);
    LibraryBuilder::add(start, onLooks(shapeInstance(lib.addShape("title/start/up", w.pillDrawing("Play", kPink, 210, 68, 34, false))), 1, 1));
    LibraryBuilder::add(start, onLooks(shapeInstance(lib.addShape("title/start/down", w.pillDrawing("Play", kPink, 210, 68, 34, true))), 2, 2));

    SymbolDef& screen = lib.addSymbol("TitleScreen", SymbolDef::Kind::Container, 1, "TitleScreen");
    // The backdrop and the crowd are still art with many paths, so they are kept as bitmaps; the
    // start button changes its look and is left uncached.
    LibraryBuilder::add(screen, symbolInstance("title/bg", "bg")).cacheAsBitmap = true;
    LibraryBuilder::add(screen, symbolInstance("title/girls", "girls")).cacheAsBitmap = true;
    InstanceDef& t = LibraryBuilder::add(screen, shapeInstance(lib.addShape("title/title", title), 0, 0, "title"));
    // Lets the pointer pass through the lettering, which is decoration only.
    t.mouseEnabled = false;
    LibraryBuilder::add(screen, symbolInstance("title/startButton", "startButton", 400, 282));

    // Holds only the title screen; the line-up and the share panel are separate top-level symbols
    // and not children of this one.
    SymbolDef& game = lib.addSymbol("Game", SymbolDef::Kind::Container);
    LibraryBuilder::add(game, symbolInstance("TitleScreen", "titleScreen"));
}

void lineUpScreen(LibraryBuilder& lib, Widgets& w, std::vector<FigureArt>& figures)
{
    SymbolDef& bg = lib.addSymbol("lineup/bg", SymbolDef::Kind::Container);
    LibraryBuilder::add(bg, shapeInstance(lib.addShape("lineup/bg", lineUpBackground())));

    SymbolDef& girls = lib.addSymbol("lineup/girls", SymbolDef::Kind::Container);
    for (std::size_t i = 0; i < figures.size(); ++i) {
        std::string entry = lineUpEntry(lib, w, figures[i]);
        // Each instance bears the girl's key as its name and takes a slot 200 wide, so twelve
        // girls make a row of 2400.
        InstanceDef& inst = LibraryBuilder::add(girls, symbolInstance(entry, figures[i].params().key, 200.0 * i, 0));
        // Cached card by card, not as a whole row, so a change of look affects only that girl's
        // bitmap.
        inst.cacheAsBitmap = true;
    }

    // The arrows: drawn 800 wide with the origin at the top-left, since the line-up scales the
    // whole row by the screen's width and centres it by its height.
    SymbolDef& buttons = lib.addSymbol("lineup/buttons", SymbolDef::Kind::Container);
    Drawing band;
    // An invisible fill that fixes the bounds at 800 by 84. With the arrows alone the group would
    // be narrower, about 10 to 790, and scaling by its width would come out wrong.
    band.fill(rectPath(Rect{0, 0, 800, 84, false}), Rgb{255, 255, 255}, 0);
    InstanceDef& extent = LibraryBuilder::add(buttons, shapeInstance(lib.addShape("lineup/buttons/extent", band)));
    // Without this the unseen band could catch clicks meant for the cards behind it.
    extent.mouseEnabled = false;
    LibraryBuilder::add(buttons, symbolInstance(w.roundButton("lineup/prevButton", Icon::Left, kViolet, 32), "prev", 42, 42));
    LibraryBuilder::add(buttons, symbolInstance(w.roundButton("lineup/nextButton", Icon::Right, kViolet, 32), "next", 758, 42));

    // The music switch: its origin at its centre, since the line-up stands it in the bottom-left
    // corner by half its size; the clear margin keeps the disc off the screen's edge.
    SymbolDef& sound = lib.addSymbol("lineup/soundButton", SymbolDef::Kind::Container);
    Drawing pad;
    // Radius 46 makes the switch 92 across. Placed at 46, 554 it touches the left edge and y 600,
    // while the disc, about 30 with its outline, stays 16 clear of both.
    pad.fill(circlePath({0, 0}, 46), Rgb{255, 255, 255}, 0);
    LibraryBuilder::add(sound, shapeInstance(lib.addShape("lineup/sound/pad", pad)));
    for (int on = 1; on >= 0; --on) {
        std::string name = on ? "lineup/sound/playing" : "lineup/sound/silent";
        Drawing d;
        PathBuilder shadow;
        shadow.circle({0, 4}, 30);
        d.fill(shadow.take(), Rgb{0x2a, 0x10, 0x40}, 0.3);
        Rgb col = on ? kPink : Rgb{0x9a, 0x8a, 0xb0};
        d.fillStroke(circlePath({0, 0}, 29), linearFill({0, -29}, {0, 29}, {{0, lighter(col, 0.3)}, {255, col}}),
                     outlineTone(col), 2);
        Widgets::drawIcon(d, on ? Icon::SoundOn : Icon::SoundOff, {0, 0}, 30, Rgb{255, 255, 255}, outlineTone(col));
        SymbolDef& icon = lib.addSymbol(name, SymbolDef::Kind::Container);
        LibraryBuilder::add(icon, shapeInstance(lib.addShape(name, d)));
        // Despite the names, play_btn is the picture with the sound on and pause_btn the one with
        // the sound off.
        InstanceDef& inst = LibraryBuilder::add(sound, symbolInstance(name, on ? "play_btn" : "pause_btn"));
        // Both discs lie on the same spot and only the playing one starts visible, so switching
        // means changing both flags.
        inst.visible = on == 1;
    }

    SymbolDef& screen = lib.addSymbol("LineUpScreen", SymbolDef::Kind::Container, 1, "LineUpScreen");
    LibraryBuilder::add(screen, symbolInstance("lineup/bg", "bg")).cacheAsBitmap = true;
    LibraryBuilder::add(screen, symbolInstance("lineup/girls", "girls"));
    // At y 258 the band, 84 high, is centred on y 300.
    LibraryBuilder::add(screen, symbolInstance("lineup/buttons", "buttons", 0, 258));
    LibraryBuilder::add(screen, symbolInstance("lineup/soundButton", "soundButton", 46, 554));
}

void facebookPanel(LibraryBuilder& lib, Widgets& w)
{
    // Centred on 400, 300: x runs from 150 to 650 and y from 130 to 470.
    const Rect card{150, 130, 500, 340, false};
    Drawing bg;
    // A dark veil over the whole scenery area, so that the surroundings of the card are dimmed on
    // wide and tall screens too.
    bg.fill(rectPath(kScenery), Rgb{0x2a, 0x12, 0x3c}, 0.55);
    bg.append(Widgets::card(card, kViolet, kCream, 22, 62));
    TextStyle head;
    head.font = "Lobster Two Bold";
    head.size = 38;
    bg.append(w.label("Share your look", head, {400, 162}, Rgb{255, 255, 255}, outlineTone(kViolet), 2.5));
    // The white box behind the message. The text field added below fits inside it with 12 to spare
    // at the sides and 10 above and below, so move or resize the two together.
    bg.fillStroke(roundedPath(Rect{180, 240, 440, 116, false}, 12), solidFill(Rgb{255, 255, 255}), Rgb{0xc9, 0xb6, 0xe6}, 2);
    for (Point c : {Point{196, 402}, Point{232, 418}})
        bg.fillStroke(smoothPath(heartPolygon(c, 12), 0.5), solidFill(lighter(kPink, 0.2)), outlineTone(kPink), 1.5);
    SymbolDef& bgDef = lib.addSymbol("share/bg", SymbolDef::Kind::Container);
    LibraryBuilder::add(bgDef, shapeInstance(lib.addShape("share/bg", bg)));

    // The status line is a symbol of its own, not part of the background drawing, so it can be
    // hidden or replaced separately.
    Drawing status;
    TextStyle line;
    line.font = "Quicksand Bold";
    line.size = 19;
    status.append(w.label("Your picture will be posted with this message:", line, {400, 220}, Rgb{0x5a, 0x3a, 0x7a},
                          Rgb{0, 0, 0}, 0));
    SymbolDef& statusDef = lib.addSymbol("share/status", SymbolDef::Kind::Container);
    LibraryBuilder::add(statusDef, shapeInstance(lib.addShape("share/status", status)));

    SymbolDef& panel = lib.addSymbol("FacebookPanel", SymbolDef::Kind::Container, 1, "FacebookPanel");
    LibraryBuilder::add(panel, symbolInstance("share/bg", "bg"));
    LibraryBuilder::add(panel, symbolInstance("share/status", "status")).mouseEnabled = false;
    // The one piece of live text here; other wording is turned into outlines. Its font must
    // therefore be available when the panel is shown.
    runtime::TextDef msg;
    msg.text = kShareMessage;
    msg.font = "DejaVu Sans";
    msg.size = 20;
    msg.color = withAlpha(Rgb{0x3a, 0x22, 0x52});
    msg.width = 416;
    msg.height = 96;
    msg.multiline = true;
    msg.editable = true;
    LibraryBuilder::add(panel, textInstance(msg, "msg", 192, 250));
    LibraryBuilder::add(panel, symbolInstance(w.pillButton("share/postButton", "Post", kPink, 160, 54, 26), "postButton", 540, 418));
    // Added last, so it lies over the corner of the card.
    LibraryBuilder::add(panel, symbolInstance(w.roundButton("share/closeButton", Icon::Close, kViolet, 24), "closeButton", 640, 140));
}

} // namespace

// Each figure is built once and used by both the title and the line-up. With no girls the three
// screens are still built, with an empty stage and an empty row.
runtime::ArtLibrary buildHostArt(const std::vector<GirlParams>& girls, const TextOutliner& text)
{
    LibraryBuilder lib("host");
    Widgets w(lib, text);
    std::vector<FigureArt> figures;
    for (const GirlParams& g : girls)
        figures.emplace_back(g, 1);
    titleScreen(lib, w, figures);
    lineUpScreen(lib, w, figures);
    facebookPanel(lib, w);
    // Must come after the three screen calls, since they fill the builder that this turns into the
    // finished library.
    return lib.build();
}

} // namespace artgen
