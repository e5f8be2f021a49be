/*
 * Builds a synthetic dressing screen as a display tree for the drawing benchmarks.
 * DressedFigureScene::build makes the root and a screen group scaled to the wanted size, then lets
 * a Builder add backdrop, banner, strip, figure and panels in 800 by 600 coordinates. The drawing
 * methods combine outlines from blob and roundRect with fills, and hang the resulting shapes into
 * named groups, whose order of adding is their stacking order. All parts share one seeded random
 * generator, so adding, removing or reordering a shape alters the outlines that come after it.
 * Along the way the builder fills in the scene's counters and its pointers to the backdrop and the
 * tinted part.
 */
#include "DressedFigureScene.h"

#include <cmath>
#include <numbers>
#include <random>
#include <vector>

namespace renderbench {

using namespace runtime;

namespace {

// Writes into a scene it does not own, so the scene must outlive it. Its own state is just the
// random generator.
class Builder {
public:
    explicit Builder(DressedFigureScene& scene) : m_scene(scene) {}

    // Gives lo <= value < hi: the top 24 bits of a draw divided by 2^24 stay below 1. The standard
    // fixes the sequence of mt19937 but not the method of its distributions, so this arithmetic
    // does not depend on the library. A draw of 0x80000000 with the range 0 to 800 gives 400.
    double uniform(double lo, double hi)
    {
        return lo + (hi - lo) * static_cast<double>(m_rng() >> 8) / static_cast<double>(1u << 24);
    }

    // A soft closed outline round (cx, cy): n points on an ellipse with wobbling radii, joined by
    // a smooth curve through them (Catmull-Rom as cubics).
    Path blob(double cx, double cy, double rx, double ry, double wobble = 0.15, int n = 7)
    {
        std::vector<Point> pts;
        // A random starting angle, so that blobs with the same n do not all have their points in
        // the same directions. With it, one blob uses n + 1 random numbers.
        double phase = uniform(0, 2 * std::numbers::pi);
        for (int i = 0; i < n; ++i) {
            double a = phase + 2 * std::numbers::pi * i / n;
            // One factor serves both radii, so a point moves along its line from the centre. A
            // wobble of 0.15 keeps it between 0.85 and 1.15 of the ellipse.
            double k = 1 + uniform(-wobble, wobble);
            pts.push_back({cx + std::cos(a) * rx * k, cy + std::sin(a) * ry * k});
        }
        Path path;
        path.commands.push_back({PathCommand::Kind::MoveTo, {pts[0]}});
        for (int i = 0; i < n; ++i) {
            // The indices wrap round the outline; n - 1 is added instead of subtracting 1 so that
            // i = 0 stays in range. With n = 7 the last segment uses points 5, 6, 0 and 1 and ends
            // where the path began.
            Point p0 = pts[(i + n - 1) % n], p1 = pts[i], p2 = pts[(i + 1) % n], p3 = pts[(i + 2) % n];
            // The handles at a point lie opposite each other, both a sixth of the distance between
            // its neighbours, so the outline has no corner there. With p0 (0, 0), p1 (6, 0) and p2
            // (12, 6), c1 is (8, 1).
            Point c1{p1.x + (p2.x - p0.x) / 6, p1.y + (p2.y - p0.y) / 6};
            Point c2{p2.x - (p3.x - p1.x) / 6, p2.y - (p3.y - p1.y) / 6};
            path.commands.push_back({PathCommand::Kind::CubicTo, {c1, c2, p2}});
        }
        path.commands.push_back({PathCommand::Kind::Close, {}});
        return path;
    }

    // Borrows the outline from a ready-made geometry and drops the rest; the empty fill is never
    // drawn, since shape() sets its own. The path is returned as a copy, so it outlasts g.
    Path roundRect(double x, double y, double w, double h, double r)
    {
        auto g = VectorGeometry::roundedRectangle(Rect::fromEdges(x, y, x + w, y + h), r, Fill{});
        return g->items().front().path;
    }

    // Alpha is a fraction from 0 to 1, unlike the colour parts. Solid fills are not counted,
    // whereas the two gradient helpers below count themselves.
    static Fill solid(std::uint8_t r, std::uint8_t g, std::uint8_t b, double a = 1)
    {
        Fill f;
        f.kind = Fill::Kind::Solid;
        f.color = {r, g, b, a};
        return f;
    }

