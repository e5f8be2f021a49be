#pragma once

#include "artgen/Drawing.h"
#include "artgen/LibraryBuilder.h"
#include "artgen/TextOutliner.h"

#include <string>

namespace artgen {

enum class Icon { Home, Info, Close, SoundOn, SoundOff, Left, Right, Heart, Star };

// The shared controls of every screen: glossy buttons with a clear pressed look, icons, text
// turned into outlines, and panel cards.
class Widgets {
public:
    Widgets(LibraryBuilder& lib, const TextOutliner& text) : m_lib(lib), m_text(text) {}

    // A button symbol (up, over, down) with its origin at its centre; a tap target of 2r x 2r.
    std::string roundButton(const std::string& symbol, Icon icon, Rgb color, double radius = 26);
    std::string pillButton(const std::string& symbol, const std::string& label, Rgb color, double width,
                           double height, double fontSize = 24);

    // The drawing of a pill button, up or pressed (for clips whose looks code chooses).
    Drawing pillDrawing(const std::string& label, Rgb color, double width, double height, double fontSize,
                        bool pressed) const;

    // Text as outlines with a rim in `outline` (width 0: none).
    Drawing label(const std::string& text, const TextStyle& style, Point anchor, Rgb fill, Rgb outline,
                  double outlineWidth) const;
    // A rounded card with a soft shadow and a coloured band along its top.
    static Drawing card(const runtime::Rect& r, Rgb band, Rgb body, double radius, double bandHeight);
    static void drawIcon(Drawing& d, Icon icon, Point c, double size, Rgb fill, Rgb outline);

    const TextOutliner& text() const { return m_text; }

private:
    LibraryBuilder& m_lib;
    const TextOutliner& m_text;
};

} // namespace artgen
