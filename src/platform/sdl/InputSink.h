#pragma once

#include <string>

namespace platform {

// Where the desktop's event pump delivers the player's input, in window pixels (one pixel is
// one stage unit).
class InputSink {
public:
    virtual ~InputSink() = default;
    virtual void pointerDown(double x, double y) = 0;
    virtual void pointerMove(double x, double y) = 0;
    virtual void pointerUp(double x, double y) = 0;
    // A press that the sink saw ends without a release it may count: an alert opened meanwhile
    // and took the release.
    virtual void pointerCancel() = 0;
    virtual void textInput(const std::string& utf8) = 0;
    virtual void keyBackspace() = 0;
    virtual void keyEnter() = 0;
};

} // namespace platform
