#pragma once

#include <optional>
#include <string_view>

namespace music {

// "C", "F#", "Bb" -> 0..11.
std::optional<int> parsePitchClass(std::string_view name);
// "A4" -> 69, "Bb2" -> 46 (scientific pitch: C4 is middle C, 60).
std::optional<int> parseNoteName(std::string_view name);

} // namespace music