    // The two stops sit at the ends of a 0 to 255 scale, both opaque. The gradient is counted
    // here, when it is made, so call this once for each shape that uses it.
    Fill linear(Point from, Point to, Rgb a, Rgb b)
    {
        Fill f;
        f.kind = Fill::Kind::Linear;
        f.from = from;
        f.to = to;
        f.stops = {{0, {a.r, a.g, a.b, 1}}, {255, {b.r, b.g, b.b, 1}}};
        ++m_scene.gradients;
        return f;
    }

    // The focal point lies up and to the left of the centre, about 0.32 of the radius away and so
    // well inside the circle: centre (30, 30) with radius 32 puts it at (23.6, 22). An outerAlpha
    // of 0 lets the colour fade out at the rim.
    Fill radial(Point c, double r, Rgb inner, Rgb outer, double outerAlpha = 1)
    {
        Fill f;
        f.kind = Fill::Kind::Radial;
        f.center = c;
        f.focal = {c.x - r * 0.2, c.y - r * 0.25};
        f.radius = r;
        f.stops = {{0, {inner.r, inner.g, inner.b, 1}}, {255, {outer.r, outer.g, outer.b, outerAlpha}}};
        ++m_scene.gradients;
        return f;
    }

    // Makes a shape of exactly one item and counts it. Shapes made elsewhere would be missing from
    // the scene's count.
    std::shared_ptr<Shape> shape(Path path, Fill fill, Stroke stroke = {})
    {
        ++m_scene.shapes;
        ShapeItem item;
        item.path = std::move(path);
        item.fill = std::move(fill);
        item.stroke = stroke;
        return Shape::create(std::make_shared<const VectorGeometry>(std::vector<ShapeItem>{item}));
    }

    // Adds the new group on top of what the parent already holds, so the order of calls decides
    // what covers what.
    std::shared_ptr<Container> group(const std::shared_ptr<Container>& parent, const std::string& name)
    {
        auto c = Container::create();
        c->setName(name);
        parent->addChild(c);
        return c;
    }

    // Takes three random numbers, for red, green and blue in that order, as a braced list is
    // evaluated from left to right. The casts cut off the fraction, so red and blue run from 150
    // to 254 and green from 120 to 239.
    Rgb pastel() { return {std::uint8_t(uniform(150, 255)), std::uint8_t(uniform(120, 240)), std::uint8_t(uniform(150, 255))}; }

    void backdrop(const std::shared_ptr<Container>& screen)
    {
        auto bg = group(screen, "backdrop");
        // Kept in the scene so that a benchmark can switch bitmap caching on for the whole
        // backdrop, which holds 75 shapes.
        m_scene.backdrop = bg;
        bg->addChild(shape(roundRect(0, 0, 800, 600, 0), linear({0, 0}, {0, 600}, {255, 225, 240}, {190, 170, 235})));
        for (int i = 0; i < 3; ++i) {
            Point c{uniform(100, 700), uniform(80, 300)};
            // White in the middle and fully transparent at the rim, so these large blobs blend
            // into the background without an edge.
            bg->addChild(shape(blob(c.x, c.y, 160, 120, 0.05, 9), radial(c, 170, {255, 255, 255}, {255, 240, 250}, 0)));
        }
        bg->addChild(shape(blob(400, 560, 330, 50, 0.03, 9), radial({400, 560}, 330, {240, 200, 230}, {200, 160, 210})));
        // Many tiny, strongly wobbling outlines of five points: they load the renderer with a
        // large number of paths rather than with pixels.
        for (int i = 0; i < 70; ++i) {
            double r = uniform(3, 14);
            bg->addChild(shape(blob(uniform(0, 800), uniform(0, 520), r, r, 0.4, 5), solid(255, 255, 255, uniform(0.4, 1))));
        }
    }

    void banner(const std::shared_ptr<Container>& screen)
    {
        auto banner = group(screen, "title");
        // The children below use coordinates relative to this point, so moving the banner takes
        // one change here.
        banner->setPosition(260, 8);
        banner->addChild(shape(roundRect(0, 0, 280, 44, 20), linear({0, 0}, {0, 44}, {255, 190, 220}, {220, 110, 170})));
        for (int i = 0; i < 8; ++i)
            banner->addChild(shape(blob(30 + i * 31, 22, 9, 11), solid(255, 255, 255, 0.9)));
    }

