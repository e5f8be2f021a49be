#pragma once

#include <array>

namespace music {

// A major or natural-minor key. Chord numerals and melody steps are counted in its scale.
struct Key {
    int tonic = 0; // pitch class
    bool minor = false;

    // Pitch class of a scale degree counted from 0 (the tonic); any integer, wraps by octave.
    [[nodiscard]] int degreePitchClass(int degree) const;
    [[nodiscard]] bool contains(int pitchClass) const;
    [[nodiscard]] std::array<int, 7> pitchClasses() const;
};

} // namespace music
