/*
 * Lays out a message card with Pango and paints it with cairo over the pixels the caller supplies.
 * Both layout() and draw() go through measure(), so the button box that a caller gets follows the
 * same arithmetic as the painted one. Nothing is kept between calls; text and window size must
 * therefore be the same in both for the boxes to agree.
 */
#include "platform/sdl/AlertCard.h"

#include <cairo.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace platform {

namespace {

constexpr double kPadding = 24;
constexpr double kGap = 10;
constexpr double kButtonHeight = 40;
constexpr double kRadius = 14;
constexpr const char* kTitleFont = "DejaVu Sans Bold 13";
constexpr const char* kMessageFont = "DejaVu Sans 11";
constexpr const char* kButtonFont = "DejaVu Sans Bold 11";

// Pango layouts are reference-counted GObjects, so they are released with g_object_unref rather
// than delete.
struct LayoutDeleter {
    void operator()(PangoLayout* l) const { g_object_unref(l); }
};
using LayoutPtr = std::unique_ptr<PangoLayout, LayoutDeleter>;

// Makes a layout wrapped to width pixels, or left unwrapped when width is 0, as for the button's
// label.
LayoutPtr textLayout(cairo_t* cr, const std::string& text, const char* font, double width)
{
    LayoutPtr layout(pango_cairo_create_layout(cr));
    PangoFontDescription* description = pango_font_description_from_string(font);
    pango_layout_set_font_description(layout.get(), description);
    // The layout keeps its own copy of the description, so this one can be freed at once.
    pango_font_description_free(description);
    if (width > 0) {
        // Pango measures in units of 1/PANGO_SCALE pixel. WORD_CHAR breaks between words, and
        // inside a word only when it is too long for a line.
        pango_layout_set_width(layout.get(), static_cast<int>(width * PANGO_SCALE));
        pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
    }
    pango_layout_set_text(layout.get(), text.c_str(), static_cast<int>(text.size()));
    return layout;
}

double textHeight(PangoLayout* layout)
{
    int w = 0, h = 0;
    pango_layout_get_pixel_size(layout, &w, &h);
    return h;
}

double textWidth(PangoLayout* layout)
{
    int w = 0, h = 0;
    pango_layout_get_pixel_size(layout, &w, &h);
    return w;
}

void roundedRect(cairo_t* cr, const AlertCard::Box& b, double r)
{
    // A radius above half a side would make the corner arcs overlap. A box 40 high gets at most
    // 20, which gives fully round ends.
    r = std::min({r, b.width / 2, b.height / 2});
    // Starts afresh, so no line is drawn from a point left by earlier drawing. Cairo then joins
    // the arcs with the straight sides, clockwise from the top right corner.
    cairo_new_sub_path(cr);
    cairo_arc(cr, b.x + b.width - r, b.y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, b.x + b.width - r, b.y + b.height - r, r, 0, M_PI / 2);
    cairo_arc(cr, b.x + r, b.y + b.height - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, b.x + r, b.y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

double messageWidthFor(double cardWidth)
{
    // At least 1, because textLayout() takes 0 or less to mean no wrapping. A card 440 wide leaves
    // 392 for text.
    return std::max(1.0, cardWidth - 2 * kPadding);
}

} // namespace

AlertCard::Layout AlertCard::measure(cairo_t* cr, const AlertText& text, int windowWidth, int windowHeight)
{
    Layout l;
    // A window 800 wide gives 752, held to 440; one 100 wide gives 52, raised to 160, which the
    // next line cuts to 92 so that the card still fits.
    double w = std::clamp(static_cast<double>(windowWidth) - 48, 160.0, 440.0);
    w = std::min(w, std::max(1.0, static_cast<double>(windowWidth) - 8));
    double inner = messageWidthFor(w);
    // The temporary layout lives until the end of the full statement, so the pointer stays valid
    // while it is measured.
    l.titleHeight = textHeight(textLayout(cr, text.title, kTitleFont, inner).get());
    l.messageHeight = textHeight(textLayout(cr, text.message, kMessageFont, inner).get());
    l.buttonTextWidth = textWidth(textLayout(cr, text.button, kButtonFont, 0).get());
    // Titles of 20 and messages of 40 pixels give 24 + 20 + 10 + 40 + 20 + 40 + 15.84 = 169.84.
    double h = kPadding + l.titleHeight + kGap + l.messageHeight + 2 * kGap + kButtonHeight + kPadding * 0.66;
    // Centred, with the corner on whole pixels and the top at least 8 down. In an 800 by 600
    // window that height puts the card at 180, 215.
    l.card = {std::floor((windowWidth - w) / 2), std::floor(std::max(8.0, (windowHeight - h) / 2)), w, h};
    // Grows with the label but not below 88: a 30-pixel label gives 88, a 70-pixel one 102.
    double bw = std::max(88.0, l.buttonTextWidth + 32);
    l.button = {l.card.x + l.card.width - kPadding * 0.66 - bw, l.card.y + l.card.height - kPadding * 0.66 - kButtonHeight,
                bw, kButtonHeight};
    return l;
}

AlertCard::Layout AlertCard::layout(const AlertText& text, int windowWidth, int windowHeight)
{
    // Text can be measured only through a cairo context, so a one-pixel surface supplies one;
    // nothing is painted on it.
    cairo_surface_t* scratch = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
    cairo_t* cr = cairo_create(scratch);
    Layout l = measure(cr, text, windowWidth, windowHeight);
    cairo_destroy(cr);
    cairo_surface_destroy(scratch);
    return l;
}

void AlertCard::draw(const AlertText& text, bool buttonPressed, std::uint32_t* pixels, int width, int height, int stride)
{
    // Cairo draws straight into the caller's memory without copying, so the pixels must stay valid
    // until the surface is destroyed. The stride is in bytes, not pixels.
    cairo_surface_t* surface = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels),
                                                                   CAIRO_FORMAT_ARGB32, width, height, stride);
    cairo_t* cr = cairo_create(surface);
    Layout l = measure(cr, text, width, height);

