#pragma once

#include "platform/sdl/InputSink.h"
#include "runtime/Stage.h"

namespace app {

// Hands the window's input to the stage; one window pixel is one stage unit.
class StageInput : public platform::InputSink {
public:
    explicit StageInput(runtime::Stage& stage) : m_stage(stage) {}

    void pointerDown(double x, double y) override { m_stage.pointerDown({x, y}); }
    void pointerMove(double x, double y) override { m_stage.pointerMove({x, y}); }
    void pointerUp(double x, double y) override { m_stage.pointerUp({x, y}); }
    void pointerCancel() override
    {
        // The press ends without counting as a tap.
        m_stage.cancelTap();
        m_stage.pointerUp(m_stage.pointer());
    }
    void textInput(const std::string& utf8) override { m_stage.textInput(utf8); }
    void keyBackspace() override { m_stage.keyBackspace(); }
    void keyEnter() override { m_stage.keyEnter(); }

private:
    runtime::Stage& m_stage;
};

} // namespace app
