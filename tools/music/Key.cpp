/*
 * Maps scale degrees to pitch classes through a table of semitone steps, and tests membership
 * against the seven classes this gives.
 */
#include "music/Key.h"

#include <algorithm>

namespace music {

namespace {
constexpr std::array<int, 7> kMajorSteps{0, 2, 4, 5, 7, 9, 11};
constexpr std::array<int, 7> kMinorSteps{0, 2, 3, 5, 7, 8, 10};
} // namespace

int Key::degreePitchClass(int degree) const
{
    // C++ keeps the sign in %, hence the second wrap: degree -1 becomes 6, which in C major is
    // pitch class 11.
    const int index = ((degree % 7) + 7) % 7;
    const auto& steps = minor ? kMinorSteps : kMajorSteps;
    return (tonic + steps[static_cast<std::size_t>(index)]) % 12;
}

bool Key::contains(int pitchClass) const
{
    const auto classes = pitchClasses();
    return std::find(classes.begin(), classes.end(), ((pitchClass % 12) + 12) % 12) != classes.end();
}

std::array<int, 7> Key::pitchClasses() const
{
    std::array<int, 7> classes{};
    for (int degree = 0; degree < 7; ++degree) {
        classes[static_cast<std::size_t>(degree)] = degreePitchClass(degree);
    }
    return classes;
}

} // namespace music
