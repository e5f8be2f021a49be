#pragma once

#include "artgen/GirlParams.h"
#include "artgen/TextOutliner.h"
#include "runtime/ArtTypes.h"

#include <vector>

namespace artgen {

// The text of the share panel's message when it opens.
extern const char* const kShareMessage;

// The host's art library: `Game` with its title screen, and the `LineUpScreen` and
// `FacebookPanel` symbols that the host makes anew each time it shows them.
runtime::ArtLibrary buildHostArt(const std::vector<GirlParams>& girls, const TextOutliner& text);

} // namespace artgen
