#pragma once

#include <string>

namespace artgen {

// Review pictures of the wardrobe and the chapter screens, drawn with the game's own runtime and
// drawing layer from the module libraries in artDir: for every girl her 24 garments, her
// patterns on light and dark cloth, her hair styles and colours, her make-up shades; for four
// girls the dressing, hair and make-up screens in play and the end screen.
[[nodiscard]] bool writeWardrobeReviewSheets(const std::string& artDir, const std::string& outDir);

} // namespace artgen
