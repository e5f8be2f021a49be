#pragma once

#include "music/Instrument.h"

#include <array>

namespace music {

struct OrganTone {
    // Drawbar levels for the 16', 8', 5 1/3', 4', 2 2/3' and 2' pipes.
    std::array<double, 6> drawbars{0.6, 1.0, 0.5, 0.6, 0.2, 0.3};
    double percussion = 0.35;  // a decaying third harmonic on every key press
    double tremoloRate = 6.2;  // the rotating speaker's swirl
    double tremoloDepth = 0.18;
    double level = 0.3;
};

// A tone-wheel organ: steady sine drawbars, a short key click, the percussive third harmonic and
// a rotating-speaker tremolo.
class Organ : public Instrument {
public:
    explicit Organ(OrganTone tone) : m_tone(tone) {}

    [[nodiscard]] double releaseSeconds() const override { return 0.06; }
    void render(const NoteEvent& note, std::span<float> out, Random& random) const override;

private:
    OrganTone m_tone;
};

} // namespace music
