#pragma once

#include "music/Instrument.h"

namespace music {

struct SynthTone {
    double saw = 1.0;            // oscillator mix
    double pulse = 0.0;
    double pulseWidth = 0.5;
    double sub = 0.0;            // a square an octave down
    double detuneCents = 0.0;    // a second saw this far up, for width
    double cutoffHz = 1200.0;    // low-pass resting point
    double envelopeHz = 2500.0;  // how far each note opens the filter
    double envelopeSeconds = 0.2;
    double resonance = 0.2;
    double attackSeconds = 0.005;
    double decaySeconds = 0.3;
    double sustainLevel = 0.7;
    double releaseSeconds = 0.1;
    double vibratoDepth = 0.0;   // semitones
    double vibratoDelay = 0.25;
    double level = 0.4;
};

// A subtractive synthesizer voice, for synth bass, bright leads and the square-wave leads of
// old game consoles: band-limited saw and pulse waves through an enveloped low-pass.
class SynthVoice : public Instrument {
public:
    explicit SynthVoice(SynthTone tone) : m_tone(tone) {}

    [[nodiscard]] double releaseSeconds() const override { return m_tone.releaseSeconds; }
    void render(const NoteEvent& note, std::span<float> out, Random& random) const override;

private:
    SynthTone m_tone;
};

} // namespace music
