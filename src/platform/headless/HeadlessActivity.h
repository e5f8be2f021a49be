/*
 * Holds one flag and notifies when it flips; a repeated call in the same direction does nothing.
 */
#pragma once

#include "platform/AppActivity.h"

namespace platform {

// The application's activity as the test moves it.
class HeadlessActivity : public AppActivity {
public:
    bool isActive() const override { return m_active; }

    void goToBackground()
    {
        if (!m_active)
            return;
        // Set before notifying, so a handler that asks isActive() sees the new state.
        m_active = false;
        deactivated().notify();
    }
    void comeToForeground()
    {
        if (m_active)
            return;
        m_active = true;
        activated().notify();
    }

private:
    bool m_active = true;
};

} // namespace platform
