/*
 * Turns a display tree into SVG text in one recursive walk. Drawn groups and paths go to the body
 * stream, while the clip paths, tint filters and gradients they refer to go to the defs stream at
 * the same time. Body elements name their definitions by ids drawn from one shared counter. Only
 * when the walk is over are the two streams joined, definitions first, inside the svg element.
 */
#include "SvgSceneWriter.h"

#include "runtime/Container.h"
#include "runtime/Shape.h"

#include <cstdio>
#include <sstream>

namespace renderbench {

using namespace runtime;

namespace {

// Keeps four significant digits, so 123.456 becomes "123.5", and large values switch to exponent
// form, 20000 giving "2e+04", which SVG also accepts. snprintf takes its decimal sign from the C
// locale, so the output relies on one that uses a dot.
std::string num(double v)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.4g", v);
    return buf;
}

// The buffer fits exactly: a hash, six hex digits and the terminator make 8 characters. 255, 128,
// 0 gives "#ff8000".
std::string color(std::uint8_t r, std::uint8_t g, std::uint8_t b)
{
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%02x%02x%02x", r, g, b);
    return buf;
}

// SVG reads the six numbers column by column, x' = a*x + c*y + tx, so the translation comes last.
std::string matrix(const Matrix& m)
{
    return "matrix(" + num(m.a) + " " + num(m.b) + " " + num(m.c) + " " + num(m.d) + " " + num(m.tx) + " " + num(m.ty) + ")";
}

// Upper-case letters make every coordinate absolute. For curves the control points come first and
// the end point last, as SVG expects. A move to 0,0, a line to 10,0 and a close give "M0 0L10 0Z".
std::string pathData(const Path& path)
{
    std::string d;
    for (const PathCommand& c : path.commands) {
        switch (c.kind) {
        case PathCommand::Kind::MoveTo: d += "M" + num(c.p[0].x) + " " + num(c.p[0].y); break;
        case PathCommand::Kind::LineTo: d += "L" + num(c.p[0].x) + " " + num(c.p[0].y); break;
        case PathCommand::Kind::QuadTo:
            d += "Q" + num(c.p[0].x) + " " + num(c.p[0].y) + " " + num(c.p[1].x) + " " + num(c.p[1].y);
            break;
        case PathCommand::Kind::CubicTo:
            d += "C" + num(c.p[0].x) + " " + num(c.p[0].y) + " " + num(c.p[1].x) + " " + num(c.p[1].y) + " " + num(c.p[2].x) +
                 " " + num(c.p[2].y);
            break;
        case PathCommand::Kind::Close: d += "Z"; break;
        }
    }
    return d;
}

class Writer {
public:
    std::ostringstream defs, body;

    // Each drawn object becomes one group holding its children's groups, so local matrices,
    // opacity and clipping add up through the nesting and no world matrix is needed.
    void node(const DisplayObject& o)
    {
        // A hidden object drops its whole subtree. A mask is not painted where it stands in the
        // tree; its shapes appear only in the clip path of the object that uses it.
        if (!o.visible() || o.isMask())
            return;
        std::string attrs = " transform=\"" + matrix(o.localMatrix()) + "\"";
        if (o.alpha() < 1)
            attrs += " opacity=\"" + num(o.alpha()) + "\"";
        if (o.blendMode() == BlendMode::Overlay)
            attrs += " style=\"mix-blend-mode:overlay\"";
        else if (o.blendMode() == BlendMode::HardLight)
            attrs += " style=\"mix-blend-mode:hard-light\"";
        // The clip path is read in the coordinates of the group that refers to it, after that
        // group's own transform, so the mask's shapes are mapped into the space of o and not of
        // its parent. A mask that yields no shapes leaves an empty clip path, which in SVG hides
        // the whole group.
        if (auto mask = o.mask()) {
            std::string id = "m" + std::to_string(m_next++);
            defs << "<clipPath id=\"" << id << "\" clipPathUnits=\"userSpaceOnUse\">";
            clipShapes(*mask, mask->matrixTo(&o));
            defs << "</clipPath>\n";
            attrs += " clip-path=\"url(#" + id + ")\"";
        }
        // Has to close as many groups as were opened: one normally, two with a tint.
        std::string close = "</g>\n";
        if (o.tint()) {
            // The tint is the innermost effect: a group of its own under the other effects.
            std::string id = "t" + std::to_string(m_next++);
            // The flood covers the filter region with the tint colour, and the "in" operator keeps
            // it only where the source has alpha. The drawn colours are thus replaced, not
            // multiplied.
            defs << "<filter id=\"" << id << "\"><feFlood flood-color=\"" << color(o.tint()->r, o.tint()->g, o.tint()->b)
                 << "\"/><feComposite in2=\"SourceGraphic\" operator=\"in\"/></filter>\n";
            body << "<g" << attrs << "><g filter=\"url(#" << id << ")\">";
            close = "</g></g>\n";
        } else {
            body << "<g" << attrs << ">";
        }
        // The kind test is what permits the static casts below. Kinds not listed here still write
        // their group, but an empty one.
        if (o.kind() == ObjectKind::Shape) {
            if (const auto& g = static_cast<const Shape&>(o).geometry())
                for (const ShapeItem& item : g->items())
                    shapeItem(item);
        } else if (o.kind() == ObjectKind::Container || o.kind() == ObjectKind::Clip || o.kind() == ObjectKind::Button) {
            // Children are written in list order, and SVG paints later elements over earlier ones.
            for (const auto& kid : static_cast<const Container&>(o).children())
                node(*kid);
        }
        body << close;
    }

private:
    // Flattens the mask's tree into plain paths, because a clipPath element may not contain
    // groups. Each path therefore carries the full matrix m from its own space to the masked
    // object's: with m moving by 100 and a child by 10, the child's paths move by 110. The paths
    // clip as a union by outline alone; fills, strokes and alpha play no part.
    void clipShapes(const DisplayObject& mask, const Matrix& m)
    {
        if (mask.kind() == ObjectKind::Shape) {
            if (const auto& g = static_cast<const Shape&>(mask).geometry())
                for (const ShapeItem& item : g->items())
                    defs << "<path transform=\"" << matrix(m) << "\" d=\"" << pathData(item.path) << "\""
                         << (item.evenOdd ? " clip-rule=\"evenodd\"" : "") << "/>";
        } else if (mask.kind() != ObjectKind::Text && mask.kind() != ObjectKind::Picture) {
            for (const auto& kid : static_cast<const Container&>(mask).children())
                if (kid->visible())
                    clipShapes(*kid, m * kid->localMatrix());
        }
    }

