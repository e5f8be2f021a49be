/*
 * Draws text fields through pango, keeping each field's layout between frames. paintText() has
 * layOut() rebuild the layout when the stamp differs, then shows it under the field's matrix,
 * clipped to its box, and adds a caret when the field is being edited. Colour and opacity are
 * applied at drawing time and are not part of the layout. All layouts share one pango context,
 * whose font options make their measurements independent of the transform.
 */
#include "render/TextPainter.h"

#include "render/ShapePainter.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace render {

namespace {

// Text sits this far inside its box, as the editor lays it out.
constexpr double gutter = 2;

// One pango context for every field. Hinting is off so that a layout measures the same under
// any transform and can be kept while its field moves or scales.
PangoContext* textContext()
{
    // Built on the first call and kept until the program ends; callers do not own it.
    static PangoContext* context = [] {
        PangoContext* c = pango_font_map_create_context(pango_cairo_font_map_get_default());
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
        pango_cairo_context_set_font_options(c, options);
        cairo_font_options_destroy(options);
        pango_context_set_round_glyph_positions(c, FALSE);
        return c;
    }();
    return context;
}

// Builds a new layout from the definition and sets `offsetX`, the shift that aligns single-line
// text. The caller records the stamp.
void layOut(const runtime::TextDef& def, TextLayout& out)
{
    out.layout.reset(pango_layout_new(textContext()));
    PangoLayout* layout = out.layout.get();

    std::unique_ptr<PangoFontDescription, void (*)(PangoFontDescription*)> font(pango_font_description_new(),
                                                                                pango_font_description_free);
    pango_font_description_set_family(font.get(), def.font.empty() ? "DejaVu Sans" : def.font.c_str());
    // An absolute size is in device units, not points, and pango counts in 1/1024 of a unit: size
    // 12 is passed as 12288. Sizes below 1 are raised to 1.
    pango_font_description_set_absolute_size(font.get(), std::max(1.0, def.size) * PANGO_SCALE);
    pango_layout_set_font_description(layout, font.get());

    // Typed or loaded text might not be valid UTF-8; pango must never see such bytes.
    std::unique_ptr<gchar, void (*)(gpointer)> text(g_utf8_make_valid(def.text.c_str(), static_cast<gssize>(def.text.size())),
                                                    g_free);
    // -1 means the text ends at its null byte. Pango copies it, so the buffer can be freed on
    // return.
    pango_layout_set_text(layout, text.get(), -1);

    // A box 100 wide leaves 96 for the text, and one narrower than both gutters leaves 0.
    double inner = std::max(0.0, def.width - 2 * gutter);
    PangoAlignment align = def.align == runtime::TextDef::Align::Center  ? PANGO_ALIGN_CENTER
                           : def.align == runtime::TextDef::Align::Right ? PANGO_ALIGN_RIGHT
                                                                         : PANGO_ALIGN_LEFT;
    out.offsetX = 0;
    if (def.multiline) {
        // With a width set, pango aligns the lines itself, so `offsetX` stays 0.
        pango_layout_set_width(layout, static_cast<int>(inner * PANGO_SCALE));
        pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
        pango_layout_set_alignment(layout, align);
    } else {
        // Must come before measuring: line breaks then no longer start new lines, which changes
        // the width.
        pango_layout_set_single_paragraph_mode(layout, TRUE);
        PangoRectangle logical;
        pango_layout_get_extents(layout, nullptr, &logical);
        double w = static_cast<double>(logical.width) / PANGO_SCALE;
        // With 96 inside and text 40 wide, centring shifts by 28 and right alignment by 56. Text
        // wider than the box gives a negative shift, and the clip cuts what sticks out.
        if (align == PANGO_ALIGN_CENTER)
            out.offsetX = (inner - w) / 2;
        else if (align == PANGO_ALIGN_RIGHT)
            out.offsetX = inner - w;
    }
}

} // namespace

void paintText(cairo_t* cr, const runtime::Matrix& matrix, const runtime::TextField& field, std::uint64_t stamp,
               TextLayout& layout, const Paint& paint)
{
    const runtime::TextDef& def = field.def();
    // A layout that was never built is null, whatever its stamp says.
    if (!layout.layout || layout.stamp != stamp) {
        layOut(def, layout);
        layout.stamp = stamp;
    }
    runtime::Rgb rgb = paint.tint ? *paint.tint : runtime::Rgb{def.color.r, def.color.g, def.color.b};
    double alpha = std::clamp(def.color.alpha, 0.0, 1.0) * paint.alpha;

    cairo_save(cr);
    setCairoMatrix(cr, matrix);
    cairo_set_operator(cr, paint.op);
    cairo_new_path(cr);
    // Set up under the field's matrix, so the clip turns and scales with the box.
    cairo_rectangle(cr, 0, 0, def.width, def.height);
    cairo_clip(cr);
    cairo_set_source_rgba(cr, rgb.r / 255.0, rgb.g / 255.0, rgb.b / 255.0, alpha);
    double x = gutter + layout.offsetX, y = gutter;
    cairo_move_to(cr, x, y);
    pango_cairo_show_layout(cr, layout.layout.get());

    if (field.editable() && field.hasFocus()) {
        PangoRectangle caret;
        // The caret index is a byte offset into pango's own text. That text may differ in length
        // from `def.text`, because invalid bytes were replaced.
        pango_layout_get_cursor_pos(layout.layout.get(), static_cast<int>(std::strlen(pango_layout_get_text(layout.layout.get()))),
                                    &caret, nullptr);
        cairo_new_path(cr);
        // One unit wide in the field's own space and painted with the source set for the text, so
        // it has the same colour and opacity.
        cairo_rectangle(cr, x + static_cast<double>(caret.x) / PANGO_SCALE, y + static_cast<double>(caret.y) / PANGO_SCALE, 1,
                        std::max(1.0, static_cast<double>(caret.height) / PANGO_SCALE));
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

} // namespace render
