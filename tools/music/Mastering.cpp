/*
 * Finishes a stereo loop in place. finish filters out the lowest frequencies, measures RMS and
 * peak, applies one gain, lets limit shave what still exceeds the ceiling, then scales once more
 * to the final level. Since the end of the buffer runs on into its start, the filter and the
 * limiter's recovery go round twice and the limiter's windows wrap. The order matters: the
 * measurements must follow the filter, and the last scale needs the limited peak.
 */
#include "music/Mastering.h"

#include "music/Dsp.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <vector>

namespace music {

namespace {

constexpr double kTargetRms = 0.16;      // about -16 dBFS
constexpr double kMostLimiting = 1.585;  // never take more than 4 dB off a peak

double peakOf(const StereoBuffer& loop)
{
    double peak = 0.0;
    for (std::size_t i = 0; i < loop.frames(); ++i) {
        peak = std::max({peak, static_cast<double>(std::abs(loop.left[i])), static_cast<double>(std::abs(loop.right[i]))});
    }
    return peak;
}

void scale(StereoBuffer& loop, double gain)
{
    for (std::size_t i = 0; i < loop.frames(); ++i) {
        loop.left[i] = static_cast<float>(loop.left[i] * gain);
        loop.right[i] = static_cast<float>(loop.right[i] * gain);
    }
}

} // namespace

void Mastering::removeRumble(StereoBuffer& loop)
{
    // A high-pass at 25 Hz, run round the loop twice so its state at the start is the one the
    // end leaves.
    for (std::vector<float>* channel : {&loop.left, &loop.right}) {
        OnePoleLowpass low;
        low.setCutoff(25.0);
        for (int pass = 0; pass < 2; ++pass) {
            for (float& sample : *channel) {
                const double x = sample;
                const double rumble = low.process(x);
                // The first pass only warms up the filter; writing then would make the second pass
                // filter twice.
                if (pass == 1) {
                    sample = static_cast<float>(x - rumble);
                }
            }
        }
    }
}

void Mastering::limit(StereoBuffer& loop, double ceiling)
{
    const std::size_t frames = loop.frames();
    const std::size_t window = static_cast<std::size_t>(0.006 * kSampleRate);
    // A loop this short is left unlimited; the last scale in finish still keeps its peak within
    // the ceiling.
    if (frames < 2 * window) {
        return;
    }
    std::vector<double> needed(frames);
    for (std::size_t i = 0; i < frames; ++i) {
        const double level = std::max(std::abs(loop.left[i]), std::abs(loop.right[i]));
        needed[i] = level > ceiling ? ceiling / level : 1.0;
    }
    // hold[i]: the deepest cut needed in the coming window; its average over the window before
    // i never exceeds the cut sample i needs, and has no corners to distort.
    std::vector<double> hold(frames);
    std::deque<std::size_t> lowest;
    // Runs backwards from beyond the end, so the loop's opening samples are already queued when
    // its last ones are reached. The queued gains rise from front to back, which keeps the
    // window's smallest at the front.
    for (std::size_t j = frames + window; j-- > 0;) {
        const std::size_t index = j % frames;
        while (!lowest.empty() && needed[lowest.back() % frames] >= needed[index]) {
            lowest.pop_back();
        }
        lowest.push_back(j);
        while (lowest.front() >= j + window) {
            lowest.pop_front();
        }
        if (j < frames) {
            hold[j] = needed[lowest.front() % frames];
        }
    }
    std::vector<double> gain(frames);
    double sum = 0.0;
    for (std::size_t k = frames - window; k < frames; ++k) {
        sum += hold[k];
    }
    for (std::size_t i = 0; i < frames; ++i) {
        sum += hold[i] - hold[(i + frames - window) % frames];
        gain[i] = sum / static_cast<double>(window);
    }
    // Let go slowly, so the cut does not pump with every beat.
    const double recovery = 1.0 / (0.12 * kSampleRate);
    double current = 1.0;
    for (int pass = 0; pass < 2; ++pass) {
        for (std::size_t i = 0; i < frames; ++i) {
            // Cuts take hold at once, while recovery is capped: climbing from 0.8 to 1 takes at
            // least 24 ms. The first pass only finds the gain the loop's end hands to its start.
            current = std::min(gain[i], current + recovery);
            if (pass == 1) {
                loop.left[i] = static_cast<float>(loop.left[i] * current);
                loop.right[i] = static_cast<float>(loop.right[i] * current);
            }
        }
    }
}

void Mastering::finish(StereoBuffer& loop)
{
    if (loop.frames() == 0) {
        return;
    }
    removeRumble(loop);
    double energy = 0.0;
    for (std::size_t i = 0; i < loop.frames(); ++i) {
        energy += static_cast<double>(loop.left[i]) * loop.left[i] + static_cast<double>(loop.right[i]) * loop.right[i];
    }
    const double rms = std::sqrt(energy / (2.0 * static_cast<double>(loop.frames())));
    const double peak = peakOf(loop);
    if (rms <= 0.0 || peak <= 0.0) {
        return;
    }
    const double ceiling = std::pow(10.0, kCeilingDb / 20.0);
    // With RMS 0.08 and peak 0.8, loudness asks for a gain of 2, but the peak allows only 0.841 *
    // 1.585 / 0.8, about 1.67, so that is used.
    const double gain = std::min(kTargetRms / rms, ceiling * kMostLimiting / peak);
    scale(loop, gain);
    limit(loop, ceiling);
    const double loudest = std::pow(10.0, kLoudestRmsDb / 20.0);
    // rms * gain is the level before limiting, which can only have lowered it, so the loudness cap
    // still holds.
    scale(loop, std::min(ceiling / peakOf(loop), loudest / (rms * gain)));
}

} // namespace music
