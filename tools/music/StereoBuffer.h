/*
 * Holds stereo audio as two channels that must stay equally long, since frames() measures the left
 * one alone.
 */
#pragma once

#include <cstddef>
#include <vector>

namespace music {

struct StereoBuffer {
    std::vector<float> left;
    std::vector<float> right;

    StereoBuffer() = default;
    explicit StereoBuffer(std::size_t frames) : left(frames, 0.0f), right(frames, 0.0f) {}
    [[nodiscard]] std::size_t frames() const { return left.size(); }
};

} // namespace music
