#pragma once

#include "music/PieceSpec.h"
#include "music/StereoBuffer.h"

#include <optional>
#include <string>
#include <vector>

namespace music {

// The whole road from a piece's parameters to its loop, and to its OGG file's bytes. The same
// parameters give the same bytes: every choice comes from the piece's seed.
class PieceSynthesizer {
public:
    static constexpr float kQuality = 0.4f;
    // Module files carry their music; a long or busy loop is encoded at a lower quality until it
    // fits this.
    static constexpr std::size_t kLargestFile = 400 * 1024;

    [[nodiscard]] static std::optional<StereoBuffer> synthesize(const PieceSpec& piece, std::string& error);
    [[nodiscard]] static std::optional<std::vector<unsigned char>> encode(const PieceSpec& piece, const StereoBuffer& loop,
                                                                          std::string& error);
};

} // namespace music
