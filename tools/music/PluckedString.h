#pragma once

#include "music/Instrument.h"

namespace music {

struct PluckedStringTone {
    double brightness = 0.6;     // how much top the pluck has, 0..1
    double sustainSeconds = 1.5; // time to fade by 60 dB at A3; higher notes fade sooner
    double damping = 0.5;        // 0.05..0.5: how fast the highs die away while it rings
    double pluckPosition = 0.2;  // where along the string it is plucked, from the bridge
    double releaseSeconds = 0.15; // time to fade by 60 dB once let go (a hand muting it)
    double toneHz = 6000.0;      // the body's softening of the top
    double level = 0.6;
};

// A plucked string (Karplus-Strong): a burst of noise circulating in a tuned delay line whose
// loop filter takes away a little top each pass, as a real string loses its brightness.
class PluckedString : public Instrument {
public:
    explicit PluckedString(PluckedStringTone tone) : m_tone(tone) {}

    [[nodiscard]] double releaseSeconds() const override { return m_tone.releaseSeconds; }
    void render(const NoteEvent& note, std::span<float> out, Random& random) const override;

private:
    PluckedStringTone m_tone;
};

} // namespace music
