#pragma once

#include "music/Instrument.h"

namespace music {

// Percussion made from swept sines and shaped noise; which drum a note plays is in its event.
class DrumKit : public Instrument {
public:
    [[nodiscard]] double releaseSeconds() const override { return 0.5; }
    void render(const NoteEvent& note, std::span<float> out, Random& random) const override;

private:
    static void kick(std::span<float> out, double velocity, double startHz, double endHz, double decay, double click, Random& random);
    static void snare(std::span<float> out, double velocity, Random& random);
    static void clap(std::span<float> out, double velocity, Random& random);
    static void noiseHit(std::span<float> out, double velocity, double centreHz, double resonance, double attack,
                         double decay, double level, Random& random);
};

} // namespace music
