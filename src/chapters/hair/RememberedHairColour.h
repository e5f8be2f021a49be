#pragma once

namespace chapters {

// The colour that the next style tap gives its hair part: 0 for none, else a colour look. It
// belongs to the selected hair part: every category tap forgets it, so a colour chosen for one
// part never reaches another.
class RememberedHairColour {
public:
    static constexpr int closeButton = 7; // c_7 closes the colour panel; c_1 to c_6 are colours

    int value() const { return m_colour; }
    void forget() { m_colour = 0; }

    // A style tap in a column of the style panel (always 1 in the colour-panel layout): columns 2
    // and up are colours 1 and up and are remembered; column 1 keeps what is remembered. Returns
    // the colour look for the restyled part's colour layer, 0 to leave it as the style brings it.
    int styleTap(int column);

    // A colour button k of the colour panel: remembered, and the colour look for the part last
    // styled. The close button remembers colour 1 and colours nothing (returns 0).
    int colourButton(int k);

private:
    int m_colour = 0;
};

} // namespace chapters
