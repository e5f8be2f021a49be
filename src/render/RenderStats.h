#pragma once

#include <cstdint>

namespace render {

// Counters of the drawing work done, for tests and benchmarks that check work is skipped.
struct RenderStats {
    std::uint64_t framesDrawn = 0;     // frames that drew anything
    std::uint64_t passes = 0;          // damaged areas redrawn, one pass over the tree each
    std::uint64_t pixelsDrawn = 0;     // pixels of those areas
    std::uint64_t cacheRedraws = 0;    // cached subtrees drawn into their bitmaps
    std::uint64_t primitivesPainted = 0;
};

} // namespace render
