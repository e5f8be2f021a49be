#pragma once

#include <memory>

namespace runtime {
class Clip;
class DisplayObject;
class Stage;
struct Event;
} // namespace runtime

namespace chapters {

// The make-up tool that takes the system pointer's place: look k of the cursor clip is the tool
// of category k, its child `m` shows the shade, and its origin sits on the pointer. While a tool
// is in use the system pointer is hidden and the cursor follows every pointer move in the window.
class ToolCursor {
public:
    // `screen` is the cursor's parent, whose coordinates the cursor is placed in; the pointer-move
    // listener lives no longer than it.
    ToolCursor(runtime::DisplayObject& screen, std::shared_ptr<runtime::Clip> cursor);

    // Tool of `category` with `shade`, at the pointer, the system pointer hidden.
    void take(int category, int shade);
    // The system pointer back, the cursor hidden at (0, 0) and no longer following.
    void putAway();
    // The screen left the display with a tool in use: whatever the way, the player gets the
    // system pointer back.
    void screenLeft();

    bool inUse() const { return m_inUse; }

private:
    void follow(const runtime::Event& move);

    runtime::DisplayObject& m_screen;
    std::weak_ptr<runtime::Clip> m_cursor;
    bool m_inUse = false;
};

} // namespace chapters
