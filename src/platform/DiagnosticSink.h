#pragma once

#include <functional>
#include <string>

namespace platform {

// Where a backend sends its diagnostic lines. The program hands in the application's one
// diagnostics stream; the platform knows nothing of the layers above it.
using DiagnosticSink = std::function<void(const std::string&)>;

} // namespace platform
