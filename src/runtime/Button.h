#pragma once

#include "runtime/Clip.h"

namespace runtime {

// A tappable object with its own up, over and down looks (looks 1, 2, 3 of its symbol; a missing
// look falls back to up). No code chooses them: the button follows the pointer. Shows the hand
// cursor by default.
class Button : public Clip {
public:
    static std::shared_ptr<Button> create();
    ObjectKind kind() const override { return ObjectKind::Button; }

    enum class State { Up, Over, Down };
    State state() const { return m_state; }
    void setPointerState(State s); // called by the stage's pointer handling

protected:
    Button();

private:
    State m_state = State::Up;
};

} // namespace runtime