    void strip(const std::shared_ptr<Container>& screen)
    {
        auto strip = group(screen, "strip");
        strip->addChild(shape(roundRect(8, 60, 150, 480, 14), linear({8, 0}, {158, 0}, {255, 250, 255}, {240, 220, 245})));
        for (int t = 0; t < 3; ++t) {
            auto tab = group(strip, "tab_" + std::to_string(t + 1));
            // Tabs of 44 units every 48, at 14, 62 and 110; the last ends at 154, inside the
            // panel's right edge at 158.
            tab->setPosition(14 + t * 48, 66);
            tab->addChild(shape(roundRect(0, 0, 44, 34, 8), linear({0, 0}, {0, 34}, pastel(), {200, 120, 190})));
            tab->addChild(shape(blob(22, 17, 12, 10), solid(255, 255, 255)));
            tab->addChild(shape(blob(22, 17, 6, 5), solid(160, 80, 150)));
        }
        for (int b = 0; b < 12; ++b) {
            auto button = group(strip, "item_" + std::to_string(b + 1));
            // Two columns and six rows, with integer division giving the row: b = 5 goes to x 86
            // and y 248. The last row ends at 514, above the panel's lower edge at 540.
            button->setPosition(18 + (b % 2) * 68, 112 + (b / 2) * 68);
            button->addChild(shape(roundRect(0, 0, 62, 62, 10), linear({0, 0}, {0, 62}, {255, 255, 255}, pastel())));
            Rgb c = pastel();
            button->addChild(shape(blob(31, 34, 20, 22), solid(c.r, c.g, c.b)));
            // The item's own colour at half brightness, so the shadow matches whatever pastel was
            // drawn.
            button->addChild(shape(blob(31, 22, 12, 8), solid(c.r / 2, c.g / 2, c.b / 2, 0.5)));
            button->addChild(shape(blob(25, 40, 5, 9), solid(255, 255, 255, 0.6)));
            button->addChild(shape(blob(38, 44, 4, 6), solid(255, 255, 255, 0.4)));
        }
        strip->addChild(shape(blob(83, 530, 20, 8), linear({63, 0}, {103, 0}, {200, 120, 190}, {150, 70, 140})));
        strip->addChild(shape(blob(83, 70, 20, 8), linear({63, 0}, {103, 0}, {200, 120, 190}, {150, 70, 140})));
    }

    void panels(const std::shared_ptr<Container>& screen)
    {
        auto picker = group(screen, "pickerMc");
        picker->setPosition(610, 330);
        picker->addChild(shape(roundRect(0, 0, 170, 110, 12), solid(255, 255, 255)));
        auto field = group(picker, "cp");
        field->setPosition(14, 14);
        // Filled in by hand because linear() makes just two stops; for the same reason the
        // gradient has to be counted by hand below.
        Fill hue;
        hue.kind = Fill::Kind::Linear;
        hue.from = {0, 0};
        hue.to = {142, 0};
        const Rgb hues[] = {{255, 255, 255}, {255, 0, 0}, {255, 255, 0}, {136, 255, 0}, {0, 255, 0}, {0, 255, 136},
                            {0, 255, 255}, {0, 136, 255}, {0, 0, 255}, {136, 0, 255}, {255, 0, 255}, {255, 0, 136}};
        // The stops run from 134 in steps of 11 and the twelfth lands exactly on 255, the end of
        // the scale. Another colour needs a smaller step or an earlier start.
        for (int i = 0; i < 12; ++i)
            hue.stops.push_back({134.0 + 11 * i, {hues[i].r, hues[i].g, hues[i].b, 1}});
        ++m_scene.gradients;
        field->addChild(shape(roundRect(0, 0, 142, 82, 5), hue));
        auto light = shape(roundRect(0, 0, 142, 82, 5), linear({0, 0}, {0, 82}, {255, 255, 255}, {0, 0, 0}));
        // In hard light, white on top turns what lies beneath white and black turns it black, so
        // the field runs from white through the hues down to black. The hue shape must be added
        // first, as the blending works on what is already there.
        light->setBlendMode(BlendMode::HardLight);
        field->addChild(light);

        auto patterns = group(screen, "overlay_Mc");
        patterns->setPosition(200, 491);
        patterns->addChild(shape(roundRect(0, 0, 400, 90, 14), solid(255, 255, 255, 0.9)));
        for (int b = 0; b < 6; ++b) {
            auto button = group(patterns, "b" + std::to_string(b + 1));
            button->setPosition(12 + b * 64, 12);
            button->addChild(shape(roundRect(0, 0, 58, 58, 10), linear({0, 0}, {0, 58}, pastel(), {255, 255, 255})));
            for (int k = 0; k < 3; ++k)
                button->addChild(shape(blob(uniform(12, 46), uniform(12, 46), 7, 7), solid(120, 60, 110, 0.7)));
        }
        for (int i = 0; i < 3; ++i) {
            // Gives the three round buttons their names in order; they stand 80 units apart, at y
            // 40, 120 and 200.
            auto button = group(screen, i == 0 ? "nextButton" : i == 1 ? "homeButton" : "soundButton");
            button->setPosition(700, 40 + i * 80);
            button->addChild(shape(blob(30, 30, 30, 30, 0.02, 8), radial({30, 30}, 32, {255, 210, 240}, {210, 90, 170})));
            button->addChild(shape(blob(30, 30, 14, 12), solid(255, 255, 255)));
            button->addChild(shape(blob(26, 26, 5, 4), solid(255, 255, 255, 0.6)));
        }
    }

