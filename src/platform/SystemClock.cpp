/*
 * Answers from two separate clocks: a steady one for elapsed seconds and the system's for the
 * calendar.
 */
#include "platform/SystemClock.h"

#include <ctime>

namespace platform {

SystemClock::SystemClock() : m_start(std::chrono::steady_clock::now())
{
}

double SystemClock::now() const
{
    // Steady time never runs backwards, so setting the machine's clock does not disturb it.
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - m_start).count();
}

LocalTime SystemClock::localTime() const
{
    auto moment = std::chrono::system_clock::now();
    std::time_t seconds = std::chrono::system_clock::to_time_t(moment);
    // to_time_t may round; take the milliseconds from the same whole second.
    auto sinceSecond = moment - std::chrono::system_clock::from_time_t(seconds);
    // A moment of 10.7 s rounded up to 11 leaves -0.3 s; stepping back to 10 gives 700 ms.
    if (sinceSecond.count() < 0) {
        --seconds;
        sinceSecond = moment - std::chrono::system_clock::from_time_t(seconds);
    }
    std::tm parts{};
    localtime_r(&seconds, &parts);
    LocalTime t;
    // tm_year counts from 1900, so 124 becomes 2024; the month stays counted from 0 for January.
    t.year = parts.tm_year + 1900;
    t.month = parts.tm_mon;
    t.dayOfMonth = parts.tm_mday;
    t.dayOfWeek = parts.tm_wday;
    t.hour = parts.tm_hour;
    t.minute = parts.tm_min;
    t.second = parts.tm_sec;
    t.millisecond = static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(sinceSecond).count() % 1000);
    return t;
}

} // namespace platform
