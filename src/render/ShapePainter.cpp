/*
 * Turns the runtime's vector items into cairo paths and paints them. paintGeometry() walks the
 * items in order, skips those that would show nothing, builds each path with appendPath(), fills
 * it with a colour or gradient and then strokes the same path on top. Tint and opacity are worked
 * into every source colour. The matrix, operator and source stay set on the context afterwards,
 * since nothing here saves or restores it.
 */
#include "render/ShapePainter.h"

#include "render/CairoHandles.h"

#include <algorithm>
#include <cmath>

namespace render {

using runtime::Fill;
using runtime::PathCommand;

// Tracks the current point (cx, cy) and the start of the subpath (sx, sy) itself, because a quad
// can only be turned into a cubic when its start is known. The new commands are added to whatever
// path the context already has.
void appendPath(cairo_t* cr, const runtime::Path& path)
{
    double cx = 0, cy = 0, sx = 0, sy = 0;
    for (const PathCommand& c : path.commands) {
        switch (c.kind) {
        case PathCommand::Kind::MoveTo:
            cairo_move_to(cr, c.p[0].x, c.p[0].y);
            cx = sx = c.p[0].x;
            cy = sy = c.p[0].y;
            break;
        case PathCommand::Kind::LineTo:
            cairo_line_to(cr, c.p[0].x, c.p[0].y);
            cx = c.p[0].x;
            cy = c.p[0].y;
            break;
        case PathCommand::Kind::QuadTo: {
            // The cubic through the same points: controls two thirds of the way to the quad's one.
            double qx = c.p[0].x, qy = c.p[0].y, ex = c.p[1].x, ey = c.p[1].y;
            // From (0, 0) with control (3, 3) to (6, 0), the cubic's controls are (2, 2) and (4,
            // 2).
            cairo_curve_to(cr, cx + 2.0 / 3 * (qx - cx), cy + 2.0 / 3 * (qy - cy), ex + 2.0 / 3 * (qx - ex),
                           ey + 2.0 / 3 * (qy - ey), ex, ey);
            cx = ex;
            cy = ey;
            break;
        }
        case PathCommand::Kind::CubicTo:
            cairo_curve_to(cr, c.p[0].x, c.p[0].y, c.p[1].x, c.p[1].y, c.p[2].x, c.p[2].y);
            cx = c.p[2].x;
            cy = c.p[2].y;
            break;
        case PathCommand::Kind::Close:
            cairo_close_path(cr);
            // Closing moves the current point back to the subpath's start, and a quad that follows
            // must be computed from there.
            cx = sx;
            cy = sy;
            break;
        }
    }
}

namespace {

// A tint replaces only red, green and blue. The colour's own opacity is clamped to 0..1 and
// multiplied by the paint's.
void setColor(cairo_t* cr, const runtime::Rgba& color, const Paint& paint)
{
    runtime::Rgb rgb = paint.tint ? *paint.tint : runtime::Rgb{color.r, color.g, color.b};
    cairo_set_source_rgba(cr, rgb.r / 255.0, rgb.g / 255.0, rgb.b / 255.0, std::clamp(color.alpha, 0.0, 1.0) * paint.alpha);
}

PatternHandle gradientPattern(const Fill& fill, const Paint& paint)
{
    PatternHandle pattern;
    if (fill.kind == Fill::Kind::Linear) {
        pattern.reset(cairo_pattern_create_linear(fill.from.x, fill.from.y, fill.to.x, fill.to.y));
    } else {
        // The focal point stays inside the circle, as the editor keeps it; outside it cairo would
        // draw a cone instead of a disc.
        double r = std::max(0.0, fill.radius);
        double fx = fill.focal.x - fill.center.x, fy = fill.focal.y - fill.center.y;
        // With radius 100 and a focal point 150 to the right of the centre, the limit is 98 and
        // the offset shrinks to 98 in the same direction.
        double d = std::hypot(fx, fy), limit = r * 0.98;
        if (d > limit && d > 0) {
            fx *= limit / d;
            fy *= limit / d;
        }
        pattern.reset(cairo_pattern_create_radial(fill.center.x + fx, fill.center.y + fy, 0, fill.center.x, fill.center.y, r));
    }
    cairo_pattern_set_extend(pattern.get(), CAIRO_EXTEND_PAD);
    for (const runtime::GradientStop& s : fill.stops) {
        runtime::Rgb rgb = paint.tint ? *paint.tint : runtime::Rgb{s.color.r, s.color.g, s.color.b};
        // Ratios are clamped and mapped to cairo's 0..1 offsets, so 51 becomes 0.2.
        cairo_pattern_add_color_stop_rgba(pattern.get(), std::clamp(s.ratio, 0.0, 255.0) / 255.0, rgb.r / 255.0, rgb.g / 255.0,
                                          rgb.b / 255.0, std::clamp(s.color.alpha, 0.0, 1.0) * paint.alpha);
    }
    return pattern;
}

// Lets paintGeometry() skip work that leaves no mark. A gradient counts as invisible when it has
// no stops or when all of them are fully transparent.
bool invisible(const Fill& fill, const Paint& paint)
{
    if (paint.alpha <= 0)
        return true;
    switch (fill.kind) {
    case Fill::Kind::None:
        return true;
    case Fill::Kind::Solid:
        return fill.color.alpha <= 0;
    default:
        return fill.stops.empty() ||
               std::all_of(fill.stops.begin(), fill.stops.end(), [](const runtime::GradientStop& s) { return s.color.alpha <= 0; });
    }
}

} // namespace

void paintGeometry(cairo_t* cr, const runtime::Matrix& matrix, const runtime::VectorGeometry& geometry, const Paint& paint)
{
    // Replaces the context's matrix instead of multiplying it, so `matrix` must already lead all
    // the way to device pixels.
    setCairoMatrix(cr, matrix);
    cairo_set_operator(cr, paint.op);
    for (const runtime::ShapeItem& item : geometry.items()) {
        bool fill = !invisible(item.fill, paint);
        bool stroke = item.stroke.width > 0 && item.stroke.color.alpha > 0 && paint.alpha > 0;
        if (!fill && !stroke)
            continue;
        // Drops any path left on the context, which would otherwise be painted as part of this
        // item.
        cairo_new_path(cr);
        appendPath(cr, item.path);
        if (fill) {
            cairo_set_fill_rule(cr, item.evenOdd ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING);
            PatternHandle gradient;
            if (item.fill.kind == Fill::Kind::Solid) {
                setColor(cr, item.fill.color, paint);
            } else {
                gradient = gradientPattern(item.fill, paint);
                // The context takes its own reference to the pattern, so `gradient` may release
                // its one at the end of the block.
                cairo_set_source(cr, gradient.get());
            }
            // A plain cairo_fill consumes the path, which the stroke below still needs.
            if (stroke)
                cairo_fill_preserve(cr);
            else
                cairo_fill(cr);
        }
        if (stroke) {
            setColor(cr, item.stroke.color, paint);
            // The width is in the item's own units, so the line gets thicker as the matrix scales
            // up.
            cairo_set_line_width(cr, item.stroke.width);
            cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_stroke(cr);
        }
    }
    cairo_new_path(cr);
}

} // namespace render