    // The stage stays visible but steps back.
    cairo_set_source_rgba(cr, 0.08, 0.05, 0.12, 0.45);
    // Blends over what the buffer already holds, keeping 55% of it, so the stage must be drawn
    // there first and afresh for each frame, or it darkens further.
    cairo_paint(cr);

    // A soft shadow: a few widening, fainter copies of the card below it.
    for (int i = 4; i >= 1; --i) {
        // Grown by i on each side and moved 3 down. Each copy is 5% black, so where all four
        // overlap the shade reaches about 19%.
        Box s{l.card.x - i, l.card.y - i + 3, l.card.width + 2 * i, l.card.height + 2 * i};
        roundedRect(cr, s, kRadius + i);
        cairo_set_source_rgba(cr, 0, 0, 0, 0.05);
        cairo_fill(cr);
    }
    roundedRect(cr, l.card, kRadius);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill(cr);

    double inner = messageWidthFor(l.card.width);
    double y = l.card.y + kPadding;
    cairo_set_source_rgb(cr, 0.13, 0.11, 0.16);
    cairo_move_to(cr, l.card.x + kPadding, y);
    pango_cairo_show_layout(cr, textLayout(cr, text.title, kTitleFont, inner).get());
    // Advances by the same title height and gap that measure() counted, which keeps the message
    // inside the card.
    y += l.titleHeight + kGap;
    cairo_set_source_rgb(cr, 0.28, 0.26, 0.31);
    cairo_move_to(cr, l.card.x + kPadding, y);
    pango_cairo_show_layout(cr, textLayout(cr, text.message, kMessageFont, inner).get());

    roundedRect(cr, l.button, kButtonHeight / 2);
    if (buttonPressed)
        cairo_set_source_rgb(cr, 0.62, 0.22, 0.40);
    else
        cairo_set_source_rgb(cr, 0.85, 0.36, 0.57);
    cairo_fill(cr);
    LayoutPtr label = textLayout(cr, text.button, kButtonFont, 0);
    cairo_set_source_rgb(cr, 1, 1, 1);
    // Centres the label by its measured size, since a layout is drawn from its top left corner.
    cairo_move_to(cr, l.button.x + (l.button.width - l.buttonTextWidth) / 2,
                  l.button.y + (l.button.height - textHeight(label.get())) / 2);
    pango_cairo_show_layout(cr, label.get());

    cairo_destroy(cr);
    // Completes any pending drawing, so the caller's buffer holds the finished picture on return.
    cairo_surface_flush(surface);
    cairo_surface_destroy(surface);
}

} // namespace platform
