#include "music/PluckedString.h"

#include "music/Dsp.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace music {

void PluckedString::render(const NoteEvent& note, std::span<float> out, Random& random) const
{
    const double hz = midiToHz(note.pitch);
    const double period = kSampleRate / hz;
    const double s = std::clamp(m_tone.damping, 0.05, 0.5);
    // The loop is the delay line, the two-point average (s samples late) and an all-pass that
    // supplies the fraction of a sample the pitch needs.
    const int delay = std::max(2, static_cast<int>(std::floor(period - s - 0.1)));
    const double fraction = period - s - delay;
    const double allpass = (1.0 - fraction) / (1.0 + fraction);

    std::vector<double> line(static_cast<std::size_t>(delay));
    StateVariableFilter shaping;
    shaping.set(200.0 + 7000.0 * m_tone.brightness * (0.45 + 0.55 * note.velocity), 0.0);
    for (double& sample : line) {
        sample = shaping.process(random.noise()).low;
    }
    // Plucking away from the end cancels the harmonics that have a node there.
    const auto offset = static_cast<std::size_t>(std::max(1.0, std::round(m_tone.pluckPosition * delay)));
    std::vector<double> excitation = line;
    for (std::size_t i = 0; i < line.size(); ++i) {
        line[i] = excitation[i] - excitation[(i + line.size() - offset) % line.size()];
    }
    double mean = 0.0;
    double peak = 1e-9;
    for (const double sample : line) {
        mean += sample;
    }
    mean /= static_cast<double>(line.size());
    for (double& sample : line) {
        sample -= mean;
        peak = std::max(peak, std::abs(sample));
    }
    const double gain = m_tone.level * (0.25 + 0.75 * note.velocity) / peak;
    for (double& sample : line) {
        sample *= gain;
    }

    const double sustain = m_tone.sustainSeconds * std::pow(220.0 / hz, 0.5);
    const double ringing = std::pow(decayPerSample(sustain), period);
    const double muted = std::pow(decayPerSample(m_tone.releaseSeconds), period);
    const auto releaseAt = static_cast<std::size_t>(note.duration * kSampleRate);
    StateVariableFilter body;
    body.set(m_tone.toneHz, 0.0);
    // A finger or pick takes a moment to let go of the string; without it the onset clicks.
    const double attack = 0.0015 * kSampleRate;
    DcBlocker dc;
    double previous = 0.0;
    double apIn = 0.0;
    double apOut = 0.0;
    std::size_t index = 0;
    for (std::size_t n = 0; n < out.size(); ++n) {
        const double x = line[index];
        const double averaged = (1.0 - s) * x + s * previous;
        previous = x;
        const double shifted = allpass * averaged + apIn - allpass * apOut;
        apIn = averaged;
        apOut = shifted;
        line[index] = shifted * (n < releaseAt ? ringing : muted);
        index = index + 1 == line.size() ? 0 : index + 1;
        const double onset = n < attack ? static_cast<double>(n) / attack : 1.0;
        out[n] += static_cast<float>(dc.process(body.process(x).low) * onset);
    }
}

} // namespace music
