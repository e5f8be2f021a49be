#pragma once

#include "runtime/ArtDocument.h"
#include "runtime/ArtLoader.h"

namespace runtime {

// Turns a parsed art file into a library, checking every value, every reference and every limit
// of docs/art-format.md. On the first fault it returns that fault and no library.
class ArtReader {
public:
    static Loaded<const ArtLibrary> read(const ArtDocument& document, const std::string& fileName);
};

} // namespace runtime
