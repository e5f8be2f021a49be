#pragma once

#include "artgen/FigureArt.h"
#include "artgen/LibraryBuilder.h"

#include <array>
#include <string>

namespace artgen {

enum class HairPartKind { Front, Middle, Back };
const char* hairPartWord(HairPartKind part); // "front", "mid", "back"

// A girl's hair parts with their styles: look 1 her starting hair, looks 2..7 six more styles
// (row r of the hair screen's style buttons is look r + 1). Each look's first child is its colour
// layer, whose looks are her hair colours (her own first). All styles are drawn on her own head,
// so any front goes with any middle and back.
class HairStyleArt {
public:
    HairStyleArt(LibraryBuilder& lib, FigureArt& figure);

    std::string part(HairPartKind part);
    // The style on a small head, fitted into a size x size square centred on the origin; colour 0
    // draws it in a neutral tone (the "keep the colour" buttons).
    std::string thumbnail(HairPartKind part, int look, int colour, double size);
    HairStyle style(int look) const { return m_styles[static_cast<std::size_t>(look - 1)]; }
    Rgb colour(int c) const { return m_figure.colors().hairColors[static_cast<std::size_t>(c - 1)]; }
    int colourCount() const { return static_cast<int>(m_figure.colors().hairColors.size()); }

    static constexpr int kLooks = 7;

private:
    std::string shape(HairPartKind part, int look, int colour);
    std::string name(const std::string& what) const { return m_figure.params().key + "/" + what; }

    LibraryBuilder& m_lib;
    FigureArt& m_figure;
    std::array<HairStyle, kLooks> m_styles;
};

} // namespace artgen
