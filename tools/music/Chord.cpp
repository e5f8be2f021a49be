/*
 * Reads chords written as Roman numerals and works out their notes in a key, as pitch classes 0 to
 * 11. fromNumeral fills tones and degrees side by side, entry for entry, and scaleOver relies on
 * that pairing.
 */
#include "music/Chord.h"

#include <algorithm>
#include <string>

namespace music {

namespace {

struct Numeral {
    int degree; // 0..6
    bool upper;
    std::size_t length;
};

// Matches without regard to case, then checks the case as written: "iv" gives degree 3, lower,
// length 2, while "Iv" is refused.
std::optional<Numeral> readNumeral(std::string_view text)
{
    // Longest first, so "III" is not read as "II" followed by "I".
    static constexpr std::array<std::pair<std::string_view, int>, 7> kNumerals{{
        {"VII", 6}, {"III", 2}, {"VI", 5}, {"IV", 3}, {"II", 1}, {"V", 4}, {"I", 0}}};
    std::string upper(text);
    std::transform(upper.begin(), upper.end(), upper.begin(), [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; });
    for (const auto& [name, degree] : kNumerals) {
        if (upper.starts_with(name)) {
            const std::string_view written = text.substr(0, name.size());
            const bool allUpper = std::all_of(written.begin(), written.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
            const bool allLower = std::all_of(written.begin(), written.end(), [](char c) { return c >= 'a' && c <= 'z'; });
            if (!allUpper && !allLower) {
                return std::nullopt;
            }
            return Numeral{degree, allUpper, name.size()};
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<Chord> Chord::fromNumeral(std::string_view numeral, const Key& key)
{
    int shift = 0;
    if (!numeral.empty() && (numeral[0] == 'b' || numeral[0] == '#')) {
        shift = numeral[0] == 'b' ? -1 : 1;
        numeral.remove_prefix(1);
    }
    const auto read = readNumeral(numeral);
    if (!read) {
        return std::nullopt;
    }
    const std::string_view suffix = numeral.substr(read->length);
    // Adding 12 keeps the remainder from going negative: a flat on pitch class 0 gives 11. The
    // accidental moves the root but not the degree.
    const int root = (key.degreePitchClass(read->degree) + shift + 12) % 12;

    // Semitones above the root, and the number of scale steps each tone is spelled above it.
    std::vector<int> intervals = read->upper ? std::vector<int>{0, 4, 7} : std::vector<int>{0, 3, 7};
    std::vector<int> steps{0, 2, 4};
    if (suffix == "7") {
        intervals.push_back(10);
        steps.push_back(6);
    } else if (suffix == "maj7") {
        intervals.push_back(11);
        steps.push_back(6);
    } else if (suffix == "dim") {
        // Replaces the triad, so the numeral's case no longer matters; the same holds for both sus
        // chords.
        intervals = {0, 3, 6};
    } else if (suffix == "sus2") {
        intervals = {0, 2, 7};
        steps = {0, 1, 4};
    } else if (suffix == "sus4") {
        intervals = {0, 5, 7};
        steps = {0, 3, 4};
    } else if (suffix == "add9") {
        // The ninth is folded to 2, since pitch classes carry no octave.
        intervals.push_back(2);
        steps.push_back(1);
    } else if (!suffix.empty()) {
        return std::nullopt;
    }

    Chord chord;
    chord.root = root;
    // For V7 on root 7 this gives tones 7, 11, 2, 5 on degrees 4, 6, 1, 3.
    for (std::size_t i = 0; i < intervals.size(); ++i) {
        chord.tones.push_back((root + intervals[i]) % 12);
        chord.degrees.push_back((read->degree + steps[i]) % 7);
    }
    return chord;
}

bool Chord::contains(int pitchClass) const
{
    // In C++ -1 % 12 is -1, so 12 is added to reach 11.
    return std::find(tones.begin(), tones.end(), ((pitchClass % 12) + 12) % 12) != tones.end();
}

std::array<int, 7> Chord::scaleOver(const Key& key) const
{
    auto scale = key.pitchClasses();
    for (std::size_t i = 0; i < tones.size(); ++i) {
        // Chord tones replace the key's notes: over 0 2 4 5 7 9 11, the chord II (2, 6, 9) turns
        // the 5 into 6.
        scale[static_cast<std::size_t>(degrees[i])] = tones[i];
    }
    return scale;
}

} // namespace music
