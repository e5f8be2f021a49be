/*
 * Turns a mask object into a limit for cairo: a clip from a single outline, or an alpha pattern
 * from any number of them. Both ways walk down the mask's tree, multiplying each child's matrix
 * onto its parent's, and a mask without area covers nothing, so its object disappears. A clip
 * stays on the context until the caller restores it.
 */
#include "render/MaskPainter.h"

#include "render/ShapePainter.h"
#include "runtime/Container.h"
#include "runtime/Shape.h"

namespace render {

using runtime::DisplayObject;
using runtime::ObjectKind;

namespace {

void clipToNothing(cairo_t* cr)
{
    cairo_identity_matrix(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, 0, 0, 0);
    cairo_clip(cr);
}

// A matrix cairo cannot invert leaves the context in a lasting error state, so this is asked
// before one is set. Scales of 1e-7 by 1e-7 give 1e-14 and are refused.
bool hasArea(const runtime::Matrix& m)
{
    double det = m.determinant();
    return std::isfinite(det) && std::abs(det) > 1e-12;
}

void fillSilhouette(cairo_t* cr, const DisplayObject& o, const runtime::Matrix& m)
{
    if (!hasArea(m))
        return;
    switch (o.kind()) {
    case ObjectKind::Shape: {
        const auto& g = static_cast<const runtime::Shape&>(o).geometry();
        if (!g)
            return;
        setCairoMatrix(cr, m);
        // Each item is filled alone under its own rule, so where two overlap the area stays
        // covered.
        for (const auto& item : g->items()) {
            cairo_new_path(cr);
            appendPath(cr, item.path);
            cairo_set_fill_rule(cr, item.evenOdd ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING);
            cairo_fill(cr);
        }
        return;
    }
    case ObjectKind::Picture:
    case ObjectKind::Text: {
        runtime::Rect r = o.localBounds();
        if (r.empty)
            return;
        setCairoMatrix(cr, m);
        cairo_new_path(cr);
        cairo_rectangle(cr, r.x, r.y, r.width, r.height);
        cairo_fill(cr);
        return;
    }
    default:
        // Other kinds are cast to a container unchecked; a new kind without children needs its own
        // case.
        for (const auto& kid : static_cast<const runtime::Container&>(o).children())
            if (kid->visible())
                fillSilhouette(cr, *kid, m * kid->localMatrix());
        return;
    }
}

} // namespace

void clipToMask(cairo_t* cr, const DisplayObject& mask, const runtime::Matrix& matrix)
{
    if (!hasArea(matrix)) {
        clipToNothing(cr);
        return;
    }
    switch (mask.kind()) {
    case ObjectKind::Shape: {
        const auto& g = static_cast<const runtime::Shape&>(mask).geometry();
        if (!g || g->items().empty()) {
            clipToNothing(cr);
            return;
        }
        // One item only: cairo intersects successive clips, so a second outline would shrink the
        // area, not add to it.
        const auto& item = g->items().front();
        setCairoMatrix(cr, matrix);
        cairo_new_path(cr);
        appendPath(cr, item.path);
        cairo_set_fill_rule(cr, item.evenOdd ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING);
        cairo_clip(cr);
        // The fill rule outlives the clip and would carry over to later fills.
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        return;
    }
    case ObjectKind::Picture:
    case ObjectKind::Text: {
        runtime::Rect r = mask.localBounds();
        if (r.empty) {
            clipToNothing(cr);
            return;
        }
        setCairoMatrix(cr, matrix);
        cairo_new_path(cr);
        cairo_rectangle(cr, r.x, r.y, r.width, r.height);
        cairo_clip(cr);
        return;
    }
    default:
        for (const auto& kid : static_cast<const runtime::Container&>(mask).children())
            if (kid->visible()) {
                clipToMask(cr, *kid, matrix * kid->localMatrix());
                return;
            }
        clipToNothing(cr);
        return;
    }
}

PatternHandle maskPattern(cairo_t* cr, const DisplayObject& mask, const runtime::Matrix& matrix)
{
    // The group inherits the context's state, so operator and source are set anew; popping it
    // brings back the caller's.
    cairo_push_group_with_content(cr, CAIRO_CONTENT_ALPHA);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    cairo_set_source_rgba(cr, 0, 0, 0, 1);
    fillSilhouette(cr, mask, matrix);
    return PatternHandle(cairo_pop_group(cr));
}

} // namespace render
