#pragma once

#include "platform/Notifier.h"

namespace platform {

// The application going to the background and coming back to the foreground. Each notification
// comes once per change: going to the background twice in a row is one change.
class AppActivity {
public:
    virtual ~AppActivity() = default;
    virtual bool isActive() const = 0;

    Notifier<>& deactivated() { return m_deactivated; } // went to the background
    Notifier<>& activated() { return m_activated; }     // came back to the foreground

private:
    Notifier<> m_deactivated;
    Notifier<> m_activated;
};

} // namespace platform
