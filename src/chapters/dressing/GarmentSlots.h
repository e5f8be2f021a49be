#pragma once

#include <array>
#include <optional>
#include <string>

namespace chapters {

// The dressing chapter's names. Categories go in tab order (tab 1 bodice, tab 2 bottom, tab 3
// sleeves); the saved look's garment slots go in another (0 bottom, 1 bodice, 2 sleeves, 3 never
// filled), so every look-up between the two goes through the names here.
namespace garmentSlots {

inline constexpr int slotCount = 4; // the saved look's four-entry garment arrays
inline constexpr std::array<const char*, 3> catArray = {"bodice", "bottom", "sleeves"};

// The category word of tab 1 to 3, or empty.
std::string categoryOfTab(int tab);
// The slot a category's garments fill, or none for a word that is no category.
std::optional<int> slotOfCategory(const std::string& category);
// The slot of a garment holder by its name ("bottom_holder" 0, ...), or none.
std::optional<int> slotOfHolder(const std::string& name);

std::string holderName(const std::string& category);
std::string maskName(const std::string& category);
std::string tabName(int tab);               // "bodice_1", "bottom_2", "sleeves_3"
std::string holderOfSlot(int slot);         // "bottom_holder", "bodice_holder", "sleeves_holder"
std::string overlayOfSlot(int slot);        // "overlay1", "overlay2", "overlay3"

// The number after the first "_" of a name ("sleeves_3" 3, "bottom_12" 12), or none.
std::optional<int> numberAfterUnderscore(const std::string& name);
// A pattern button's number: the second character of its name as a digit ("b4" 4), or none.
std::optional<int> patternNumber(const std::string& name);

} // namespace garmentSlots
} // namespace chapters
