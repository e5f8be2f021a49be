#pragma once

#include "artgen/FigureArt.h"
#include "artgen/HairStyleArt.h"
#include "artgen/LibraryBuilder.h"
#include "artgen/WardrobeArt.h"

#include <string>

namespace artgen {

// Where a figure's own origin stands on its screen, and at what scale.
struct FigurePlace {
    double x = 0, y = 0, scale = 1;
};

// One girl drawn once and assembled in the four forms her module's screens need. Every form
// holds the same layer symbols (garment holders, masks, pattern overlays, hair parts, make-up
// layers), so a look number stored from one screen shows the same thing on every other; only
// the names and the face container differ:
//   chapter screen  `bodyMc`: front/mid/back, `faceMc` holding cat_2..cat_7
//   dressing        the screen itself holds the layers: front/mid/back, `faceMc`
//   hair            `bodyMc`: cat_2 (front), cat_3 (middle), cat_4 (back), no make-up at all
//   make-up         `bodyMc`: front/mid/back, cat_2..cat_7 directly, and the tap area `zone`
// All of her art lies at her own x and y >= 0, her head near FigureFrame's point.
class FigureForms {
public:
    FigureForms(LibraryBuilder& lib, FigureArt& figure, WardrobeArt& wardrobe, HairStyleArt& hair);

    std::string chapterFigure();
    std::string hairFigure();
    std::string makeUpFigure();
    void addDressingLayers(SymbolDef& screen, const FigurePlace& place);

    // The make-up layers' starting opacity on the make-up figure: the first tap steps it to 0.6.
    static constexpr double kMakeUpStartAlpha = 0.4;
    // How the other figures show the stored shades.
    static constexpr double kMakeUpShownAlpha = 0.8;

private:
    enum class Form { Chapter, Dressing, Hair, MakeUp };
    void addLayers(SymbolDef& target, Form form, const FigurePlace& place);
    std::string makeUpLayer(int category);
    std::string faceContainer();
    std::string forearms();
    std::string name(const std::string& what) const { return m_figure.params().key + "/" + what; }

    LibraryBuilder& m_lib;
    FigureArt& m_figure;
    WardrobeArt& m_wardrobe;
    HairStyleArt& m_hair;
};

} // namespace artgen
