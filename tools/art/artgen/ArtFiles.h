#pragma once

#include "runtime/ArtTypes.h"

#include <string>

namespace artgen {

// Writes <dir>/<name>.json and <dir>/<name>.cbor; false, with a diagnostic line, on failure.
// Each file is written beside its final name and renamed into place, so that an interrupted
// build never leaves a half-written library that looks up to date.
[[nodiscard]] bool writeArtFiles(const runtime::ArtLibrary& library, const std::string& dir, const std::string& name);

} // namespace artgen
