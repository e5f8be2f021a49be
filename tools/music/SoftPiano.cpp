/*
 * Builds a piano note by adding up decaying sines, one or two per harmonic, and a short burst of
 * filtered noise for the hammer. The partials are set up once, then summed sample by sample
 * through an attack ramp, a low-pass that opens with velocity, and a release fade. The result is
 * added to the output buffer, not written over it.
 */
#include "music/SoftPiano.h"

#include "music/Dsp.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace music {

void SoftPiano::render(const NoteEvent& note, std::span<float> out, Random& random) const
{
    const double hz = midiToHz(note.pitch);
    // Higher notes ring shorter: an octave above middle C the factor is 0.5^0.6, about 0.66, so
    // 2.5 s becomes 1.65 s.
    const double sustain = std::clamp(m_tone.sustainSeconds * std::pow(261.6 / hz, 0.6), 0.5, 8.0);
    const double stiffness = 0.0004;
    // Soft strokes keep the tone dark; harder ones reach further up the harmonics.
    const double tilt = 0.55 - 0.3 * m_tone.brightness - 0.15 * note.velocity;
    std::vector<DecayingSine> strings;
    for (int k = 1; k <= 14; ++k) {
        // Stiffness sharpens the upper harmonics progressively: the 14th lies about 3.8% above a
        // true multiple. Frequencies rise with k, so the first one past the limit ends the loop.
        const double frequency = k * hz * std::sqrt(1.0 + stiffness * k * k);
        if (frequency > 15000.0) {
            break;
        }
        const double amplitude = std::exp(-(k - 1) * std::max(0.08, tilt)) / std::pow(k, 0.9);
        const double ring = sustain / (1.0 + 0.45 * (k - 1));
        strings.emplace_back(frequency, 0.72 * amplitude, ring, random.range(0.0, 0.3));
        if (k <= 3) {
            // The second string of the unison, a fraction of a cent off, carries the after-ring.
            strings.emplace_back(frequency * 1.0006, 0.28 * amplitude, ring * 2.8, random.range(0.0, 0.3));
        }
    }

    const double gain = m_tone.level * (0.15 + 0.85 * note.velocity);
    const auto attack = static_cast<std::size_t>(0.003 * kSampleRate);
    const auto releaseAt = static_cast<std::size_t>(note.duration * kSampleRate);
    const double damperStep = decayPerSample(m_tone.releaseSeconds);
    const double knockStep = decayPerSample(0.03);
    OnePoleLowpass knockTone;
    knockTone.setCutoff(1800.0);
    OnePoleLowpass felt;
    felt.setCutoff(2500.0 + 6000.0 * m_tone.brightness * note.velocity);
    double knock = 0.05 * note.velocity;
    double damper = 1.0;
    for (std::size_t n = 0; n < out.size(); ++n) {
        double value = 0.0;
        for (DecayingSine& s : strings) {
            value += s.next();
        }
        // The ramp starts from zero to avoid a click. The knock is added after it, so the hammer
        // is heard from the start.
        if (n < attack) {
            value *= static_cast<double>(n) / static_cast<double>(attack);
        }
        value += knock * knockTone.process(random.noise());
        knock *= knockStep;
        // The damper stays at 1 while the note is held, then shrinks every sample, fading strings
        // and knock together.
        if (n >= releaseAt) {
            damper *= damperStep;
        }
        out[n] += static_cast<float>(felt.process(value) * gain * damper);
    }
}

} // namespace music
