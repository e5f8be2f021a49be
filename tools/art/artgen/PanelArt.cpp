/*
 * Composes the help and home panels as library clips and places panels and buttons on screens. A
 * panel method first draws card and text into one Drawing, registers it as a shape inside a
 * one-frame clip, then adds the buttons as separate named instances on top. The methods return the
 * symbol name, which addHidden can then place on a screen.
 */
#include "artgen/PanelArt.h"

#include "artgen/PathBuilder.h"

namespace artgen {

std::string PanelArt::helpPanel(const std::string& symbol, const std::string& title, const std::string& text,
                                const runtime::Rect& card)
{
    // The name alone decides: a second call with the same symbol but other text or another card
    // gets the panel built first.
    if (m_lib.hasSymbol(symbol))
        return symbol;
    const Palette& p = m_g.palette;
    Drawing d = Widgets::card(card, p.base, mix(p.light, Rgb{255, 255, 255}, 0.5), 22, 60);
    TextStyle head;
    head.font = "Lobster Two Bold";
    head.size = 34;
    d.append(m_w.label(title, head, {card.x + card.width / 2, card.y + 31}, Rgb{255, 255, 255}, outlineTone(p.base), 2.5));
    TextStyle body;
    body.font = "Quicksand Bold";
    body.size = 20;
    body.wrapWidth = card.width - 56;
    body.lineSpacing = 4;
    // Centres the text in the space below the top 60 units, the same 60 given to the card above,
    // so the two must change together. A card at y 100 with height 300 puts it at 280.
    d.append(m_w.label(text, body, {card.x + card.width / 2, card.y + 60 + (card.height - 60) / 2}, darker(p.base, 0.45),
                       Rgb{0, 0, 0}, 0));
    SymbolDef& def = m_lib.addSymbol(symbol, SymbolDef::Kind::Clip, 1);
    LibraryBuilder::add(def, shapeInstance(m_lib.addShape(symbol, d)));
    // Named by module and not by panel, so the module's help panels all ask for one shared button
    // symbol.
    std::string close = m_w.roundButton(m_g.key + "/screens/closeButton", Icon::Close, p.accent, 22);
    LibraryBuilder::add(def, symbolInstance(close, "xb", card.right() - 8, card.y + 8)).handCursor = true;
    return symbol;
}

std::string PanelArt::homePanel(const std::string& symbol)
{
    if (m_lib.hasSymbol(symbol))
        return symbol;
    const Palette& p = m_g.palette;
    runtime::Rect card{230, 200, 340, 200, false};
    Drawing d;
    // A veil over the screen: the question waits for an answer.
    PathBuilder veil;
    // Reaches from -800 to 1600 across and -600 to 1200 down, centred on (400, 300) like the card.
    // It goes in before the card so that it dims only what lies behind.
    veil.rect(runtime::Rect{-800, -600, 2400, 1800, false});
    d.fill(veil.take(), Rgb{0x2a, 0x18, 0x38}, 0.35);
    d.append(Widgets::card(card, p.base, mix(p.light, Rgb{255, 255, 255}, 0.5), 22, 56));
    TextStyle head;
    head.font = "Lobster Two Bold";
    head.size = 32;
    d.append(m_w.label("Leave?", head, {400, 229}, Rgb{255, 255, 255}, outlineTone(p.base), 2.5));
    TextStyle body;
    body.font = "Quicksand Bold";
    body.size = 20;
    body.wrapWidth = 290;
    d.append(m_w.label("Back to the doors? What you changed here is not kept.", body, {400, 300}, darker(p.base, 0.45),
                       Rgb{0, 0, 0}, 0));
    SymbolDef& def = m_lib.addSymbol(symbol, SymbolDef::Kind::Clip, 1);
    LibraryBuilder::add(def, shapeInstance(m_lib.addShape(symbol, d)));
    Widgets& w = m_w;
    std::string yes = w.pillButton(m_g.key + "/screens/yesButton", "Yes", p.base, 110, 46, 24);
    std::string no = w.pillButton(m_g.key + "/screens/noButton", "No", p.accent, 110, 46, 24);
    LibraryBuilder::add(def, symbolInstance(yes, "yes", 330, 358)).handCursor = true;
    LibraryBuilder::add(def, symbolInstance(no, "no", 470, 358)).handCursor = true;
    return symbol;
}

// A faded panel has to be given back both its visible flag and its alpha before it shows; setting
// one of them isn't enough.
void PanelArt::addHidden(SymbolDef& screen, const std::string& symbol, const std::string& name, bool faded)
{
    InstanceDef& i = LibraryBuilder::add(screen, symbolInstance(symbol, name));
    i.visible = false;
    if (faded)
        i.alpha = 0;
}

InstanceDef& PanelArt::addButton(SymbolDef& screen, const std::string& symbol, const std::string& name, double x, double y)
{
    InstanceDef& i = LibraryBuilder::add(screen, symbolInstance(symbol, name, x, y));
    i.handCursor = true;
    return i;
}

} // namespace artgen
