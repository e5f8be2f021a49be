/*
 * Lays text out with Pango, measures it, traces the glyphs as a cairo path and rebuilds that path
 * in the runtime's own form, shifted to the anchor. Font options, font, width and alignment all
 * have to be set before the extents are read, because the shift is computed from them. The same
 * shift goes to the path and to both returned boxes, so the three stay aligned.
 */
#include "artgen/TextOutliner.h"

#include "artgen/PathBuilder.h"

#include <cairo.h>
#include <pango/pangocairo.h>

#include <memory>

namespace artgen {

namespace {

// One overload for each C type lets a single unique_ptr alias release them all, each with its own
// library call.
struct CairoDeleter {
    void operator()(cairo_t* cr) const { cairo_destroy(cr); }
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
    void operator()(cairo_font_options_t* o) const { cairo_font_options_destroy(o); }
    void operator()(cairo_path_t* p) const { cairo_path_destroy(p); }
    void operator()(PangoLayout* l) const { g_object_unref(l); }
    void operator()(PangoFontDescription* d) const { pango_font_description_free(d); }
};
template <class T> using Owned = std::unique_ptr<T, CairoDeleter>;

// Pango measures in whole numbers of 1/PANGO_SCALE unit, 1024 to the unit, so 20480 becomes 20. A
// box without width or height, such as the ink of a lone space, is marked empty.
runtime::Rect toRect(const PangoRectangle& r)
{
    return {r.x / double(PANGO_SCALE), r.y / double(PANGO_SCALE), r.width / double(PANGO_SCALE),
            r.height / double(PANGO_SCALE), r.width <= 0 || r.height <= 0};
}

} // namespace

TextOutline TextOutliner::outline(const std::string& text, const TextStyle& style, runtime::Point anchor) const
{
    // A recording surface without extents is unbounded and holds no pixels; it is here just to
    // give Pango a cairo context to work in.
    Owned<cairo_surface_t> surface(cairo_recording_surface_create(CAIRO_CONTENT_ALPHA, nullptr));
    Owned<cairo_t> cr(cairo_create(surface.get()));
    Owned<PangoLayout> layout(pango_cairo_create_layout(cr.get()));

    Owned<cairo_font_options_t> options(cairo_font_options_create());
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
    pango_cairo_context_set_font_options(pango_layout_get_context(layout.get()), options.get());
    // The layout caches what it took from its context, so it must be told that the font options
    // changed.
    pango_layout_context_changed(layout.get());

    Owned<PangoFontDescription> font(pango_font_description_from_string(style.font.c_str()));
    // An absolute size is in device units, not points, so no screen resolution enters and
    // style.size stays in design units.
    pango_font_description_set_absolute_size(font.get(), style.size * PANGO_SCALE);
    pango_layout_set_font_description(layout.get(), font.get());
    if (style.wrapWidth > 0) {
        pango_layout_set_width(layout.get(), static_cast<int>(style.wrapWidth * PANGO_SCALE));
        pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD);
    }
    pango_layout_set_spacing(layout.get(), static_cast<int>(style.lineSpacing * PANGO_SCALE));
    switch (style.align) {
    case TextStyle::Align::Left: pango_layout_set_alignment(layout.get(), PANGO_ALIGN_LEFT); break;
    case TextStyle::Align::Center: pango_layout_set_alignment(layout.get(), PANGO_ALIGN_CENTER); break;
    case TextStyle::Align::Right: pango_layout_set_alignment(layout.get(), PANGO_ALIGN_RIGHT); break;
    }
    pango_layout_set_text(layout.get(), text.c_str(), -1);

    PangoRectangle ink, logical;
    pango_layout_get_extents(layout.get(), &ink, &logical);
    runtime::Rect logicalBox = toRect(logical);
    runtime::Rect inkBox = toRect(ink);

    // Move the layout so that its logical box sits at the anchor.
    double dx = 0;
    switch (style.align) {
    case TextStyle::Align::Left: dx = anchor.x - logicalBox.x; break;
    case TextStyle::Align::Center: dx = anchor.x - (logicalBox.x + logicalBox.width / 2); break;
    case TextStyle::Align::Right: dx = anchor.x - logicalBox.right(); break;
    }
    // The logical box need not start at zero. With a box at x 40, 120 wide, and a centred anchor
    // at 400, dx is 400 - (40 + 60) = 300, and the text then spans 340 to 460. Vertically the box
    // is centred whatever the alignment.
    double dy = anchor.y - (logicalBox.y + logicalBox.height / 2);

    cairo_new_path(cr.get());
    // Pango puts the layout's top-left corner at the current point, so starting at the origin
    // keeps the path in the same coordinates as the extents.
    cairo_move_to(cr.get(), 0, 0);
    pango_cairo_layout_path(cr.get(), layout.get());
    Owned<cairo_path_t> path(cairo_copy_path(cr.get()));

    PathBuilder builder(runtime::Matrix::translation(dx, dy));
    // header.length counts the header and its points, so a curve advances i by 4 and its points
    // are d[1] to d[3].
    for (int i = 0; i < path->num_data; i += path->data[i].header.length) {
        const cairo_path_data_t* d = &path->data[i];
        switch (d->header.type) {
        case CAIRO_PATH_MOVE_TO: builder.moveTo({d[1].point.x, d[1].point.y}); break;
        case CAIRO_PATH_LINE_TO: builder.lineTo({d[1].point.x, d[1].point.y}); break;
        case CAIRO_PATH_CURVE_TO:
            builder.cubicTo({d[1].point.x, d[1].point.y}, {d[2].point.x, d[2].point.y}, {d[3].point.x, d[3].point.y});
            break;
        case CAIRO_PATH_CLOSE_PATH: builder.close(); break;
        }
    }

    // Drop moves that start nothing (the layout's own starting point, empty lines).
    runtime::Path drawn = builder.take();
    // A move is kept only if a drawing command follows it directly. Cairo also adds a move after
    // each closed contour, so move, move, line, line, close, move comes out as move, line, line,
    // close.
    runtime::Path kept;
    for (std::size_t i = 0; i < drawn.commands.size(); ++i) {
        bool move = drawn.commands[i].kind == runtime::PathCommand::Kind::MoveTo;
        bool startsSomething = i + 1 < drawn.commands.size() && drawn.commands[i + 1].kind != runtime::PathCommand::Kind::MoveTo &&
                               drawn.commands[i + 1].kind != runtime::PathCommand::Kind::Close;
        if (!move || startsSomething)
            kept.commands.push_back(drawn.commands[i]);
    }
    TextOutline out;
    out.path = std::move(kept);
    out.logical = runtime::Rect{logicalBox.x + dx, logicalBox.y + dy, logicalBox.width, logicalBox.height, logicalBox.empty};
    out.ink = runtime::Rect{inkBox.x + dx, inkBox.y + dy, inkBox.width, inkBox.height, inkBox.empty};
    return out;
}

} // namespace artgen
