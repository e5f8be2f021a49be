/*
 * Adds one organ note to the output buffer, mixing with what is already there. Sine wheels and a
 * decaying percussion tone share an envelope and the tremolo, while a filtered noise click is
 * added beside them. Random draws set the wheels' starting phases first and the click's noise
 * afterwards, so their order affects the sound.
 */
#include "music/Organ.h"

#include "music/Dsp.h"

#include <cmath>
#include <vector>

namespace music {

void Organ::render(const NoteEvent& note, std::span<float> out, Random& random) const
{
    static constexpr std::array<double, 6> kRatios{0.5, 1.0, 1.5, 2.0, 3.0, 4.0};
    const double hz = midiToHz(note.pitch);
    std::vector<DecayingSine> wheels;
    for (std::size_t i = 0; i < kRatios.size(); ++i) {
        // Silent drawbars and partials from 16 kHz up get no wheel, and draw no random phase.
        if (m_tone.drawbars[i] > 0.0 && hz * kRatios[i] < 16000.0) {
            // Tone wheels do not decay: a ring time far beyond any note.
            wheels.emplace_back(hz * kRatios[i], m_tone.drawbars[i], 1e6, random.range(0.0, kTwoPi));
        }
    }
    DecayingSine percussion(hz * 3.0, m_tone.percussion, 0.9, 0.0);
    const double gain = m_tone.level * (0.7 + 0.3 * note.velocity);
    const auto attack = static_cast<std::size_t>(0.004 * kSampleRate);
    const auto releaseAt = static_cast<std::size_t>(note.duration * kSampleRate);
    const double releaseStep = decayPerSample(0.06);
    const double clickStep = decayPerSample(0.008);
    double click = 0.035;
    double envelope = 0.0;
    StateVariableFilter clickTone;
    clickTone.set(2500.0, 0.0);
    for (std::size_t n = 0; n < out.size(); ++n) {
        double value = percussion.next();
        for (DecayingSine& wheel : wheels) {
            value += wheel.next();
        }
        if (n < attack) {
            envelope = static_cast<double>(n) / static_cast<double>(attack);
        } else if (n >= releaseAt) {
            // The release shrinks whatever level the envelope had reached.
            envelope *= releaseStep;
        } else {
            envelope = 1.0;
        }
        // One rotor for the whole instrument, so the notes of a chord swirl together.
        const double t = note.start + static_cast<double>(n) / kSampleRate;
        // With a depth of 0.18 this moves between 0.82 and 1.
        const double swirl = 1.0 - m_tone.tremoloDepth * (0.5 + 0.5 * std::sin(kTwoPi * (m_tone.tremoloRate * t)));
        // The click bypasses the envelope, which is still zero at the first sample.
        value = value * envelope * swirl + click * clickTone.process(random.noise()).low;
        click *= clickStep;
        out[n] += static_cast<float>(value * gain);
    }
}

} // namespace music
