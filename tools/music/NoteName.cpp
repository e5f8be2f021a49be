#include "music/NoteName.h"

#include <charconv>

namespace music {

namespace {

std::optional<int> letterPitchClass(char letter)
{
    switch (letter) {
    case 'C': return 0;
    case 'D': return 2;
    case 'E': return 4;
    case 'F': return 5;
    case 'G': return 7;
    case 'A': return 9;
    case 'B': return 11;
    default: return std::nullopt;
    }
}

// Reads the letter and an optional accidental; returns the pitch class and how many characters
// it used.
std::optional<std::pair<int, std::size_t>> readPitchClass(std::string_view name)
{
    if (name.empty()) {
        return std::nullopt;
    }
    auto pc = letterPitchClass(name[0]);
    if (!pc) {
        return std::nullopt;
    }
    std::size_t used = 1;
    if (name.size() > 1 && (name[1] == '#' || name[1] == 'b')) {
        *pc += name[1] == '#' ? 1 : -1;
        used = 2;
    }
    return std::pair{(*pc + 12) % 12, used};
}

} // namespace

std::optional<int> parsePitchClass(std::string_view name)
{
    const auto read = readPitchClass(name);
    if (!read || read->second != name.size()) {
        return std::nullopt;
    }
    return read->first;
}

std::optional<int> parseNoteName(std::string_view name)
{
    const auto read = readPitchClass(name);
    if (!read) {
        return std::nullopt;
    }
    const std::string_view digits = name.substr(read->second);
    int octave = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), octave);
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() || octave < 0 || octave > 8) {
        return std::nullopt;
    }
    // The letter decides the octave, so B#3 is C4 and Cb4 is B3.
    int midi = 12 * (octave + 1) + *letterPitchClass(name[0]);
    if (read->second == 2) {
        midi += name[1] == '#' ? 1 : -1;
    }
    return midi;
}

} // namespace music
