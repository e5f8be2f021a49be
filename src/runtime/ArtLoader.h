#pragma once

#include "runtime/ArtTypes.h"
#include "runtime/ClassRegistry.h"

#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace runtime {

// A load error names the file, the symbol and the field.
struct ArtError {
    std::string file;
    std::string symbol;
    std::string field;
    std::string message;
    std::string toString() const;
};

template <class T> struct Loaded {
    std::shared_ptr<T> value;
    std::optional<ArtError> error;
    explicit operator bool() const { return value != nullptr; }
};

// Reads an art library in its JSON form or its CBOR form and checks everything it reads: on any
// fault it returns an error and no library, never a half-built one.
Loaded<const ArtLibrary> loadArtJson(const std::string& text, const std::string& fileName);
Loaded<const ArtLibrary> loadArtCbor(const std::vector<std::uint8_t>& bytes, const std::string& fileName);
Loaded<const ArtLibrary> loadArtFile(const std::string& path); // by extension: .json or .cbor

// Builds a display tree for a symbol: a Clip, Button or Container (or the bound class), with the
// children of its starting look. Null, with a diagnostic line, for an unknown symbol.
std::shared_ptr<DisplayObject> instantiate(const std::shared_ptr<const ArtLibrary>& library, const std::string& symbol,
                                           const std::shared_ptr<const ClassRegistry>& classes = nullptr);

} // namespace runtime