    // Returns the value for the fill attribute. A solid colour reports its alpha through opacity,
    // which stays untouched when opaque; a gradient puts alpha on its stops instead and is written
    // to defs as a side effect. Callers must deal with Kind::None first, since whatever is neither
    // solid nor linear is written as radial.
    std::string paint(const Fill& f, std::string& opacity)
    {
        if (f.kind == Fill::Kind::Solid) {
            if (f.color.alpha < 1)
                opacity = num(f.color.alpha);
            return color(f.color.r, f.color.g, f.color.b);
        }
        std::string id = "g" + std::to_string(m_next++);
        if (f.kind == Fill::Kind::Linear)
            defs << "<linearGradient id=\"" << id << "\" gradientUnits=\"userSpaceOnUse\" x1=\"" << num(f.from.x) << "\" y1=\""
                 << num(f.from.y) << "\" x2=\"" << num(f.to.x) << "\" y2=\"" << num(f.to.y) << "\">";
        else
            defs << "<radialGradient id=\"" << id << "\" gradientUnits=\"userSpaceOnUse\" cx=\"" << num(f.center.x) << "\" cy=\""
                 << num(f.center.y) << "\" r=\"" << num(f.radius) << "\" fx=\"" << num(f.focal.x) << "\" fy=\"" << num(f.focal.y)
                 << "\">";
        for (const GradientStop& s : f.stops)
            defs << "<stop offset=\"" << num(s.ratio / 255) << "\" stop-color=\"" << color(s.color.r, s.color.g, s.color.b)
                 << "\" stop-opacity=\"" << num(s.color.alpha) << "\"/>";
        defs << (f.kind == Fill::Kind::Linear ? "</linearGradient>\n" : "</radialGradient>\n");
        return "url(#" + id + ")";
    }

    void shapeItem(const ShapeItem& item)
    {
        body << "<path d=\"" << pathData(item.path) << "\"";
        // SVG fills a path black when the attribute is absent, so a path with only a stroke has to
        // say "none".
        if (item.fill.kind == Fill::Kind::None) {
            body << " fill=\"none\"";
        } else {
            std::string opacity;
            // paint() may write a gradient while this statement runs, but into defs, so the
            // half-written path element stays intact.
            body << " fill=\"" << paint(item.fill, opacity) << "\"";
            if (!opacity.empty())
                body << " fill-opacity=\"" << opacity << "\"";
            if (item.evenOdd)
                body << " fill-rule=\"evenodd\"";
        }
        // With no stroke attribute SVG draws no outline, so zero width needs no output. Round
        // joins and caps are spelled out because SVG defaults to mitred joins and butt caps.
        if (item.stroke.width > 0) {
            const Rgba& c = item.stroke.color;
            body << " stroke=\"" << color(c.r, c.g, c.b) << "\" stroke-width=\"" << num(item.stroke.width)
                 << "\" stroke-linejoin=\"round\" stroke-linecap=\"round\"";
            if (c.alpha < 1)
                body << " stroke-opacity=\"" << num(c.alpha) << "\"";
        }
        body << "/>";
    }

    // Shared by masks, tints and gradients, so a number is never used twice in a document: m0, t1,
    // g2.
    int m_next = 0;
};

} // namespace

// The viewBox equals the pixel size, so one unit of the root's parent space is one pixel. The
// white rectangle comes before the body, giving blend modes an opaque backdrop.
std::string writeSvg(const DisplayObject& root, int width, int height)
{
    Writer w;
    w.node(root);
    std::ostringstream out;
    out << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << width << "\" height=\"" << height << "\" viewBox=\"0 0 " << width
        << " " << height << "\">\n<defs>\n"
        << w.defs.str() << "</defs>\n<rect width=\"" << width << "\" height=\"" << height << "\" fill=\"#ffffff\"/>\n"
        << w.body.str() << "</svg>\n";
    return out.str();
}

} // namespace renderbench
