#pragma once

#include "platform/sdl/SdlPlatform.h"
#include "render/Renderer.h"
#include "runtime/Stage.h"

#include <functional>

namespace app {

// Runs a stage in the desktop's window until the player quits: input to the stage, display
// steps from the real clock, and a frame drawn and shown only when something changed.
class DesktopLoop {
public:
    DesktopLoop(platform::SdlPlatform& sdl, runtime::Stage& stage);
    ~DesktopLoop();
    DesktopLoop(const DesktopLoop&) = delete;
    DesktopLoop& operator=(const DesktopLoop&) = delete;

    // Returns when the player closes the window; false when frames could not be drawn.
    [[nodiscard]] bool run();
    // Called once, right after the first frame is shown in the window.
    void whenFirstFrameShown(std::function<void()> call) { m_firstFrameShown = std::move(call); }

private:
    [[nodiscard]] bool showFrame();

    platform::SdlPlatform& m_sdl;
    runtime::Stage& m_stage;
    render::Renderer m_renderer;
    std::function<void()> m_firstFrameShown;
};

} // namespace app
