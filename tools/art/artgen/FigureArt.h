#pragma once

#include "artgen/FaceArt.h"
#include "artgen/GirlColors.h"
#include "artgen/GirlParams.h"
#include "artgen/HairArt.h"
#include "artgen/LibraryBuilder.h"

#include <array>
#include <string>

namespace artgen {

// Where the head sits in a figure's own units: both face zooms frame it there, and nothing of
// the girl lies left of or above her origin.
struct FigureFrame {
    double headX = 325;
    double headY = 115;
};
FigureFrame figureFrame(const std::string& key);

// The shades of make-up category k (2..7), six each, from her palette.
std::array<Rgb, 6> makeUpShades(int category, const GirlColors& colors);

// One girl's figure: draws her shapes into a library once and assembles the forms that the
// screens need from them (line-up portraits, the chapter screen's preview figures).
class FigureArt {
public:
    FigureArt(const GirlParams& params, int hairColorCount);

    const GirlParams& params() const { return m_params; }
    const GirlColors& colors() const { return m_colors; }
    const FaceGeometry& face() const { return m_face; }

    // The girl in her starting look with the head at (0, 0): a container symbol; returns its name.
    std::string portrait(LibraryBuilder& lib, Expression expression);
    // The same from the hips up (no legs), for the line-up's cards.
    std::string bust(LibraryBuilder& lib, Expression expression);
    // The chapter screen's `bodyMc`: the figure contract's layers (hair parts of seven looks with
    // colour layers, empty garment holders, masks and pattern overlays, `faceMc` with make-up
    // layers cat_2..cat_7 shown at makeUpAlpha). Origin at her own origin (see FigureFrame).
    std::string chapterFigure(LibraryBuilder& lib, double makeUpAlpha);
    // `initialBody`: the same girl before any chapter, drawn with the same shapes.
    std::string initialBody(LibraryBuilder& lib);

private:
    void addShapes(LibraryBuilder& lib);
    std::string hairPart(LibraryBuilder& lib, const std::string& part);
    std::string makeUpLayer(LibraryBuilder& lib, int category);
    std::string figureOf(LibraryBuilder& lib, Expression expression, bool legs);
    void addFace(LibraryBuilder& lib, SymbolDef& face, Expression expression, double makeUpAlpha, bool withMakeUp);
    std::string name(const std::string& what) const { return m_params.key + "/" + what; }

    GirlParams m_params;
    GirlColors m_colors;
    FaceGeometry m_face;
    HairGeometry m_hair;
    int m_hairColors;
    bool m_shapesAdded = false;
};

} // namespace artgen
