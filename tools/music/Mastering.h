#pragma once

#include "music/StereoBuffer.h"

namespace music {

// The last stage before encoding: removes any offset, brings every piece to a similar
// loudness, holds back the rare peaks with a gentle limiter and sets the highest peak at the
// ceiling, unless a dense piece would then be much louder than the others. Everything treats
// the buffer as a loop, so its end still joins its start.
class Mastering {
public:
    // Half a decibel under the usual -1 dBFS: the encoder's noise adds up to that to the peaks
    // of the busier loops.
    static constexpr double kCeilingDb = -1.5;
    static constexpr double kLoudestRmsDb = -14.0;

    static void finish(StereoBuffer& loop);

private:
    static void removeRumble(StereoBuffer& loop);
    static void limit(StereoBuffer& loop, double ceiling);
};

} // namespace music
