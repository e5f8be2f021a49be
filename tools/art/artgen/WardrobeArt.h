#pragma once

#include "artgen/GarmentDesign.h"
#include "artgen/LibraryBuilder.h"

#include <map>
#include <string>
#include <utility>

namespace artgen {

// A girl's wardrobe in an art library: 8 garments per slot, and the layers that every figure of
// her module shares, so that a look number means the same garment, mask or pattern on each:
//   <slot>_holder  9 looks: garment n on look n (a clip first, with its cloth part "c"), 9 empty
//   <slot>_mask    9 looks: the cloth of garment n, which confines the slot's pattern; 9 empty
//   <slot>_overlay 7 looks: patterns 1..6, then none
// Everything is in head coordinates, like the figure's other layers.
class WardrobeArt {
public:
    WardrobeArt(LibraryBuilder& lib, const GirlParams& girl);

    std::string holder(GarmentSlot slot);
    std::string mask(GarmentSlot slot);
    std::string overlay(GarmentSlot slot);
    std::string garment(GarmentSlot slot, int number);
    // A picture of the garment on a card, origin at the card's top-left; for buttons and tabs.
    std::string thumbnail(GarmentSlot slot, int number, double width, double height, bool pressed);
    const GarmentDesign& design(GarmentSlot slot, int number);

    static constexpr int kGarments = 8;
    static constexpr int kPatterns = 6;

private:
    std::string name(const std::string& what) const { return m_girl.key + "/wardrobe/" + what; }

    LibraryBuilder& m_lib;
    const GirlParams& m_girl;
    GarmentLook m_look;
    std::map<std::pair<int, int>, GarmentDesign> m_designs;
};

} // namespace artgen
