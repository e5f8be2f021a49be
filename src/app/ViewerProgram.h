#pragma once

#include "app/ProgramOptions.h"

namespace app {

// The art viewer: one symbol in a window, or drawn into a PNG file. Returns the exit status.
int runArtViewer(const ProgramOptions& options);

} // namespace app
