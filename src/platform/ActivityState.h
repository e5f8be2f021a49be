#pragma once

#include "platform/AppActivity.h"

namespace platform {

// Activity as a backend (or a test) reports it. Reports that change nothing notify nothing, so a
// window that is first minimised and then hidden goes to the background once.
class ActivityState : public AppActivity {
public:
    bool isActive() const override { return m_active; }

    void enterBackground()
    {
        if (!m_active)
            return;
        m_active = false;
        deactivated().notify();
    }
    void enterForeground()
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
