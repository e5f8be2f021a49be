#pragma once

#include "platform/Notifier.h"

namespace platform {

// The size of the application's screen area in pixels, and notice of its changes.
class Screen {
public:
    virtual ~Screen() = default;
    virtual int width() const = 0;
    virtual int height() const = 0;

    // (width, height) after each change of the size; a change to the same size is no change.
    Notifier<int, int>& sizeChanged() { return m_sizeChanged; }

private:
    Notifier<int, int> m_sizeChanged;
};

} // namespace platform
