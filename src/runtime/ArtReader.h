#pragma once

#include "runtime/ArtLoader.h"

#include <nlohmann/json.hpp>

namespace runtime {

// Turns the parsed tree of an art file into a library, checking every value, every reference
// and every limit of docs/art-format.md. On the first fault it returns that fault and no library.
class ArtReader {
public:
    static Loaded<const ArtLibrary> read(const nlohmann::json& root, const std::string& fileName);
};

} // namespace runtime
