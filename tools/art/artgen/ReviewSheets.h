#pragma once

#include <string>

namespace artgen {

// Draws, with the game's own runtime and drawing layer, the review pictures of the generated art libraries in artDir (host.cbor and the
// modules' <key>.cbor) into outDir: the title, the line-up and its strip, the twelve girls side
// by side, three modules' chapter screens in every door state and their transition at steps 1,
// 15 and 29. Returns false, with a diagnostic line, when a library does not load or a picture
// cannot be written.
[[nodiscard]] bool writeReviewSheets(const std::string& artDir, const std::string& outDir);

} // namespace artgen
