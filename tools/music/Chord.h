#pragma once

#include "music/Key.h"

#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace music {

struct Chord {
    int root = 0;           // pitch class
    std::vector<int> tones; // pitch classes: root, third, fifth, then any seventh or added tone
    std::vector<int> degrees; // the key's scale degree (0..6) each tone stands on, as it is spelled

    // Roman numeral in a key: the case gives the quality (V major, ii minor), an optional "b" or
    // "#" moves the root, and a suffix adds colour: "7", "maj7", "dim", "sus2", "sus4", "add9".
    // Degrees count in the key's own scale, so in D minor "VI" is B-flat major.
    static std::optional<Chord> fromNumeral(std::string_view numeral, const Key& key);

    [[nodiscard]] bool contains(int pitchClass) const;
    // The notes a melody may use over this chord: the key's scale with each chord tone put on
    // the degree it is spelled on (the raised seventh over V in a minor key), so the tune never
    // rubs against the harmony.
    [[nodiscard]] std::array<int, 7> scaleOver(const Key& key) const;
};

} // namespace music
