#pragma once

#include "music/Instrument.h"

namespace music {

struct PianoTone {
    double brightness = 0.4;     // felt-soft .. bright
    double sustainSeconds = 2.5; // fundamental's 60 dB fade at middle C
    double releaseSeconds = 0.25;
    double level = 0.5;
};

// A soft, felted piano: slightly stretched harmonics (stiff strings), upper partials dying
// first, a second detuned string per note for the slow beating and long after-ring, and a faint
// hammer knock.
class SoftPiano : public Instrument {
public:
    explicit SoftPiano(PianoTone tone) : m_tone(tone) {}

    [[nodiscard]] double releaseSeconds() const override { return m_tone.releaseSeconds; }
    void render(const NoteEvent& note, std::span<float> out, Random& random) const override;

private:
    PianoTone m_tone;
};

} // namespace music
