#pragma once

#include "runtime/Clip.h"

#include <cstdint>

namespace frame {

// The covering transition (art class "trans"): its looks are the steps. Step 1 rests and shows
// nothing; a start jumps to step 2, and from then on it advances one step per display step of
// the module, raising "continue" on itself at the covering step (29) and going back to rest
// after its last step.
class CoveringTransition : public runtime::Clip {
public:
    static constexpr int restingStep = 1;
    static constexpr int firstStep = 2;
    static constexpr int coveringStep = 29;

    CoveringTransition();

    void start();
    bool isRunning() const { return m_running; }
    int step() const { return currentLook(); }

    void onCreated() override;
    void onRemovedFromStage() override;

private:
    void advance();
    void rest();
    void signal();
    int coverStep() const;

    bool m_running = false;
    bool m_signalled = false; // "continue" has been raised in this run
    // The stage step of the latest start: a start made inside a display step (a delayed call)
    // shows step 2 for that step rather than moving on at once.
    std::uint64_t m_startedOnStageStep = 0;
    bool m_startedOnStage = false;
};

} // namespace frame
