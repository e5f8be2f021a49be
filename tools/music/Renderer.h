#pragma once

#include "music/Score.h"
#include "music/StereoBuffer.h"

#include <optional>
#include <string>

namespace music {

// Plays a score into one loop of stereo audio. Everything is written round the loop: a note
// still sounding at the end goes on at the start, and the room's tail with it, so the loop
// repeats without a seam.
class Renderer {
public:
    // Empty when a part names an instrument the library does not know (error says which).
    [[nodiscard]] static std::optional<StereoBuffer> render(const Score& score, std::string& error);
};

} // namespace music
