/*
 * Adds one flute note into the buffer: three harmonics read from one running phase, plus
 * band-filtered noise for the breath and the opening puff, under an attack and release envelope.
 */
#include "music/Flute.h"

#include "music/Dsp.h"

#include <algorithm>
#include <cmath>

namespace music {

void Flute::render(const NoteEvent& note, std::span<float> out, Random& random) const
{
    const double hz = midiToHz(note.pitch);
    StateVariableFilter air;
    air.set(hz * 2.0, 0.75);
    double phase = 0.0;
    double vibrato = random.uniform();
    const double gain = m_tone.level * (0.45 + 0.55 * note.velocity);
    const auto releaseAt = static_cast<std::size_t>(note.duration * kSampleRate);
    const double attackStep = 1.0 - std::exp(-1.0 / (0.025 * kSampleRate));
    const double releaseStep = decayPerSample(0.12);
    const double chiffStep = decayPerSample(0.06);
    double envelope = 0.0;
    double chiff = 0.25 * note.velocity;
    for (std::size_t n = 0; n < out.size(); ++n) {
        const double t = static_cast<double>(n) / kSampleRate;
        // Pitch vibrato is absent for the first 0.18 s and reaches full depth at 0.58 s; at 0.38 s
        // it is half.
        const double depth = m_tone.vibratoDepth * std::clamp((t - 0.18) / 0.4, 0.0, 1.0);
        const double bend = std::exp2(depth * std::sin(kTwoPi * vibrato) / 12.0);
        vibrato += 5.0 / kSampleRate;
        phase += hz * bend / kSampleRate;
        // Whole turns can be dropped without a click because the harmonics are whole multiples of
        // the phase.
        phase -= std::floor(phase);
        const double angle = kTwoPi * phase;
        double value = std::sin(angle) + 0.22 * std::sin(2.0 * angle) + 0.07 * std::sin(3.0 * angle);
        // The release fades from whatever level the attack reached, so a note shorter than its
        // attack ends without a jump.
        envelope = n < releaseAt ? envelope + attackStep * (1.0 - envelope) : envelope * releaseStep;
        const double noise = air.process(random.noise()).band;
        value = value * envelope * (1.0 + 0.04 * std::sin(kTwoPi * vibrato)) + noise * (m_tone.breath * envelope + chiff);
        chiff *= chiffStep;
        out[n] += static_cast<float>(value * gain);
    }
}

} // namespace music
