#include "chapters/hair/RememberedHairColour.h"

namespace chapters {

int RememberedHairColour::styleTap(int column)
{
    if (m_colour == 0 || column != 1)
        m_colour = column - 1;
    return m_colour;
}

int RememberedHairColour::colourButton(int k)
{
    if (k == closeButton) {
        // The next style tap then comes in the part's first colour, not in the look it brings.
        m_colour = 1;
        return 0;
    }
    m_colour = k;
    return k;
}

} // namespace chapters
