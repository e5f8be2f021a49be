#include "module/CoveringTransition.h"

#include "module/ModuleEvents.h"
#include "runtime/Diagnostics.h"
#include "runtime/Stage.h"

#include <algorithm>

namespace frame {

CoveringTransition::CoveringTransition()
{
    addListener(runtime::events::Step, runtime::HandlerKey{this, "advance"}, [this](runtime::Event&) { advance(); });
}

void CoveringTransition::onCreated()
{
    if (lookCount() < coveringStep)
        runtime::diagnostic(path() + ": the transition has " + std::to_string(lookCount()) + " steps, expected at least " +
                            std::to_string(coveringStep) + "; it gives its signal at its last step");
    rest();
}

int CoveringTransition::coverStep() const { return std::min(coveringStep, lookCount()); }

void CoveringTransition::start()
{
    m_running = true;
    m_signalled = false;
    // The art decides what the running steps let through; the resting step takes no taps.
    setMouseEnabled(true);
    runtime::Stage* s = stage();
    m_startedOnStage = s != nullptr;
    m_startedOnStageStep = s ? s->stepCount() : 0;
    gotoLook(firstStep);
}

void CoveringTransition::rest()
{
    m_running = false;
    gotoLook(restingStep);
    setMouseEnabled(false);
}

void CoveringTransition::onRemovedFromStage()
{
    // Off the screen no display steps come, yet the run would have ended long before the module
    // is shown again (the host's home restarts the game while the transition runs, then removes
    // it): end the run now, with its signal if it is still owed, so the module comes back at rest.
    if (!m_running)
        return;
    const bool owed = !m_signalled;
    rest();
    if (owed)
        signal();
}

void CoveringTransition::advance()
{
    if (!m_running)
        return;
    // The display step the start came in shows step 2; a module stepping faster than the stage
    // takes further display steps within the same stage step, and those move on.
    const bool startedThisStep = m_startedOnStage && stage() && stage()->stepCount() == m_startedOnStageStep;
    m_startedOnStage = false;
    if (startedThisStep)
        return;
    const int next = currentLook() + 1;
    if (next > lookCount()) {
        // Art too short to reach its covering step still lets the waiting screen go on.
        const bool owed = !m_signalled;
        rest();
        if (owed)
            signal();
        return;
    }
    gotoLook(next);
    if (next == coverStep())
        signal();
}

void CoveringTransition::signal()
{
    // Whoever waits changes the place now, within this display step, under the cover.
    m_signalled = true;
    runtime::Event e(continueEvent);
    dispatchEvent(e);
}

} // namespace frame
