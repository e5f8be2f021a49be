#pragma once

#include "music/StereoBuffer.h"

#include <vector>

namespace music {

// 24-bit PCM WAV bytes of a loop: for listening to the synthesis without the encoder's colour.
std::vector<unsigned char> encodeWav(const StereoBuffer& audio);

} // namespace music
