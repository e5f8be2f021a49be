#pragma once

#include "runtime/ArtTypes.h"

#include <cstdint>
#include <string>
#include <vector>

namespace runtime {

// Writes an art library in its JSON form or its CBOR form (docs/art-format.md). Values equal to
// their defaults are left out. What the writer writes, the loader reads back to an equal library.
std::string saveArtJson(const ArtLibrary& library);
std::vector<std::uint8_t> saveArtCbor(const ArtLibrary& library);

} // namespace runtime
