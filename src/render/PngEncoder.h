#pragma once

#include "runtime/Bitmap.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace render {

// Encodes a bitmap as PNG with libpng: 8 bits per channel, opacity kept (straight, not
// premultiplied), RGB only when every pixel is opaque. Compression is set for speed, since
// the picture is saved or posted while the player waits. None when libpng fails.
std::optional<std::vector<std::uint8_t>> encodePng(const runtime::Bitmap& bitmap);

} // namespace render
