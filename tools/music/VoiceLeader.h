#pragma once

#include "music/Chord.h"

#include <vector>

namespace music {

// Chooses, chord after chord, the voicing that moves the voices least, held near a centre pitch
// so that a long progression does not creep up or down the keyboard.
class VoiceLeader {
public:
    VoiceLeader(int centre, int voices);

    // Ascending MIDI pitches, one per voice.
    std::vector<int> next(const Chord& chord);

private:
    [[nodiscard]] std::vector<int> pitchClassesFor(const Chord& chord) const;

    int m_centre;
    int m_voices;
    std::vector<int> m_previous;
};

} // namespace music
