#pragma once

#include "music/StereoBuffer.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace music {

struct OggSettings {
    float quality = 0.4f;      // Vorbis VBR quality, -0.1 .. 1
    std::uint32_t serial = 1;  // the stream's serial number, fixed so the bytes are repeatable
    std::string title;
};

// OGG Vorbis from a 44.1 kHz stereo loop. The decoded length is exactly the loop's, so a player
// that loops the file lands on the bar line. Empty when the encoder refuses the settings.
std::optional<std::vector<unsigned char>> encodeOggVorbis(const StereoBuffer& audio, const OggSettings& settings);

} // namespace music