    // One garment in its holder: the garment (a colourable part and trims), its pattern overlay
    // group in overlay blending, and the mask that limits both. A garment of two pieces (sleeves)
    // has a mask of two outlines.
    std::shared_ptr<Container> garment(const std::shared_ptr<Container>& figure, const std::string& slot,
                                       const std::vector<Rect>& pieces, Rgb base, int folds, int trims, int dots, bool tinted)
    {
        // The item and the overlay both go inside the holder, so one mask on the holder limits the
        // two together.
        auto holder = group(figure, slot + "_holder");
        auto item = group(holder, "item");
        auto part = group(item, "c_1");
        // The same colour at 60 percent with the fraction cut off: {250, 160, 200} becomes {150,
        // 96, 120}.
        Rgb dark{std::uint8_t(base.r * 0.6), std::uint8_t(base.g * 0.6), std::uint8_t(base.b * 0.6)};
        for (const Rect& area : pieces)
            part->addChild(shape(blob(area.x + area.width / 2, area.y + area.height / 2, area.width / 2, area.height / 2, 0.08, 8),
                                 linear({area.x, 0}, {area.right(), 0}, base, dark)));
        // Stays 8 units away from the edges, so a piece must be more than 16 units wide and high;
        // the narrowest here, a sleeve, is 40 wide.
        auto anywhere = [&](const Rect& a) { return Point{uniform(a.x + 8, a.right() - 8), uniform(a.y + 8, a.bottom() - 8)}; };
        for (int f = 0; f < folds; ++f) {
            // Deals the folds out to the pieces in turn, so six folds on two sleeves make three
            // each. This needs at least one piece, since an empty list would mean a remainder by
            // zero.
            Point p = anywhere(pieces[static_cast<std::size_t>(f) % pieces.size()]);
            part->addChild(shape(blob(p.x, p.y, uniform(4, 9), uniform(16, 30)), solid(0, 0, 0, 0.12)));
        }
        for (int t = 0; t < trims; ++t) {
            const Rect& a = pieces[static_cast<std::size_t>(t) % pieces.size()];
            // Goes into the item and not the part, so a tint on the part leaves the trims white.
            // Odd trims sit near the lower edge, even ones near the upper.
            item->addChild(shape(blob(uniform(a.x + 6, a.right() - 6), t % 2 ? a.bottom() - 6 : a.y + 6, 7, 5), solid(255, 255, 255, 0.85)));
        }
        auto overlay = group(holder, "overlay");
        overlay->setBlendMode(BlendMode::Overlay);
        overlay->setMouseEnabled(false);
        for (int d = 0; d < dots; ++d) {
            double r = uniform(4, 9);
            Point p = anywhere(pieces[static_cast<std::size_t>(d) % pieces.size()]);
            overlay->addChild(shape(blob(p.x, p.y, r, r, 0.3, 6), solid(255, 255, 255, 0.7)));
        }
        ++m_scene.overlayGroups;
        std::shared_ptr<DisplayObject> mask;
        // A single outline serves as the mask directly; more outlines need a container round them.
        // The mask's radii are 3 units larger than the garment's: the bodice, 108 by 153, has
        // radii of 54 and 76.5 and its mask 57 and 79.5.
        if (pieces.size() == 1) {
            const Rect& a = pieces.front();
            mask = shape(blob(a.x + a.width / 2, a.y + a.height / 2, a.width / 2 + 3, a.height / 2 + 3, 0.05, 9), solid(0, 0, 0));
        } else {
            auto outlines = Container::create();
            for (const Rect& a : pieces)
                outlines->addChild(shape(blob(a.x + a.width / 2, a.y + a.height / 2, a.width / 2 + 3, a.height / 2 + 3, 0.05, 9), solid(0, 0, 0)));
            mask = outlines;
        }
        mask->setName(slot + "_mask");
        // The mask is added to the figure, beside the holder, so both share one coordinate system
        // and move with the figure.
        figure->addChild(mask);
        holder->setMask(mask);
        ++m_scene.masks;
        if (tinted) {
            // Sets a first tint so that the colour effect is already part of a full redraw. The
            // scene keeps one such part, so a second garment with tinted set would replace the
            // first.
            part->setTint(Rgb{220, 80, 120});
            m_scene.tintedPart = part;
            ++m_scene.tintedGroups;
        }
        return holder;
    }

