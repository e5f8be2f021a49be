/*
 * Translates between tab numbers, category words, slot numbers and child names. Tabs and slots
 * order the categories differently, so the word is the link between them: tab 1 is "bodice", which
 * fills slot 1, while tab 2 is "bottom", which fills slot 0. Input that does not fit gives an
 * empty string or no value, except in the plain name builders, which check nothing.
 */
#include "chapters/dressing/GarmentSlots.h"

#include <charconv>

namespace chapters::garmentSlots {

namespace {

// Slot s's category word.
constexpr std::array<const char*, 3> slotCategories = {"bottom", "bodice", "sleeves"};

} // namespace

// Tabs count from 1 and the array from 0, hence the subtraction after the range check.
std::string categoryOfTab(int tab)
{
    if (tab < 1 || tab > static_cast<int>(catArray.size()))
        return {};
    return catArray[static_cast<std::size_t>(tab - 1)];
}

std::optional<int> slotOfCategory(const std::string& category)
{
    for (std::size_t s = 0; s < slotCategories.size(); ++s)
        if (category == slotCategories[s])
            return static_cast<int>(s);
    return std::nullopt;
}

std::optional<int> slotOfHolder(const std::string& name)
{
    const std::string suffix = "_holder";
    // The length test also refuses a bare "_holder", which has no category word in front.
    // "bottom_holder" leaves "bottom" and gives slot 0.
    if (name.size() <= suffix.size() || name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
        return std::nullopt;
    return slotOfCategory(name.substr(0, name.size() - suffix.size()));
}

std::string holderName(const std::string& category) { return category + "_holder"; }
std::string maskName(const std::string& category) { return category + "_mask"; }
std::string tabName(int tab) { return categoryOfTab(tab) + "_" + std::to_string(tab); }

std::string holderOfSlot(int slot)
{
    if (slot < 0 || slot >= static_cast<int>(slotCategories.size()))
        return {};
    return holderName(slotCategories[static_cast<std::size_t>(slot)]);
}

std::string overlayOfSlot(int slot) { return "overlay" + std::to_string(slot + 1); }

std::optional<int> numberAfterUnderscore(const std::string& name)
{
    const std::size_t cut = name.find('_');
    if (cut == std::string::npos)
        return std::nullopt;
    const char* begin = name.data() + cut + 1;
    const char* end = name.data() + name.size();
    int n = 0;
    auto [rest, error] = std::from_chars(begin, end, n);
    // The digits must run to the end of the name: "bodice_1_2" stops at the second underscore and
    // gives none, as does a number too large for int.
    if (error != std::errc() || rest != end || begin == end)
        return std::nullopt;
    return n;
}

std::optional<int> patternNumber(const std::string& name)
{
    // Only the second character counts, so this suits single-digit buttons; "b12" would give 1.
    if (name.size() < 2 || name[1] < '0' || name[1] > '9')
        return std::nullopt;
    return name[1] - '0';
}

} // namespace chapters::garmentSlots
