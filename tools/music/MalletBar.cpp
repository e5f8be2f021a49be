/*
 * Adds one struck note into the buffer as a sum of decaying sines, set up once per note, plus a
 * short filtered knock and a fade after the note's time.
 */
#include "music/MalletBar.h"

#include "music/Dsp.h"

#include <cmath>

namespace music {

void MalletBar::render(const NoteEvent& note, std::span<float> out, Random& random) const
{
    const double hz = midiToHz(note.pitch);
    // At A4 the factor is 1; an octave lower, at 220 Hz, it is 2 to the power 0.35, so a 1.5 s
    // ring becomes about 1.91 s.
    const double ring = m_tone.ringSeconds * std::pow(440.0 / hz, 0.35);
    std::vector<DecayingSine> partials;
    for (std::size_t i = 0; i < m_tone.partials.size(); ++i) {
        const Partial& p = m_tone.partials[i];
        const double frequency = hz * p.ratio;
        // A ratio of 8.93 on a 2093 Hz note would land at about 18690 Hz, so that partial is left
        // out.
        if (frequency > 17000.0) {
            continue;
        }
        // Harder strokes bring out the upper partials.
        const double strike = i == 0 ? 1.0 : std::pow(0.35 + 0.65 * note.velocity, 1.0 + 2.0 * (1.0 - m_tone.brightness));
        partials.emplace_back(frequency, p.amplitude * strike, ring * p.decayScale, random.range(0.0, kTwoPi) * 0.1);
    }

    const double gain = m_tone.level * (0.2 + 0.8 * note.velocity);
    // The added sample keeps the ramp's divisor above zero when the attack time is 0.
    const auto attack = static_cast<std::size_t>(m_tone.attackSeconds * kSampleRate) + 1;
    const auto releaseAt = static_cast<std::size_t>(note.duration * kSampleRate);
    const double releaseStep = decayPerSample(m_tone.releaseSeconds);
    const double clickStep = decayPerSample(0.012);
    // The knock sits a little above the note, as a mallet's does; a band, so it stays a knock
    // and not a hiss.
    StateVariableFilter clickTone;
    clickTone.set(std::fmin(3.0 * hz, 9000.0), 0.3);
    double click = m_tone.clickLevel;
    double damper = 1.0;
    for (std::size_t n = 0; n < out.size(); ++n) {
        double value = 0.0;
        for (DecayingSine& partial : partials) {
            value += partial.next();
        }
        if (n < attack) {
            value *= static_cast<double>(n) / static_cast<double>(attack);
        }
        // Added after the attack ramp, so the knock is at full strength from the first sample.
        if (click > 1e-5) {
            value += click * clickTone.process(random.noise()).band;
            click *= clickStep;
        }
        if (n >= releaseAt) {
            damper *= releaseStep;
        }
        out[n] += static_cast<float>(value * gain * damper);
    }
}

} // namespace music
