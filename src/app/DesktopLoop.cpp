#include "app/DesktopLoop.h"

#include "app/StageInput.h"
#include "runtime/Diagnostics.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace app {

DesktopLoop::DesktopLoop(platform::SdlPlatform& sdl, runtime::Stage& stage) : m_sdl(sdl), m_stage(stage)
{
    platform::Screen& screen = m_sdl.platform().screen;
    m_stage.setScreenSize(screen.width(), screen.height());
    screen.sizeChanged().add(this, [this](int width, int height) { m_stage.setScreenSize(width, height); });
}

DesktopLoop::~DesktopLoop()
{
    m_sdl.platform().screen.sizeChanged().remove(this);
}

bool DesktopLoop::run()
{
    StageInput input(m_stage);
    platform::Clock& clock = m_sdl.platform().clock;
    double last = clock.now();
    const double stepSeconds = 1.0 / m_stage.stepRate();
    int failures = 0;
    while (m_sdl.pumpEvents(input)) {
        double now = clock.now();
        // After a long stall (a debugger, a suspended machine) the game goes on from where it
        // stood instead of racing through every step it missed.
        m_stage.advance(std::min(now - last, 0.25));
        last = now;

        if (!showFrame()) {
            // A frame that cannot be drawn once is a hiccup; every time, the end.
            if (++failures >= 60)
                return false;
        } else {
            failures = 0;
        }
        m_sdl.setCursor(m_stage.handCursor(), m_stage.pointerHidden());

        // Sleep until the next display step is due, or input comes.
        double untilNextStep = stepSeconds - (clock.now() - now);
        m_sdl.waitForEvent(std::max(1, static_cast<int>(untilNextStep * 1000)));
    }
    return true;
}

bool DesktopLoop::showFrame()
{
    const platform::Screen& screen = m_sdl.platform().screen;
    bool drawn = false;
    std::vector<platform::FrameArea> changed;
    if (m_stage.needsRedraw()) {
        render::FrameUpdate update = m_renderer.render(*m_stage.root(), screen.width(), screen.height());
        if (update.outcome == render::FrameUpdate::Outcome::Failed) {
            runtime::diagnostic("a frame could not be drawn");
            return false;
        }
        m_stage.clearRedraw();
        drawn = update.outcome == render::FrameUpdate::Outcome::Drawn;
        for (const render::PixelRect& area : update.areas)
            changed.push_back({area.x, area.y, area.width, area.height});
    }
    if (!drawn && !m_sdl.needsPresent())
        return true;
    const runtime::Bitmap& frame = m_renderer.frame();
    // Shown again without a new drawing (uncovered, an alert came or went): all of it.
    const bool shown = m_sdl.present({frame.pixels.data(), frame.width, frame.height, frame.stride, changed});
    if (shown && m_firstFrameShown)
        std::exchange(m_firstFrameShown, nullptr)();
    return shown;
}

} // namespace app
