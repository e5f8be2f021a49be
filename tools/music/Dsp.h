#pragma once

#include <cmath>
#include <numbers>

// Small signal-processing building blocks shared by the instruments. Each is a value type with
// its own state, cheap to make per note.
namespace music {

inline constexpr int kSampleRate = 44100;
inline constexpr double kTwoPi = 2.0 * std::numbers::pi;

inline double midiToHz(double midi) { return 440.0 * std::exp2((midi - 69.0) / 12.0); }

// Gain per sample that makes a level fall by 60 dB over the given time.
inline double decayPerSample(double t60Seconds)
{
    return t60Seconds <= 0.0 ? 0.0 : std::pow(10.0, -3.0 / (t60Seconds * kSampleRate));
}

class OnePoleLowpass {
public:
    void setCutoff(double hz) { m_a = 1.0 - std::exp(-kTwoPi * hz / kSampleRate); }
    double process(double x) { return m_y += m_a * (x - m_y); }

private:
    double m_a = 1.0;
    double m_y = 0.0;
};

// Removes the constant offset a plucked or noisy source can leave behind.
class DcBlocker {
public:
    double process(double x)
    {
        const double y = x - m_x + 0.995 * m_y;
        m_x = x;
        m_y = y;
        return y;
    }

private:
    double m_x = 0.0;
    double m_y = 0.0;
};

// Trapezoidal state-variable filter: stays stable while its cutoff moves every few samples.
class StateVariableFilter {
public:
    struct Outputs {
        double low;
        double band;
        double high;
    };

    void set(double cutoffHz, double resonance)
    {
        const double limited = std::fmin(cutoffHz, 0.45 * kSampleRate);
        m_g = std::tan(std::numbers::pi * limited / kSampleRate);
        m_k = 2.0 - 2.0 * std::fmin(resonance, 0.98);
        m_a1 = 1.0 / (1.0 + m_g * (m_g + m_k));
    }

    Outputs process(double x)
    {
        const double v3 = x - m_ic2;
        const double v1 = m_a1 * m_ic1 + m_g * m_a1 * v3;
        const double v2 = m_ic2 + m_g * v1;
        m_ic1 = 2.0 * v1 - m_ic1;
        m_ic2 = 2.0 * v2 - m_ic2;
        return {v2, v1, x - m_k * v1 - v2};
    }

private:
    double m_g = 0.5;
    double m_k = 1.4;
    double m_a1 = 0.5;
    double m_ic1 = 0.0;
    double m_ic2 = 0.0;
};

// Band-limited step correction: keeps saw and square waves free of the aliasing that makes a
// naive oscillator sound harsh in the upper octaves.
inline double polyBlep(double phase, double increment)
{
    if (phase < increment) {
        const double t = phase / increment;
        return t + t - t * t - 1.0;
    }
    if (phase > 1.0 - increment) {
        const double t = (phase - 1.0) / increment;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

inline double blepSaw(double phase, double increment) { return 2.0 * phase - 1.0 - polyBlep(phase, increment); }

inline double blepPulse(double phase, double increment, double width)
{
    double value = phase < width ? 1.0 : -1.0;
    value += polyBlep(phase, increment);
    double shifted = phase - width;
    if (shifted < 0.0) {
        shifted += 1.0;
    }
    value -= polyBlep(shifted, increment);
    return value;
}

// A sine that turns and decays by multiplying a complex number: one multiply per sample instead
// of a sin() call, for the many partials of the struck instruments.
class DecayingSine {
public:
    DecayingSine(double hz, double amplitude, double t60Seconds, double phase)
    {
        const double w = kTwoPi * hz / kSampleRate;
        const double r = decayPerSample(t60Seconds);
        m_stepRe = r * std::cos(w);
        m_stepIm = r * std::sin(w);
        m_re = amplitude * std::cos(phase);
        m_im = amplitude * std::sin(phase);
    }

    double next()
    {
        const double value = m_im;
        const double re = m_re * m_stepRe - m_im * m_stepIm;
        m_im = m_re * m_stepIm + m_im * m_stepRe;
        m_re = re;
        return value;
    }

private:
    double m_stepRe;
    double m_stepIm;
    double m_re;
    double m_im;
};

} // namespace music
