#pragma once

namespace music {

// One note of the tune, in beats from the loop start.
struct TuneNote {
    double beat = 0.0;
    double length = 1.0;
    int pitch = 72;
    double accent = 0.8; // 0..1, how strongly it is played
};

} // namespace music
