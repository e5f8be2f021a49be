#include "runtime/Button.h"

// Placeholder until buttons with looks land: the state is kept, no look is shown.
namespace runtime {

std::shared_ptr<Button> Button::create() { return std::shared_ptr<Button>(new Button()); }

Button::Button() { setHandCursor(true); }

void Button::setPointerState(State s) { m_state = s; }

} // namespace runtime
