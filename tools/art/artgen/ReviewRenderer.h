#pragma once

#include "runtime/ArtTypes.h"

#include <cairo.h>

#include <map>
#include <string>

namespace artgen {

// States to show instead of the placed ones, keyed by instance path below the drawn symbol
// ("door_1", "bodyMc/faceMc/cat_2"; an unnamed instance is "#<index>").
struct ReviewState {
    std::map<std::string, int> looks;
    std::map<std::string, bool> visible;
    std::map<std::string, double> alpha;
};

// Draws art library symbols straight from their definitions with cairo, for the review pictures
// the generator writes next to the art (the game draws with the render layer instead).
class ReviewRenderer {
public:
    explicit ReviewRenderer(const runtime::ArtLibrary& library) : m_library(library) {}

    void drawSymbol(cairo_t* cr, const std::string& symbol, int look, const ReviewState& state = {}) const;
    // A screen drawn for the design area, fitted show-all into width x height as the game does.
    void drawScreen(cairo_t* cr, const std::string& symbol, int width, int height, const ReviewState& state = {}) const;

private:
    void drawChildren(cairo_t* cr, const runtime::SymbolDef& def, int look, const ReviewState& state,
                      const std::string& path) const;
    void drawInstance(cairo_t* cr, const runtime::InstanceDef& inst, const ReviewState& state,
                      const std::string& path) const;
    void drawContent(cairo_t* cr, const runtime::InstanceDef& inst, const ReviewState& state,
                     const std::string& path) const;

    const runtime::ArtLibrary& m_library;
};

// Writes a cairo image surface as PNG; false on failure.
[[nodiscard]] bool writePng(cairo_surface_t* surface, const std::string& file);

} // namespace artgen
