#pragma once

#include <cstdint>
#include <vector>

namespace platformtest {

// A short OGG Vorbis tone, made here so the music tests need no file.
std::vector<std::uint8_t> oggTone(double seconds = 0.25);

} // namespace platformtest
