#pragma once

#include "platform/Clock.h"

namespace platform {

// A clock that moves only when told to. The local time is whatever the test sets.
class ManualClock : public Clock {
public:
    double now() const override { return m_now; }
    LocalTime localTime() const override { return m_localTime; }

    void advance(double seconds)
    {
        if (seconds > 0)
            m_now += seconds;
    }
    void setLocalTime(const LocalTime& time) { m_localTime = time; }

private:
    double m_now = 0;
    LocalTime m_localTime;
};

} // namespace platform
