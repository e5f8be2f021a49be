#pragma once

namespace platform {

// The local calendar date and time of one moment, in the numbering the device's calendar uses
// for file names: the month and the day of the week count from 0 (January 0, Sunday 0).
struct LocalTime {
    int year = 1970;
    int month = 0;       // 0..11
    int dayOfMonth = 1;  // 1..31
    int dayOfWeek = 4;   // 0..6, Sunday 0
    int hour = 0;        // 0..23
    int minute = 0;
    int second = 0;
    int millisecond = 0; // 0..999
    friend bool operator==(const LocalTime&, const LocalTime&) = default;
};

// Time as the device tells it: a monotonic clock for display steps, tweens and delays, and the
// local wall-clock time for the moments the player sees (a saved picture's name).
class Clock {
public:
    virtual ~Clock() = default;
    virtual double now() const = 0; // seconds, never going back
    virtual LocalTime localTime() const = 0;
};

} // namespace platform
