#pragma once

#include "runtime/Container.h"
#include "runtime/Scheduler.h"

#include <memory>

namespace runtime {

class TextField;

// Owns the root of the display tree, the screen size, the pointer and cursor state and the
// clock. Each display step runs, in order: due delayed calls, tweens, per-step listeners, and
// then marks a redraw if anything changed. Tests drive the clock by hand with advance(); the
// desktop program advances it from the real clock.
class Stage {
public:
    explicit Stage(double stepsPerSecond = 60.0);
    ~Stage();
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    // The stage game code schedules on (the most recently made one that still exists).
    static Stage* current();

    const std::shared_ptr<Container>& root() const { return m_root; }
    Scheduler& scheduler() { return m_scheduler; }

    // Time.
    double time() const { return m_time; }
    double stepRate() const { return m_stepRate; }
    void advance(double seconds);      // runs every display step that falls due
    void runStep();                    // exactly one display step of the stage's own rate
    std::uint64_t stepCount() const { return m_steps; }

    // Screen size in pixels; one pixel is one stage unit. Sends events::Resize on a change.
    int screenWidth() const { return m_width; }
    int screenHeight() const { return m_height; }
    void setScreenSize(int width, int height);

    // Pointer input in stage units. A tap is a press and a release on the same object.
    void pointerDown(Point p);
    void pointerMove(Point p);
    void pointerUp(Point p);
    void cancelTap();                  // a drag that starts cancels the pending tap
    Point pointer() const { return m_pointer; }
    bool pointerIsDown() const { return m_pointerDown; }
    DisplayObjectPtr objectUnderPointer() const;

    // What the platform shows: the hand cursor over objects that ask for it, or no pointer at all.
    bool handCursor() const;
    bool pointerHidden() const { return m_pointerHidden; }
    void setPointerHidden(bool hidden);

    // Keyboard input goes to the focused editable text field.
    void setFocus(const std::shared_ptr<TextField>& field);
    std::shared_ptr<TextField> focus() const { return m_focus.lock(); }
    void textInput(const std::string& utf8);
    void keyBackspace();
    void keyEnter();

    // Redraw tracking: set by any change on the tree, cleared by whoever drew the frame.
    bool needsRedraw() const { return m_needsRedraw; }
    void requestRedraw() { m_needsRedraw = true; }
    void clearRedraw() { m_needsRedraw = false; }

private:
    friend class DisplayObject; // find the stage showing a tree through the chain of live stages
    friend class Container;
    struct Impl;
    void step();
    void broadcast(Event& event);
    DisplayObjectPtr hit(Point p) const;
    void updatePointerState();

    std::unique_ptr<Impl> m_impl;
    std::shared_ptr<Container> m_root;
    Scheduler m_scheduler;
    double m_stepRate;
    double m_time = 0;
    double m_nextStepTime = 0;
    std::uint64_t m_steps = 0;
    int m_width = 800, m_height = 600;
    Point m_pointer;
    bool m_pointerDown = false;
    bool m_pointerHidden = false;
    bool m_needsRedraw = true;
    std::weak_ptr<TextField> m_focus;
    Stage* m_previous = nullptr;
};

// The scheduler that times `object`: its stage's when it is shown, else the current stage's
// (screens set themselves up before they are shown); null when there is no stage at all.
Scheduler* schedulerFor(const DisplayObject& object);

} // namespace runtime
