#include "music/Dsp.h"
#include "music/InstrumentLibrary.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace music {
namespace {

std::vector<float> play(const Instrument& instrument, double pitch, double seconds, double velocity = 0.8)
{
    NoteEvent note;
    note.pitch = pitch;
    note.duration = seconds;
    note.velocity = velocity;
    std::vector<float> out(static_cast<std::size_t>((seconds + instrument.releaseSeconds()) * kSampleRate), 0.0f);
    Random random(99);
    instrument.render(note, out, random);
    return out;
}

double rms(const std::vector<float>& samples, double from, double to)
{
    const auto a = static_cast<std::size_t>(from * kSampleRate);
    const auto b = std::min(samples.size(), static_cast<std::size_t>(to * kSampleRate));
    double sum = 0.0;
    for (std::size_t i = a; i < b; ++i) {
        sum += static_cast<double>(samples[i]) * samples[i];
    }
    return b > a ? std::sqrt(sum / static_cast<double>(b - a)) : 0.0;
}

// The frequency of the partial nearest the expected one, from how far its phase turns between
// two windows: unlike counting periods, not fooled by a bar's inharmonic overtones.
double measuredHz(const std::vector<float>& samples, double expectedHz)
{
    constexpr std::size_t kWindow = 2048;
    constexpr std::size_t kGap = 512;
    // Late enough that a synth's filter sweep (it bends the phase as it closes) is over, early
    // enough that no vibrato has set in.
    const auto start = static_cast<std::size_t>(0.12 * kSampleRate);
    const double w = kTwoPi * expectedHz / kSampleRate;
    auto phaseAt = [&](std::size_t from) {
        double re = 0.0;
        double im = 0.0;
        for (std::size_t n = 0; n < kWindow; ++n) {
            const double hann = 0.5 - 0.5 * std::cos(kTwoPi * static_cast<double>(n) / kWindow);
            const double x = samples[from + n] * hann;
            const double angle = w * static_cast<double>(from + n);
            re += x * std::cos(angle);
            im -= x * std::sin(angle);
        }
        return std::atan2(im, re);
    };
    double turn = phaseAt(start + kGap) - phaseAt(start);
    turn = std::remainder(turn, kTwoPi);
    return expectedHz + turn / (kTwoPi * kGap) * kSampleRate;
}

TEST(Instrument, EveryInstrumentSoundsAndFadesCleanly)
{
    for (const std::string_view name : instrumentNames()) {
        SCOPED_TRACE(std::string(name));
        const auto instrument = makeInstrument(name);
        ASSERT_NE(instrument, nullptr);
        if (name == "drums") {
            continue; // the drums need a drum sound in the note; their own test below
        }
        const auto samples = play(*instrument, 62.0, 0.6);
        for (const float s : samples) {
            ASSERT_TRUE(std::isfinite(s));
            ASSERT_LT(std::abs(s), 4.0f);
        }
        const double body = rms(samples, 0.0, 0.3);
        EXPECT_GT(body, 1e-3);
        // By the end of its release the note is all but gone, so cutting it there cannot click.
        const double end = static_cast<double>(samples.size()) / kSampleRate;
        EXPECT_LT(rms(samples, end - 0.01, end), 0.05 * body + 1e-4);
        // It starts from silence, not with a jump.
        EXPECT_LT(std::abs(samples[0]), 0.05f);
        // A harder stroke is louder.
        EXPECT_GT(rms(play(*instrument, 62.0, 0.6, 1.0), 0.0, 0.3), rms(play(*instrument, 62.0, 0.6, 0.3), 0.0, 0.3));
    }
}

TEST(Instrument, TunedInstrumentsPlayInTune)
{
    for (const std::string_view name : instrumentNames()) {
        if (name == "drums") {
            continue;
        }
        const auto instrument = makeInstrument(name);
        for (const double pitch : {45.0, 57.0, 69.0, 76.0}) {
            SCOPED_TRACE(std::string(name) + " at MIDI " + std::to_string(static_cast<int>(pitch)));
            const double expected = midiToHz(pitch);
            const auto samples = play(*instrument, pitch, 0.5);
            const double cents = 1200.0 * std::log2(measuredHz(samples, expected) / expected);
            // Detuned ensembles beat and synth filters sweep, which blurs the phase a little.
            EXPECT_LT(std::abs(cents), 8.0);
        }
    }
}

TEST(Instrument, EveryDrumSounds)
{
    const auto drums = makeInstrument("drums");
    for (int sound = 0; sound <= static_cast<int>(DrumSound::Tambourine); ++sound) {
        SCOPED_TRACE(sound);
        NoteEvent hit;
        hit.drum = static_cast<DrumSound>(sound);
        hit.duration = 0.1;
        std::vector<float> out(static_cast<std::size_t>(0.6 * kSampleRate), 0.0f);
        Random random(5);
        drums->render(hit, out, random);
        EXPECT_GT(rms(out, 0.0, 0.05), 0.01);
        EXPECT_LT(rms(out, 0.55, 0.6), 0.01);
    }
}

} // namespace
} // namespace music
