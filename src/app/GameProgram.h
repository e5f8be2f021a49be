#pragma once

#include "app/ProgramOptions.h"

namespace app {

// The game in the desktop's window: the host with every module of the install folder, which is
// the program's own folder. Returns the exit status.
int runGame(const ProgramOptions& options);

} // namespace app
