#include "runtime/Button.h"

namespace runtime {

std::shared_ptr<Button> Button::create() { return std::shared_ptr<Button>(new Button()); }

Button::Button() { setHandCursor(true); }

void Button::setPointerState(State s)
{
    m_state = s;
    // Looks 2 and 3 are over and down; a button drawn with fewer looks shows up instead.
    int look = 1;
    if (s == State::Over && lookCount() >= 2)
        look = 2;
    else if (s == State::Down && lookCount() >= 3)
        look = 3;
    gotoLook(look);
}

} // namespace runtime
