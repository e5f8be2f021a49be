#pragma once

#include "music/Instrument.h"

namespace music {

struct EnsembleTone {
    int oscillators = 3;          // detuned saws per note
    double detuneCents = 8.0;     // spread between the outermost saws
    double cutoffHz = 1800.0;     // low-pass at full velocity
    double resonance = 0.1;
    double attackSeconds = 0.3;
    double releaseSeconds = 0.8;
    double vibratoDepth = 0.0;    // semitones
    double vibratoRate = 5.0;     // per second
    double vibratoDelay = 0.3;    // seconds before it sets in
    double subLevel = 0.0;        // a sine an octave down, for warmth
    double level = 0.4;
};

// Sustained voices, pads and string sections: several detuned band-limited saws, the beating
// between them giving the sound of many players, softened by a low-pass and a slow swell.
class Ensemble : public Instrument {
public:
    explicit Ensemble(EnsembleTone tone) : m_tone(tone) {}

    [[nodiscard]] double releaseSeconds() const override { return m_tone.releaseSeconds; }
    void render(const NoteEvent& note, std::span<float> out, Random& random) const override;

private:
    EnsembleTone m_tone;
};

} // namespace music