    void figure(const std::shared_ptr<Container>& screen)
    {
        // The order below runs from back to front: back hair, body, face, garments, front hair.
        auto figure = group(screen, "bodyMc");
        figure->setPosition(250, 0);
        Rgb skin{245, 205, 180}, shade{220, 170, 150}, hair{150, 80, 60}, hairLight{210, 140, 90};

        auto back = group(figure, "hair_3");
        // Every third strand, from i = 0, takes a gradient, five of the 14. The conditional
        // evaluates just the chosen fill, so linear() counts a gradient only where one is used.
        for (int i = 0; i < 14; ++i)
            back->addChild(shape(blob(150 + uniform(-60, 60), 150 + uniform(-20, 120), uniform(18, 30), uniform(60, 110)),
                                 i % 3 ? solid(hair.r, hair.g, hair.b) : linear({100, 60}, {200, 260}, hairLight, hair)));

        auto body = group(figure, "body");
        body->addChild(shape(blob(125, 470, 18, 90, 0.04), linear({105, 0}, {145, 0}, skin, shade)));
        body->addChild(shape(blob(175, 470, 18, 90, 0.04), linear({155, 0}, {195, 0}, skin, shade)));
        body->addChild(shape(blob(120, 565, 24, 10), solid(200, 90, 120)));
        body->addChild(shape(blob(180, 565, 24, 10), solid(200, 90, 120)));
        body->addChild(shape(blob(150, 300, 55, 90, 0.04), radial({150, 290}, 90, skin, shade)));
        // Mirrors arms, hands and ears about the figure's middle at x = 150: an offset of 80 gives
        // 70 and 230.
        for (int side : {-1, 1}) {
            body->addChild(shape(blob(150 + side * 70, 280, 14, 50, 0.04), solid(skin.r, skin.g, skin.b)));
            body->addChild(shape(blob(150 + side * 80, 360, 12, 45, 0.04), solid(skin.r, skin.g, skin.b)));
            body->addChild(shape(blob(150 + side * 84, 410, 12, 14), solid(skin.r, skin.g, skin.b)));
            body->addChild(shape(blob(150 + side * 52, 130, 9, 14), solid(shade.r, shade.g, shade.b)));
        }
        body->addChild(shape(blob(150, 200, 16, 20, 0.03), solid(skin.r, skin.g, skin.b)));
        body->addChild(shape(blob(150, 130, 50, 62, 0.03, 9), radial({150, 120}, 65, {250, 218, 196}, shade)));

        auto face = group(figure, "face");
        for (int side : {-1, 1}) {
            double ex = 150 + side * 20;
            face->addChild(shape(blob(ex, 128, 12, 8, 0.03), solid(255, 255, 255)));
            face->addChild(shape(blob(ex, 128, 7, 7, 0.02), radial({ex, 128}, 7, {120, 180, 230}, {30, 70, 140})));
            face->addChild(shape(blob(ex, 128, 3, 3, 0.02), solid(20, 20, 30)));
            face->addChild(shape(blob(ex - 2, 126, 1.5, 1.5, 0.02), solid(255, 255, 255)));
            face->addChild(shape(blob(ex, 119, 13, 3), solid(60, 30, 30)));
            face->addChild(shape(blob(ex, 110, 12, 2.5), solid(hair.r, hair.g, hair.b)));
            face->addChild(shape(blob(ex + side * 6, 150, 10, 6), radial({ex + side * 6, 150}, 10, {255, 140, 160}, {255, 180, 190}, 0)));
        }
        face->addChild(shape(blob(150, 145, 3, 5), solid(shade.r, shade.g, shade.b)));
        face->addChild(shape(blob(150, 164, 11, 3), linear({139, 0}, {161, 0}, {210, 90, 110}, {240, 120, 140})));
        face->addChild(shape(blob(150, 168, 9, 3), solid(200, 80, 100)));
        // Six layers of three faint marks, each layer 7 units lower than the one before, from y
        // 129 to 164.
        for (int cat = 2; cat <= 7; ++cat) {
            auto layer = group(face, "cat_" + std::to_string(cat));
            for (int k = 0; k < 3; ++k)
                layer->addChild(shape(blob(150 + (k - 1) * 20, 115 + cat * 7, 8, 3), solid(180, 60, 150, 0.35)));
        }

        garment(figure, "bottom", {Rect::fromEdges(72, 355, 228, 470)}, {90, 70, 200}, 7, 12, 22, false);
        // Comes after the bottom, so the bodice lies over it where they overlap, from y 355 to
        // 368. It is the one garment built with a tint.
        garment(figure, "bodice", {Rect::fromEdges(96, 215, 204, 368)}, {250, 250, 250}, 6, 10, 22, true);
        garment(figure, "sleeves", {Rect::fromEdges(62, 228, 102, 330), Rect::fromEdges(198, 228, 238, 330)}, {250, 160, 200}, 6,
                8, 14, false);

        auto front = group(figure, "hair_1");
        // Six of these 22 strands take a gradient, those with i divisible by 4.
        for (int i = 0; i < 22; ++i)
            front->addChild(shape(blob(150 + uniform(-58, 58), 70 + uniform(-12, 22), uniform(10, 18), uniform(20, 34)),
                                  i % 4 ? solid(hair.r, hair.g, hair.b) : linear({100, 50}, {200, 120}, hairLight, hair)));
        for (int i = 0; i < 6; ++i)
            front->addChild(shape(blob(110 + i * 16, 70, 6, 6), i % 3 ? solid(255, 220, 90) : radial({110.0 + i * 16, 70}, 6, {255, 255, 200}, {230, 170, 40})));
    }

private:
    DressedFigureScene& m_scene;
    // The fixed seed makes each build() start from the same sequence, so benchmarks in one program
    // draw the same figure at whatever size.
    std::mt19937 m_rng{20240601};
};

} // namespace

DressedFigureScene DressedFigureScene::build(int screenWidth, int screenHeight)
{
    DressedFigureScene scene;
    scene.root = Container::create();
    Builder b(scene);
    auto screen = b.group(scene.root, "dressing");
    // The smaller ratio keeps the whole stage visible, and the rest is split evenly: 1920 by 1080
    // gives scale 1.8 and an offset of (240, 0), while 800 by 600 gives scale 1 and none.
    double s = std::min(screenWidth / 800.0, screenHeight / 600.0);
    screen->setScale(s);
    screen->setPosition((screenWidth - 800 * s) / 2, (screenHeight - 600 * s) / 2);
    // Changing this order changes the stacking and also which random numbers each part receives,
    // so times taken before and after would belong to different pictures.
    b.backdrop(screen);
    b.banner(screen);
    b.strip(screen);
    b.figure(screen);
    b.panels(screen);
    return scene;
}

} // namespace renderbench
