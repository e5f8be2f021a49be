/*
 * Builds the shared controls as vector drawings and, for buttons, registers them in the library as
 * symbols with three looks. Round and pill buttons both get their shadow, gradient and gloss from
 * buttonBody, so a change there reaches every button. The free function pill serves pillButton and
 * pillDrawing alike, which keeps a clip's looks equal to a real button's. Icons and cards need
 * neither the library nor the text outliner. Within a drawing, order matters: later fills cover
 * earlier ones.
 */
#include "artgen/Widgets.h"

#include "artgen/FaceArt.h"
#include "artgen/Motifs.h"
#include "artgen/PathBuilder.h"

#include <cmath>

namespace artgen {

using runtime::Rect;

namespace {

runtime::Path circlePath(Point c, double r)
{
    PathBuilder b;
    b.circle(c, r);
    return b.take();
}

runtime::Path rounded(const Rect& r, double radius)
{
    PathBuilder b;
    b.roundedRect(r, radius);
    return b.take();
}

enum class Press { Up, Over, Down };

// The glossy body of a button: a soft shadow, a gradient body and a light gloss at the top.
void buttonBody(Drawing& d, const runtime::Path& body, const runtime::Path& shadow, const runtime::Path& gloss,
                double top, double bottom, Rgb color, Press press)
{
    // Only the body colour follows the state. The outline is derived from the plain colour, so the
    // rim stays the same when the button is hovered or pressed.
    Rgb base = press == Press::Over ? lighter(color, 0.12) : press == Press::Down ? darker(color, 0.12) : color;
    // The shadow comes first to lie under the body. Pressed, it fades from 0.24 to 0.16 and the
    // gloss from 0.32 to 0.18, which makes the button look flatter.
    d.fill(shadow, Rgb{0x3a, 0x20, 0x48}, press == Press::Down ? 0.16 : 0.24);
    // Gradient stops run from 0 to 255, so the base colour sits at 150 / 255, about 59% of the way
    // down.
    d.fillStroke(body, linearFill({0, top}, {0, bottom}, {{0, lighter(base, 0.28)}, {150, base}, {255, darker(base, 0.1)}}),
                 outlineTone(color), 2);
    d.fill(gloss, Rgb{255, 255, 255}, press == Press::Down ? 0.18 : 0.32);
}

} // namespace

void Widgets::drawIcon(Drawing& d, Icon icon, Point c, double s, Rgb fill, Rgb outline)
{
    // Icon coordinates are fractions of s around c, so shapes scale with s. The outline does too,
    // but never gets thinner than 1.2, a floor that takes effect below s = 13.3.
    auto put = [&](const runtime::Path& p) { d.fillStroke(p, solidFill(fill), outline, std::max(1.2, s * 0.09)); };
    switch (icon) {
    case Icon::Home: {
        PathBuilder b;
        b.polygon({{c.x, c.y - s * 0.62}, {c.x + s * 0.62, c.y - s * 0.02}, {c.x + s * 0.4, c.y - s * 0.02},
                   {c.x + s * 0.4, c.y + s * 0.52}, {c.x + s * 0.12, c.y + s * 0.52}, {c.x + s * 0.12, c.y + s * 0.16},
                   {c.x - s * 0.12, c.y + s * 0.16}, {c.x - s * 0.12, c.y + s * 0.52}, {c.x - s * 0.4, c.y + s * 0.52},
                   {c.x - s * 0.4, c.y - s * 0.02}, {c.x - s * 0.62, c.y - s * 0.02}});
        put(b.take());
        break;
    }
    case Icon::Info: {
        PathBuilder b;
        b.circle({c.x, c.y - s * 0.42}, s * 0.13);
        b.roundedRect(Rect{c.x - s * 0.12, c.y - s * 0.18, s * 0.24, s * 0.7, false}, s * 0.1);
        put(b.take());
        break;
    }
    case Icon::Close: {
        PathBuilder b;
        // Each bar is turned around the origin first and moved to c afterwards; the other way
        // round it would swing away from the icon's centre.
        for (double a : {M_PI / 4, -M_PI / 4}) {
            Polygon bar;
            for (Point p : Polygon{{-0.55, -0.12}, {0.55, -0.12}, {0.55, 0.12}, {-0.55, 0.12}})
                bar.push_back({c.x + s * (p.x * std::cos(a) - p.y * std::sin(a)), c.y + s * (p.x * std::sin(a) + p.y * std::cos(a))});
            b.polygon(bar);
        }
        put(b.take());
        break;
    }
    case Icon::SoundOn:
    case Icon::SoundOff: {
        PathBuilder b;
        b.polygon({{c.x - s * 0.6, c.y - s * 0.2}, {c.x - s * 0.32, c.y - s * 0.2}, {c.x + s * 0.05, c.y - s * 0.52},
                   {c.x + s * 0.05, c.y + s * 0.52}, {c.x - s * 0.32, c.y + s * 0.2}, {c.x - s * 0.6, c.y + s * 0.2}});
        put(b.take());
        if (icon == Icon::SoundOn) {
            // Each wave is a curve bulging to the right. ribbon gives it a thickness, so put can
            // fill and outline it like the other shapes; r = 0.52 reaches from 0.52 s above c to
            // 0.52 s below.
            for (double r : {0.3, 0.52}) {
                std::vector<Cubic> arc{{{c.x + s * 0.12 + s * r * 0.55, c.y - s * r},
                                        {c.x + s * 0.12 + s * r * 1.05, c.y - s * r * 0.5},
                                        {c.x + s * 0.12 + s * r * 1.05, c.y + s * r * 0.5},
                                        {c.x + s * 0.12 + s * r * 0.55, c.y + s * r}}};
                put(smoothPath(ribbon(arc, [s](double) { return RibbonWidths{s * 0.06, s * 0.06}; }, 10), 0.5));
            }
        } else {
            PathBuilder x;
            for (double a : {M_PI / 4, -M_PI / 4}) {
                Polygon bar;
                for (Point p : Polygon{{-0.22, -0.06}, {0.22, -0.06}, {0.22, 0.06}, {-0.22, 0.06}})
                    bar.push_back({c.x + s * 0.42 + s * (p.x * std::cos(a) - p.y * std::sin(a)),
                                   c.y + s * (p.x * std::sin(a) + p.y * std::cos(a))});
                x.polygon(bar);
            }
            put(x.take());
        }
        break;
    }
    case Icon::Left:
    case Icon::Right: {
        // Mirrors the arrow by its x offsets alone: the tip is at c.x + 0.42 s for Right and at
        // c.x - 0.42 s for Left.
        double k = icon == Icon::Right ? 1 : -1;
        PathBuilder b;
        b.polygon({{c.x - k * s * 0.18, c.y - s * 0.55}, {c.x + k * s * 0.42, c.y}, {c.x - k * s * 0.18, c.y + s * 0.55},
                   {c.x - k * s * 0.38, c.y + s * 0.36}, {c.x + k * s * 0.02, c.y}, {c.x - k * s * 0.38, c.y - s * 0.36}});
        put(b.take());
        break;
    }
    case Icon::Heart: put(smoothPath(heartPolygon({c.x, c.y + s * 0.05}, s * 0.55), 0.5)); break;
    case Icon::Star: put(polygonPath(starPolygon(c, s * 0.6, s * 0.26, 5))); break;
    }
}

std::string Widgets::roundButton(const std::string& symbol, Icon icon, Rgb color, double r)
{
    // A name already in the library is returned as it is, and the icon, colour and radius of this
    // call are ignored. Buttons that differ need different names.
    if (m_lib.hasSymbol(symbol))
        return symbol;
    SymbolDef& def = m_lib.addSymbol(symbol, SymbolDef::Kind::Button, 3);
    const Press presses[] = {Press::Up, Press::Over, Press::Down};
    const char* names[] = {"up", "over", "down"};
    // Looks count from 1 and the arrays from 0. onLooks gets the same number twice, so each shape
    // shows on one look alone: 1 up, 2 over, 3 down.
    for (int look = 1; look <= 3; ++look) {
        Press p = presses[look - 1];
        // Body, gloss and icon move down when pressed while the shadow stays put, so the button
        // seems to sink towards it.
        double dy = p == Press::Down ? 2.5 : 0;
        Drawing d;
        PathBuilder gloss;
        gloss.ellipse({0, -r * 0.45 + dy}, r * 0.62, r * 0.32);
        buttonBody(d, circlePath({0, dy}, r), circlePath({0, r * 0.14 + 1.5}, r * 1.02), gloss.take(), -r + dy, r + dy,
                   color, p);
        drawIcon(d, icon, {0, dy}, r * 0.95, Rgb{255, 255, 255}, outlineTone(color));
        LibraryBuilder::add(def, onLooks(shapeInstance(m_lib.addShape(symbol + "/" + names[look - 1], d)), look, look));
    }
    return symbol;
}

namespace {

// Centred on the origin. The width is not measured from the text, so the caller must choose one
// that the label fits.
Drawing pill(const Widgets& w, const std::string& text, Rgb color, double width, double h, double fontSize, Press p)
{
    double dy = p == Press::Down ? 3 : 0;
    Drawing d;
    Rect body{-width / 2, -h / 2 + dy, width, h, false};
    Rect shadow{-width / 2, -h / 2 + h * 0.12 + 2, width, h, false};
    // Inset by a quarter of the height at each end, so width must be more than h / 2. A 200 x 50
    // pill gets a gloss of 175 x 19, whose radius of 9.5 makes its ends half circles too.
    Rect gloss{-width / 2 + h * 0.25, -h / 2 + dy + h * 0.08, width - h * 0.5, h * 0.38, false};
    buttonBody(d, rounded(body, h / 2), rounded(shadow, h / 2), rounded(gloss, h * 0.19), body.y, body.bottom(), color, p);
    TextStyle style;
    style.font = "Quicksand Bold";
    style.size = fontSize;
    d.append(w.label(text, style, {0, dy + fontSize * 0.04}, Rgb{255, 255, 255}, outlineTone(color), 3));
    return d;
}

} // namespace

// Adds nothing to the library and knows no hover state.
Drawing Widgets::pillDrawing(const std::string& text, Rgb color, double width, double height, double fontSize,
                             bool pressed) const
{
    return pill(*this, text, color, width, height, fontSize, pressed ? Press::Down : Press::Up);
}

std::string Widgets::pillButton(const std::string& symbol, const std::string& text, Rgb color, double w, double h,
                                double fontSize)
{
    if (m_lib.hasSymbol(symbol))
        return symbol;
    SymbolDef& def = m_lib.addSymbol(symbol, SymbolDef::Kind::Button, 3);
    const Press presses[] = {Press::Up, Press::Over, Press::Down};
    const char* names[] = {"up", "over", "down"};
    for (int look = 1; look <= 3; ++look) {
        Drawing d = pill(*this, text, color, w, h, fontSize, presses[look - 1]);
        LibraryBuilder::add(def, onLooks(shapeInstance(m_lib.addShape(symbol + "/" + names[look - 1], d)), look, look));
    }
    return symbol;
}

Drawing Widgets::label(const std::string& text, const TextStyle& style, Point anchor, Rgb fill, Rgb outline,
                       double outlineWidth) const
{
    TextOutline o = m_text.outline(text, style, anchor);
    Drawing d;
    // A stroke lies half inside its path, and the fill drawn next covers that half. Hence the
    // double width: a rim of 3 is stroked at 6 and leaves 3 outside the letters.
    if (outlineWidth > 0)
        d.stroke(o.path, outline, outlineWidth * 2);
    d.fill(o.path, fill);
    return d;
}

Drawing Widgets::card(const Rect& r, Rgb band, Rgb body, double radius, double bandHeight)
{
    Drawing d;
    // A soft shadow: three widening rings of low opacity.
    for (int i = 3; i >= 1; --i) {
        // The offset of 8 pushes the shadow downwards: ring 3 reaches 7.5 past each side and 12.5
        // below the card, but starts 3.5 below its top edge.
        Rect s{r.x - i * 2.5, r.y - i * 1.5 + 8, r.width + i * 5, r.height + i * 3, false};
        d.fill(rounded(s, radius + i * 2.5), Rgb{0x3a, 0x20, 0x48}, 0.07);
    }
    d.fillStroke(rounded(r, radius), solidFill(body), outlineTone(band), 2);
    if (bandHeight > 0) {
        PathBuilder b;
        // The usual factor for drawing a quarter circle as a cubic curve. Only the top corners are
        // rounded, to match the card; the band ends square, so bandHeight should be at least
        // radius, or the sides would fold back on themselves.
        double k = 0.5522847498 * radius;
        double l = r.x, t = r.y, rt = r.right(), bt = r.y + bandHeight;
        b.moveTo({l + radius, t});
        b.lineTo({rt - radius, t});
        b.cubicTo({rt - radius + k, t}, {rt, t + radius - k}, {rt, t + radius});
        b.lineTo({rt, bt});
        b.lineTo({l, bt});
        b.lineTo({l, t + radius});
        b.cubicTo({l, t + radius - k}, {l + radius - k, t}, {l + radius, t});
        b.close();
        d.fillStroke(b.take(), linearFill({0, t}, {0, bt}, {{0, lighter(band, 0.2)}, {255, band}}), outlineTone(band), 2);
    }
    return d;
}

} // namespace artgen
