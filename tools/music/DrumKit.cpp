/*
 * Synthesises single percussion hits and adds them to the caller's buffer, leaving what is already
 * there. The sound named in the event selects one of four generators and its settings. Each
 * generator keeps its phase, filter and envelope in local variables, so only the random stream
 * carries over from one hit to the next. Envelopes are levels multiplied by a fixed factor per
 * sample, with decay times given as the time to fall 60 dB.
 */
#include "music/DrumKit.h"

#include "music/Dsp.h"

#include <algorithm>
#include <cmath>

namespace music {

void DrumKit::render(const NoteEvent& note, std::span<float> out, Random& random) const
{
    if (!note.drum) {
        return;
    }
    const double v = note.velocity;
    switch (*note.drum) {
    case DrumSound::Kick: kick(out, v, 160.0, 48.0, 0.38, 0.25, random); break;
    // A click of 0 removes the beater knock altogether.
    case DrumSound::SoftKick: kick(out, v * 0.8, 110.0, 50.0, 0.28, 0.0, random); break;
    case DrumSound::Snare: snare(out, v, random); break;
    case DrumSound::Clap: clap(out, v, random); break;
    case DrumSound::Hat: noiseHit(out, v, 9000.0, 0.2, 0.0005, 0.05, 0.28, random); break;
    case DrumSound::OpenHat: noiseHit(out, v, 8500.0, 0.2, 0.0005, 0.3, 0.22, random); break;
    case DrumSound::Shaker: noiseHit(out, v, 6000.0, 0.35, 0.012, 0.07, 0.3, random); break;
    case DrumSound::Rim: noiseHit(out, v, 1900.0, 0.9, 0.0003, 0.025, 0.6, random); break;
    case DrumSound::Brush: noiseHit(out, v, 3500.0, 0.1, 0.01, 0.14, 0.25, random); break;
    case DrumSound::Tambourine: noiseHit(out, v, 10500.0, 0.6, 0.001, 0.16, 0.3, random); break;
    }
}

void DrumKit::kick(std::span<float> out, double velocity, double startHz, double endHz, double decay, double click,
                   Random& random)
{
    // The pitch falls fast from the beater's impact to the drum's body tone.
    double phase = 0.0;
    // The offset above the body tone falls by a factor of 1000 in 0.12 seconds: for the kick, 112
    // Hz shrinks to about 0.1 Hz.
    const double sweep = decayPerSample(0.12);
    const double fade = decayPerSample(decay);
    const double clickFade = decayPerSample(0.006);
    double pitchOffset = startHz - endHz;
    double level = 0.9 * velocity;
    double knock = click * velocity;
    OnePoleLowpass clickTone;
    clickTone.setCutoff(5000.0);
    for (std::size_t n = 0; n < out.size(); ++n) {
        // A ramp of one millisecond, about 44 samples, softens the start of the body; the knock is
        // left out of it to stay sharp.
        const double attack = std::min(1.0, static_cast<double>(n) / (0.001 * kSampleRate));
        phase += (endHz + pitchOffset) / kSampleRate;
        pitchOffset *= sweep;
        out[n] += static_cast<float>(attack * level * std::sin(kTwoPi * phase) + knock * clickTone.process(random.noise()));
        level *= fade;
        knock *= clickFade;
    }
}

void DrumKit::snare(std::span<float> out, double velocity, Random& random)
{
    StateVariableFilter wires;
    wires.set(4500.0, 0.1);
    const double toneFade = decayPerSample(0.12);
    // The noise outlasts the drum tone, so the hit ends in rattle.
    const double noiseFade = decayPerSample(0.2);
    double tone = 0.35 * velocity;
    double noise = 0.5 * velocity;
    double phase = 0.0;
    for (std::size_t n = 0; n < out.size(); ++n) {
        phase += 190.0 / kSampleRate;
        const double body = tone * std::sin(kTwoPi * phase);
        const double rattle = noise * wires.process(random.noise()).band;
        out[n] += static_cast<float>(body + rattle);
        tone *= toneFade;
        noise *= noiseFade;
    }
}

void DrumKit::clap(std::span<float> out, double velocity, Random& random)
{
    // A few hands not quite together, then the room.
    StateVariableFilter band;
    band.set(1300.0, 0.45);
    const double burstFade = decayPerSample(0.03);
    const double tailFade = decayPerSample(0.25);
    // This gives 396 samples, so bursts start at samples 0, 396 and 792 and the slow tail takes
    // over from 1188. Within one gap the burst fade drops about 18 dB, enough to hear the claps
    // apart.
    const std::size_t burstGap = static_cast<std::size_t>(0.009 * kSampleRate);
    double envelope = 0.0;
    for (std::size_t n = 0; n < out.size(); ++n) {
        if (n % burstGap == 0 && n < 3 * burstGap) {
            envelope = 1.0;
        }
        out[n] += static_cast<float>(0.9 * velocity * envelope * band.process(random.noise()).band);
        envelope *= n < 3 * burstGap ? burstFade : tailFade;
    }
}

void DrumKit::noiseHit(std::span<float> out, double velocity, double centreHz, double resonance, double attack,
                       double decay, double level, Random& random)
{
    StateVariableFilter colour;
    colour.set(centreHz, resonance);
    const double fade = decayPerSample(decay);
    // At least one sample, so that an attack of zero cannot divide by zero below.
    const double attackSamples = std::max(1.0, attack * kSampleRate);
    double envelope = level * velocity;
    for (std::size_t n = 0; n < out.size(); ++n) {
        const double swell = std::min(1.0, static_cast<double>(n) / attackSamples);
        const auto filtered = colour.process(random.noise());
        // High sounds are the filter's top; the rest its band around the centre.
        const double value = centreHz > 7000.0 ? filtered.high : filtered.band;
        out[n] += static_cast<float>(envelope * swell * value);
        // Decay waits until the swell is complete; otherwise a slow attack, such as the shaker's
        // 529 samples, would never reach its full level.
        if (static_cast<double>(n) >= attackSamples) {
            envelope *= fade;
        }
    }
}

} // namespace music
