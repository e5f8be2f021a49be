#pragma once

#include "platform/Clock.h"

#include <chrono>

namespace platform {

// The machine's own clocks: a steady one counted from this object's making, and local time.
class SystemClock : public Clock {
public:
    SystemClock();
    double now() const override;
    LocalTime localTime() const override;

private:
    std::chrono::steady_clock::time_point m_start;
};

} // namespace platform
