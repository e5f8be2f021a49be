#pragma once

#include "artgen/GirlParams.h"
#include "artgen/LibraryBuilder.h"
#include "artgen/Widgets.h"

#include <string>

namespace artgen {

// The panels the chapter screens share: a help card with its close button `xb`, and the home
// question with its `yes` and `no` buttons. Each is a one-look clip, placed on the screen hidden.
class PanelArt {
public:
    PanelArt(LibraryBuilder& lib, Widgets& widgets, const GirlParams& girl) : m_lib(lib), m_w(widgets), m_g(girl) {}

    std::string helpPanel(const std::string& symbol, const std::string& title, const std::string& text,
                          const runtime::Rect& card);
    std::string homePanel(const std::string& symbol);
    // Adds a panel instance placed hidden (and, for the faded ones, fully transparent).
    static void addHidden(SymbolDef& screen, const std::string& symbol, const std::string& name, bool faded);

    // A round button on a screen, with the hand cursor.
    InstanceDef& addButton(SymbolDef& screen, const std::string& symbol, const std::string& name, double x, double y);

private:
    LibraryBuilder& m_lib;
    Widgets& m_w;
    const GirlParams& m_g;
};

} // namespace artgen
