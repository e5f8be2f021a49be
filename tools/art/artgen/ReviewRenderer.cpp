/*
 * Paints library symbols onto a cairo context by walking their definitions recursively.
 * drawChildren picks the instances that belong to the current look and handles masks, drawInstance
 * applies placement, alpha, tint and blending, and drawContent paints a shape or text, or descends
 * into a nested symbol with its own look. A slash-separated instance path grows along the way and
 * is the key for the overrides in ReviewState. The library is held by reference, so it must
 * outlive the renderer.
 */
#include "artgen/ReviewRenderer.h"

#include "runtime/Diagnostics.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <set>

namespace artgen {

using runtime::Fill;
using runtime::InstanceDef;
using runtime::PathCommand;
using runtime::SymbolDef;

namespace {

void setPath(cairo_t* cr, const runtime::Path& path)
{
    cairo_new_path(cr);
    for (const PathCommand& c : path.commands) {
        switch (c.kind) {
        case PathCommand::Kind::MoveTo: cairo_move_to(cr, c.p[0].x, c.p[0].y); break;
        case PathCommand::Kind::LineTo: cairo_line_to(cr, c.p[0].x, c.p[0].y); break;
        case PathCommand::Kind::QuadTo: {
            double x0, y0;
            // Cairo has only cubic curves, so the quadratic is raised to one, which needs its
            // start point; cairo's current point supplies it.
            cairo_get_current_point(cr, &x0, &y0);
            cairo_curve_to(cr, x0 + 2.0 / 3 * (c.p[0].x - x0), y0 + 2.0 / 3 * (c.p[0].y - y0),
                           c.p[1].x + 2.0 / 3 * (c.p[0].x - c.p[1].x), c.p[1].y + 2.0 / 3 * (c.p[0].y - c.p[1].y),
                           c.p[1].x, c.p[1].y);
            break;
        }
        case PathCommand::Kind::CubicTo:
            cairo_curve_to(cr, c.p[0].x, c.p[0].y, c.p[1].x, c.p[1].y, c.p[2].x, c.p[2].y);
            break;
        case PathCommand::Kind::Close: cairo_close_path(cr); break;
        }
    }
}

void setFill(cairo_t* cr, const Fill& f)
{
    cairo_pattern_t* pattern = nullptr;
    switch (f.kind) {
    // Leaves the source as it was, so callers must skip the fill themselves, as drawGeometry does.
    case Fill::Kind::None: return;
    case Fill::Kind::Solid:
        cairo_set_source_rgba(cr, f.color.r / 255.0, f.color.g / 255.0, f.color.b / 255.0, f.color.alpha);
        return;
    case Fill::Kind::Linear: pattern = cairo_pattern_create_linear(f.from.x, f.from.y, f.to.x, f.to.y); break;
    case Fill::Kind::Radial:
        // Runs from a point at the focus out to the full circle, so an off-centre focus shifts the
        // highlight.
        pattern = cairo_pattern_create_radial(f.focal.x, f.focal.y, 0, f.center.x, f.center.y, f.radius);
        break;
    }
    // Stop ratios run from 0 to 255, while cairo expects offsets from 0 to 1.
    for (const auto& s : f.stops)
        cairo_pattern_add_color_stop_rgba(pattern, s.ratio / 255.0, s.color.r / 255.0, s.color.g / 255.0,
                                          s.color.b / 255.0, s.color.alpha);
    cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
    cairo_set_source(cr, pattern);
    // The context holds its own reference to the pattern, so this one can be released at once.
    cairo_pattern_destroy(pattern);
}

void drawGeometry(cairo_t* cr, const runtime::VectorGeometry& g)
{
    for (const runtime::ShapeItem& item : g.items()) {
        setPath(cr, item.path);
        if (item.fill.kind != Fill::Kind::None) {
            cairo_set_fill_rule(cr, item.evenOdd ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING);
            setFill(cr, item.fill);
            // cairo_fill consumes the path, so it is preserved when a stroke still has to follow
            // the same outline.
            if (item.stroke.width > 0)
                cairo_fill_preserve(cr);
            else
                cairo_fill(cr);
        }
        if (item.stroke.width > 0) {
            const auto& c = item.stroke.color;
            cairo_set_source_rgba(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0, c.alpha);
            cairo_set_line_width(cr, item.stroke.width);
            cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_stroke(cr);
        }
    }
}

void drawText(cairo_t* cr, const runtime::TextDef& t)
{
    PangoLayout* layout = pango_cairo_create_layout(cr);
    PangoFontDescription* font = pango_font_description_from_string(t.font.c_str());
    // An absolute size is taken in device units, so the text does not depend on the font map's
    // resolution. Pango measures in units of 1/1024, so a size of 20 is passed as 20480.
    pango_font_description_set_absolute_size(font, t.size * PANGO_SCALE);
    pango_layout_set_font_description(layout, font);
    pango_layout_set_width(layout, static_cast<int>(t.width * PANGO_SCALE));
    pango_layout_set_wrap(layout, PANGO_WRAP_WORD);
    pango_layout_set_alignment(layout, t.align == runtime::TextDef::Align::Center  ? PANGO_ALIGN_CENTER
                                       : t.align == runtime::TextDef::Align::Right ? PANGO_ALIGN_RIGHT
                                                                                   : PANGO_ALIGN_LEFT);
    pango_layout_set_text(layout, t.text.c_str(), -1);
    cairo_set_source_rgba(cr, t.color.r / 255.0, t.color.g / 255.0, t.color.b / 255.0, t.color.alpha);
    cairo_move_to(cr, 0, 0);
    pango_cairo_show_layout(cr, layout);
    pango_font_description_free(font);
    g_object_unref(layout);
}

// Calls apply to the content in reverse: it is scaled first, then rotated, then moved to its
// place. A zero scale is not passed on, because a matrix that cannot be inverted puts the cairo
// context into an error state.
void applyTransform(cairo_t* cr, const InstanceDef& inst)
{
    cairo_translate(cr, inst.x, inst.y);
    if (inst.rotation != 0)
        cairo_rotate(cr, inst.rotation * M_PI / 180);
    if (inst.scaleX != 0 && inst.scaleY != 0)
        cairo_scale(cr, inst.scaleX, inst.scaleY);
}

cairo_operator_t blendOperator(runtime::BlendMode m)
{
    switch (m) {
    case runtime::BlendMode::Overlay: return CAIRO_OPERATOR_OVERLAY;
    case runtime::BlendMode::HardLight: return CAIRO_OPERATOR_HARD_LIGHT;
    case runtime::BlendMode::Normal: break;
    }
    return CAIRO_OPERATOR_OVER;
}

// Unnamed instances use their index within the parent's full list, including those of other looks,
// so an override key stays the same whichever look is shown.
std::string childPath(const std::string& parent, const InstanceDef& inst, std::size_t index)
{
    std::string name = inst.name.empty() ? "#" + std::to_string(index) : inst.name;
    return parent.empty() ? name : parent + "/" + name;
}

} // namespace

void ReviewRenderer::drawSymbol(cairo_t* cr, const std::string& symbol, int look, const ReviewState& state) const
{
    auto def = m_library.symbol(symbol);
    if (!def) {
        runtime::diagnostic("review: no symbol " + symbol);
        return;
    }
    drawChildren(cr, *def, look, state, "");
}

void ReviewRenderer::drawScreen(cairo_t* cr, const std::string& symbol, int width, int height,
                                const ReviewState& state) const
{
    // The smaller ratio keeps the whole 800 x 600 design visible, and the rest is split evenly. At
    // 1600 x 600 the scale is 1 with 400 free on each side.
    double s = std::min(width / 800.0, height / 600.0);
    cairo_save(cr);
    cairo_translate(cr, (width - 800 * s) / 2, (height - 600 * s) / 2);
    cairo_scale(cr, s, s);
    drawSymbol(cr, symbol, 1, state);
    cairo_restore(cr);
}

void ReviewRenderer::drawChildren(cairo_t* cr, const SymbolDef& def, int look, const ReviewState& state,
                                  const std::string& path) const
{
    // Names of masks used in this look, gathered first because a mask may come before or after
    // what it masks. A mask whose users all belong to other looks is drawn as an ordinary
    // instance.
    std::set<std::string> masks;
    for (const InstanceDef& inst : def.instances)
        if (!inst.mask.empty() && look >= inst.firstLook && look <= inst.lastLook)
            masks.insert(inst.mask);
    for (std::size_t i = 0; i < def.instances.size(); ++i) {
        const InstanceDef& inst = def.instances[i];
        if (look < inst.firstLook || look > inst.lastLook)
            continue;
        if (!inst.name.empty() && masks.count(inst.name))
            continue; // masks shape what they mask and are not drawn themselves
        std::string p = childPath(path, inst, i);
        auto v = state.visible.find(p);
        // An override wins over the placed visibility in both directions, so it can reveal a
        // hidden instance as well as hide a shown one.
        if (!(v != state.visible.end() ? v->second : inst.visible))
            continue;
        // Content and mask are painted into separate groups, and the content is then let through
        // by the mask's alpha; the mask's colours have no effect.
        if (!inst.mask.empty()) {
            const InstanceDef* maskInst = nullptr;
            for (const InstanceDef& m : def.instances)
                if (m.name == inst.mask && look >= m.firstLook && look <= m.lastLook)
                    maskInst = &m;
            cairo_push_group(cr);
            drawInstance(cr, inst, state, p);
            cairo_pattern_t* content = cairo_pop_group(cr);
            cairo_push_group(cr);
            // Without a matching mask in this look the group stays empty and the content
            // disappears. Index 0 is harmless here, since the mask has a name and childPath then
            // ignores the index.
            if (maskInst)
                drawInstance(cr, *maskInst, state, childPath(path, *maskInst, 0));
            cairo_pattern_t* mask = cairo_pop_group(cr);
            cairo_set_source(cr, content);
            cairo_mask(cr, mask);
            cairo_pattern_destroy(mask);
            cairo_pattern_destroy(content);
            continue;
        }
        drawInstance(cr, inst, state, p);
    }
}

void ReviewRenderer::drawInstance(cairo_t* cr, const InstanceDef& inst, const ReviewState& state,
                                  const std::string& path) const
{
    auto a = state.alpha.find(path);
    double alpha = a != state.alpha.end() ? a->second : inst.alpha;
    // Opaque, untinted, normally blended instances are painted directly, which avoids an
    // intermediate surface.
    bool plain = alpha >= 1 && inst.blend == runtime::BlendMode::Normal && !inst.tint;
    if (plain) {
        cairo_save(cr);
        applyTransform(cr, inst);
        drawContent(cr, inst, state, path);
        cairo_restore(cr);
        return;
    }
    // The instance is flattened into a group first, so alpha and blending act on it as a whole;
    // otherwise overlapping parts would show through each other.
    cairo_push_group(cr);
    cairo_save(cr);
    applyTransform(cr, inst);
    drawContent(cr, inst, state, path);
    cairo_restore(cr);
    cairo_pattern_t* content = cairo_pop_group(cr);
    // Paints the flat tint through the content's alpha, so the silhouette and its soft edges stay
    // while its own colours are replaced.
    if (inst.tint) {
        cairo_push_group(cr);
        cairo_set_source_rgb(cr, inst.tint->r / 255.0, inst.tint->g / 255.0, inst.tint->b / 255.0);
        cairo_mask(cr, content);
        cairo_pattern_destroy(content);
        content = cairo_pop_group(cr);
    }
    cairo_set_operator(cr, blendOperator(inst.blend));
    cairo_set_source(cr, content);
    cairo_paint_with_alpha(cr, alpha);
    // No save surrounds this block, so the operator is put back by hand; otherwise later siblings
    // would blend the same way.
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    cairo_pattern_destroy(content);
}

void ReviewRenderer::drawContent(cairo_t* cr, const InstanceDef& inst, const ReviewState& state,
                                 const std::string& path) const
{
    switch (inst.kind) {
    case InstanceDef::Kind::Shape: {
        auto it = m_library.shapes.find(inst.ref);
        if (it != m_library.shapes.end())
            drawGeometry(cr, *it->second);
        break;
    }
    case InstanceDef::Kind::Text: drawText(cr, inst.text); break;
    case InstanceDef::Kind::Symbol: {
        auto it = m_library.symbols.find(inst.ref);
        if (it == m_library.symbols.end())
            break;
        auto l = state.looks.find(path);
        int look = l != state.looks.end() ? l->second : inst.look;
        // Looks count from 1, and a number out of range shows the nearest existing look.
        look = std::clamp(look, 1, it->second->lookCount);
        drawChildren(cr, *it->second, look, state, path);
        break;
    }
    }
}

// The flush completes pending drawing before the surface is read.
bool writePng(cairo_surface_t* surface, const std::string& file)
{
    cairo_surface_flush(surface);
    return cairo_surface_write_to_png(surface, file.c_str()) == CAIRO_STATUS_SUCCESS;
}

} // namespace artgen
