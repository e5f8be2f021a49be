/*
 * Renders one note as oscillators into a filter into an amplitude envelope, a sample at a time,
 * adding to the output buffer. Vibrato bends a shared phase increment, so the saws, pulse and sub
 * move together. The filter opening and the amplitude follow separate envelopes, and the
 * oscillator phases, filter and envelope levels all carry over from one sample to the next.
 */
#include "music/SynthVoice.h"

#include "music/Dsp.h"

#include <algorithm>
#include <cmath>

namespace music {

void SynthVoice::render(const NoteEvent& note, std::span<float> out, Random& random) const
{
    const double played = midiToHz(note.pitch);
    // The second saw sits as far above the pitch as the first below, so the pair is in tune.
    const double detune = std::exp2(m_tone.detuneCents / 1200.0);
    // With a detune of 12 cents the first saw lies 6 cents below the played pitch and the second 6
    // above. Without a second saw the first stays on pitch.
    const double centre = m_tone.detuneCents != 0.0 ? std::exp2(-0.5 * m_tone.detuneCents / 1200.0) : 1.0;
    const double hz = played * centre;
    double phase = random.uniform();
    double phase2 = random.uniform();
    double subPhase = random.uniform();
    double vibrato = 0.0;
    StateVariableFilter filter;
    const double gain = m_tone.level * (0.35 + 0.65 * note.velocity);
    const double attackSamples = std::max(1.0, m_tone.attackSeconds * kSampleRate);
    const double decayStep = decayPerSample(m_tone.decaySeconds);
    const double releaseStep = decayPerSample(m_tone.releaseSeconds);
    const double filterStep = decayPerSample(m_tone.envelopeSeconds);
    const auto releaseAt = static_cast<std::size_t>(note.duration * kSampleRate);
    double level = 0.0;
    double decaying = 1.0 - m_tone.sustainLevel;
    double opening = m_tone.envelopeHz * (0.5 + 0.5 * note.velocity);
    for (std::size_t n = 0; n < out.size(); ++n) {
        const double t = static_cast<double>(n) / kSampleRate;
        double bend = 1.0;
        if (m_tone.vibratoDepth > 0.0 && t > m_tone.vibratoDelay) {
            // The depth grows over 0.4 s once the delay has passed: with a delay of 0.25 s it is
            // at half by 0.45 s. The sine also starts from zero, so the pitch does not jump.
            const double depth = m_tone.vibratoDepth * std::min(1.0, (t - m_tone.vibratoDelay) / 0.4);
            bend = std::exp2(depth * std::sin(kTwoPi * vibrato) / 12.0);
            vibrato += 5.2 / kSampleRate;
        }
        const double increment = hz * bend / kSampleRate;
        double value = m_tone.saw * blepSaw(phase, increment);
        if (m_tone.pulse > 0.0) {
            value += m_tone.pulse * blepPulse(phase, increment, m_tone.pulseWidth);
        }
        if (m_tone.detuneCents != 0.0) {
            value += m_tone.saw * blepSaw(phase2, increment * detune);
            phase2 += increment * detune;
            phase2 -= std::floor(phase2);
        }
        // Half the increment sounds an octave down. The sub needs its own phase, because halving
        // the main one would jump at each wrap.
        if (m_tone.sub > 0.0) {
            value += m_tone.sub * blepPulse(subPhase, increment * 0.5, 0.5);
            subPhase += increment * 0.5;
            subPhase -= std::floor(subPhase);
        }
        phase += increment;
        phase -= std::floor(phase);

        // The filter is retuned every 16th sample to save work. Sample 0 is among them, so it is
        // set before its first use.
        if ((n & 15) == 0) {
            filter.set(m_tone.cutoffHz + opening, m_tone.resonance);
        }
        opening *= filterStep;

        // The level rises to 1, then decays towards the sustain level: with a sustain of 0.7, the
        // 0.3 above it shrinks away.
        if (n < releaseAt) {
            if (static_cast<double>(n) < attackSamples) {
                level = static_cast<double>(n) / attackSamples;
            } else {
                decaying *= decayStep;
                level = m_tone.sustainLevel + decaying;
            }
        } else {
            // The release scales the last level reached, so a note let go halfway through its
            // attack fades from about 0.5 without a jump.
            level *= releaseStep;
        }
        out[n] += static_cast<float>(filter.process(value).low * level * gain);
    }
}

} // namespace music
