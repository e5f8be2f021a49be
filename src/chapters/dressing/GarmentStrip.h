#pragma once

#include <string>

namespace chapters {

class DressingEngine;

// The dressing screen's category tabs and garment strip: a tab chooses the category whose eight
// garment buttons the strip shows, the arrows page the strip over three pages with its page
// marker, and a garment button puts its garment on the girl or, when she wears it already, takes
// it off. Next shows only while she wears a bodice.
class GarmentStrip {
public:
    explicit GarmentStrip(DressingEngine& screen) : m_screen(screen) {}

    // The set-up's part: holders and masks empty, tabs wired with the bodice selected.
    void setUpCategories();

    // Handlers, by the names the taps and the slides reach them.
    void changeSubButtons(int tab);
    void tweenNext();
    void tweenPrev();
    void addListeners();        // the arrows answer taps again
    void addButtonsListeners(); // the current category's garment buttons answer taps
    void changeHoldersFrame(int garment);
    void checkNextState();

    const std::string& selectedString() const { return m_selectedString; }
    int tweenNr() const { return m_tweenNr; }

private:
    void removeArrowListeners();
    void slidePage(int direction); // +1 next, -1 back

    DressingEngine& m_screen;
    std::string m_selectedString = "bodice";
    int m_tweenNr = 0;
};

} // namespace chapters
