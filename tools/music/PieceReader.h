#pragma once

#include "music/PieceSpec.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace music {

struct PieceReadResult {
    std::optional<PieceSpec> piece;
    std::string error; // "<file>: <field>: <what is wrong>" when there is no piece
};

// Reads a piece's parameters (music.json). Every field is checked: a missing, mistyped,
// out-of-range or unknown field is an error that names the file and the field.
class PieceReader {
public:
    static PieceReadResult readFile(const std::filesystem::path& path);
    static PieceReadResult parse(std::string_view text, const std::string& fileName);

    static constexpr double kShortestLoopSeconds = 20.0;
};

} // namespace music
