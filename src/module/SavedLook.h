#pragma once

#include "runtime/Color.h"

#include <array>
#include <optional>

namespace frame {

// The girl's saved look as the chapters store it. An entry of 0 (or no tint) means nothing has
// been chosen yet; look numbers count from 1.
struct SavedLook {
    // Garment slots 0 bottom, 1 bodice, 2 sleeves; slot 3 is never read.
    std::array<int, 4> frameNr{};   // look of the slot's garment holder
    std::array<int, 4> overlayNr{}; // look of the slot's pattern overlay
    std::array<std::optional<runtime::ColorTint>, 4> itemColor{}; // the slot's colour tint, if any
    // Hair parts 0 front, 1 middle, 2 back; slot 3 is never read.
    std::array<int, 4> frameHairNr{};      // style look of the part
    std::array<int, 4> frameHairColorNr{}; // look of the part's colour layer
    // Entry k - 2 is the shade of make-up layer cat_k, k = 2..7; entries 6..11 are never filled.
    std::array<int, 12> makeUpArray{};

    void clear() { *this = SavedLook{}; }
};

} // namespace frame
