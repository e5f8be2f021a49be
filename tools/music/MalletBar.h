#pragma once

#include "music/Instrument.h"

#include <utility>
#include <vector>

namespace music {

struct Partial {
    double ratio;       // frequency over the fundamental
    double amplitude;
    double decayScale;  // this partial's ring time over the fundamental's
};

struct MalletTone {
    std::vector<Partial> partials;
    double ringSeconds = 1.5;    // fundamental's 60 dB fade at A4; lower notes ring longer
    double attackSeconds = 0.002;
    double brightness = 0.5;     // how much a harder stroke brings out the upper partials
    double clickLevel = 0.0;     // the mallet's knock, a short burst of noise
    double releaseSeconds = 1.0; // fade once the note's time is over
    double level = 0.5;
};

// Struck bars, tines and plates (glockenspiel, celesta, music box, marimba, kalimba): a few
// decaying sine partials at the ratios the bar's shape gives, most of them not harmonic.
class MalletBar : public Instrument {
public:
    explicit MalletBar(MalletTone tone) : m_tone(std::move(tone)) {}

    [[nodiscard]] double releaseSeconds() const override { return m_tone.releaseSeconds; }
    void render(const NoteEvent& note, std::span<float> out, Random& random) const override;

private:
    MalletTone m_tone;
};

} // namespace music
