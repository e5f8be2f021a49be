#pragma once

#include "music/Instrument.h"

namespace music {

struct FluteTone {
    double breath = 0.06;    // air noise around the tone
    double vibratoDepth = 0.12; // semitones
    double level = 0.45;
};

// A flute: a nearly pure tone with weak upper harmonics, a puff of air at the start of each
// note, breath noise tuned around the pitch and a vibrato that sets in as the note is held.
class Flute : public Instrument {
public:
    explicit Flute(FluteTone tone) : m_tone(tone) {}

    [[nodiscard]] double releaseSeconds() const override { return 0.12; }
    void render(const NoteEvent& note, std::span<float> out, Random& random) const override;

private:
    FluteTone m_tone;
};

} // namespace music
