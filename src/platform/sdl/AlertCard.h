#pragma once

#include <cstdint>
#include <string>

typedef struct _cairo cairo_t;

namespace platform {

struct AlertText {
    std::string title;
    std::string message;
    std::string button;
};

// The alert as the desktop draws it: the window dimmed, a rounded card in its middle with the
// title, the message and one button at the bottom right.
class AlertCard {
public:
    struct Box {
        double x = 0, y = 0, width = 0, height = 0;
        bool contains(double px, double py) const { return px >= x && px < x + width && py >= y && py < y + height; }
    };
    struct Layout {
        Box card;
        Box button;
        double titleHeight = 0;
        double messageHeight = 0;
        double buttonTextWidth = 0;
    };

    // Where everything lies in a window of the given size.
    static Layout layout(const AlertText& text, int windowWidth, int windowHeight);
    // Draws over premultiplied ARGB32 pixels (cairo's image format) of the window's size.
    static void draw(const AlertText& text, bool buttonPressed, std::uint32_t* pixels, int width, int height, int stride);

private:
    static Layout measure(cairo_t* cr, const AlertText& text, int windowWidth, int windowHeight);
};

} // namespace platform
