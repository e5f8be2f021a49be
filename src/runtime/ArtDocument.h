#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace runtime {

// Parses the text of an art file into a JSON tree without throwing, refusing trees nested deeper
// than the format can use (the CBOR reader recurses, so a hostile file could exhaust the stack)
// and container sizes larger than the input could hold.
class ArtDocument {
public:
    static constexpr int kMaxDepth = 32;
    static constexpr std::size_t kMaxInputBytes = 64u << 20;

    static std::optional<nlohmann::json> parseJson(const std::string& text, std::string* error);
    static std::optional<nlohmann::json> parseCbor(const std::vector<std::uint8_t>& bytes, std::string* error);
};

} // namespace runtime
