/*
 * Swaps the system pointer for a tool clip and back. Taking a tool sets its looks, hides the
 * pointer and listens for pointer moves on the stage root; putting it away or leaving the stage
 * undoes the pointer and listener changes. Both ends must use the same handler key, built from the
 * screen and the move handler's name, or the listener would stay behind.
 */
#include "chapters/makeup/ToolCursor.h"

#include "runtime/Clip.h"
#include "runtime/Diagnostics.h"
#include "runtime/Stage.h"

namespace chapters {

namespace {

constexpr const char* moveHandler = "moveCursor";

} // namespace

ToolCursor::ToolCursor(runtime::DisplayObject& screen, std::shared_ptr<runtime::Clip> cursor)
    : m_screen(screen), m_cursor(std::move(cursor))
{
}

void ToolCursor::take(int category, int shade)
{
    std::shared_ptr<runtime::Clip> cursor = m_cursor.lock();
    if (!cursor)
        return;
    // The category look comes first, because the shade child is looked up in the tool that look
    // shows.
    cursor->gotoLook(category);
    if (auto tip = cursor->childAs<runtime::Clip>("m"))
        tip->gotoLook(shade);
    else
        runtime::diagnostic(cursor->path() + ": no shade \"m\" on the tool of category " + std::to_string(category));
    runtime::Stage* s = m_screen.stage();
    if (s)
        s->setPointerHidden(true);
    // The clip sits right under the pointer; if it took mouse input, it could catch the taps meant
    // for the face below it.
    cursor->setMouseEnabled(false);
    cursor->setMouseChildren(false);
    cursor->setVisible(true);
    m_inUse = true;
    if (!s)
        return;
    // Places the tool at once, so that it does not wait for the first pointer move.
    if (auto at = m_screen.globalToLocal(s->pointer()))
        cursor->setPosition(at->x, at->y);
    s->root()->addListener(runtime::events::PointerMove, runtime::HandlerKey{&m_screen, moveHandler},
                           [this](runtime::Event& e) { follow(e); }, m_screen.weak_from_this());
}

void ToolCursor::follow(const runtime::Event& move)
{
    std::shared_ptr<runtime::Clip> cursor = m_cursor.lock();
    if (!cursor)
        return;
    // The event gives stage coordinates, while the cursor is placed in the screen's own. If they
    // cannot be converted, the cursor stays where it is.
    if (auto at = m_screen.globalToLocal(move.stagePoint))
        cursor->setPosition(at->x, at->y);
}

void ToolCursor::putAway()
{
    runtime::Stage* s = m_screen.stage();
    if (s)
        s->setPointerHidden(false);
    if (std::shared_ptr<runtime::Clip> cursor = m_cursor.lock()) {
        cursor->setVisible(false);
        cursor->setPosition(0, 0);
    }
    m_inUse = false;
    if (s)
        s->root()->removeListener(runtime::events::PointerMove, runtime::HandlerKey{&m_screen, moveHandler});
}

void ToolCursor::screenLeft()
{
    // Without a tool in use the pointer is left alone.
    if (!m_inUse)
        return;
    m_inUse = false;
    // Being taken off, the screen no longer knows its stage; the program has one.
    if (runtime::Stage* s = runtime::Stage::current()) {
        s->setPointerHidden(false);
        s->root()->removeListener(runtime::events::PointerMove, runtime::HandlerKey{&m_screen, moveHandler});
    }
}

} // namespace chapters
