#pragma once

#include "runtime/Geometry.h"
#include "runtime/VectorGeometry.h"

#include <string>

namespace artgen {

struct TextStyle {
    std::string font = "Quicksand Bold"; // a Pango font description without the size
    double size = 20;                    // em size in design units
    enum class Align { Left, Center, Right } align = Align::Center;
    double wrapWidth = 0; // 0: a single line; otherwise lines wrap at this width
    double lineSpacing = 0; // extra space between lines, in units
};

struct TextOutline {
    runtime::Path path;
    runtime::Rect logical; // the layout box the text occupies (line heights included)
    runtime::Rect ink;     // what the glyphs actually cover
};

// Turns text that never changes into glyph outlines with Pango and cairo, so that the art needs no
// font at run time. Hinting is off: outlines must scale cleanly.
class TextOutliner {
public:
    // The outline with its logical box's centre at `centre` (left or right edge for those aligns).
    TextOutline outline(const std::string& text, const TextStyle& style, runtime::Point anchor) const;
};

} // namespace artgen
