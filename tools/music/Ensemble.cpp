/*
 * Renders one sustained note as a stack of detuned saws with an optional sine an octave below,
 * passes it through a low-pass and an envelope, and adds it to the buffer. The changing state is
 * local to the call, so notes do not affect each other except through the random stream.
 */
#include "music/Ensemble.h"

#include "music/Dsp.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace music {

void Ensemble::render(const NoteEvent& note, std::span<float> out, Random& random) const
{
    const double hz = midiToHz(note.pitch);
    const int count = std::max(1, m_tone.oscillators);
    std::vector<double> phases(static_cast<std::size_t>(count));
    std::vector<double> ratios(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        // Positions run from -1 to 1: three saws at 8 cents of detune sit at -4, 0 and 4 cents. A
        // lone saw stays on pitch.
        const double position = count == 1 ? 0.0 : 2.0 * i / (count - 1) - 1.0;
        ratios[static_cast<std::size_t>(i)] = std::exp2(position * m_tone.detuneCents * 0.5 / 1200.0);
        phases[static_cast<std::size_t>(i)] = random.uniform();
    }
    double subPhase = 0.0;
    double vibratoPhase = random.uniform();
    StateVariableFilter filter;
    const double cutoff = m_tone.cutoffHz * (0.55 + 0.45 * note.velocity);
    filter.set(cutoff, m_tone.resonance);

    // Dividing by the root of the count keeps loudness roughly even as saws are added.
    const double gain = m_tone.level * (0.4 + 0.6 * note.velocity) / std::sqrt(static_cast<double>(count));
    // The envelope nears 1 exponentially and reaches about 96 percent after the attack time.
    const double attackStep = 1.0 - std::exp(-1.0 / (std::max(0.005, m_tone.attackSeconds) * 0.3 * kSampleRate));
    const double releaseStep = decayPerSample(m_tone.releaseSeconds);
    const auto releaseAt = static_cast<std::size_t>(note.duration * kSampleRate);
    double envelope = 0.0;
    for (std::size_t n = 0; n < out.size(); ++n) {
        const double t = static_cast<double>(n) / kSampleRate;
        double bend = 1.0;
        if (m_tone.vibratoDepth > 0.0 && t > m_tone.vibratoDelay) {
            // Vibrato deepens over half a second instead of starting abruptly.
            const double depth = m_tone.vibratoDepth * std::min(1.0, (t - m_tone.vibratoDelay) / 0.5);
            bend = std::exp2(depth * std::sin(kTwoPi * vibratoPhase) / 12.0);
            vibratoPhase += m_tone.vibratoRate / kSampleRate;
        }
        double value = 0.0;
        for (std::size_t i = 0; i < phases.size(); ++i) {
            const double increment = hz * ratios[i] * bend / kSampleRate;
            value += blepSaw(phases[i], increment);
            phases[i] += increment;
            if (phases[i] >= 1.0) {
                phases[i] -= 1.0;
            }
        }
        if (m_tone.subLevel > 0.0) {
            value += m_tone.subLevel * std::sin(kTwoPi * subPhase);
            subPhase += 0.5 * hz / kSampleRate;
            if (subPhase >= 1.0) {
                subPhase -= 1.0;
            }
        }
        // Release falls from whatever level was reached, so a short note ends without a jump.
        envelope = n < releaseAt ? envelope + attackStep * (1.0 - envelope) : envelope * releaseStep;
        out[n] += static_cast<float>(filter.process(value).low * gain * envelope);
    }
}

} // namespace music
