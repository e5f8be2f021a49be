#pragma once

#include <functional>
#include <string>

namespace runtime {

// The one diagnostics stream: lines for the developer console. They never change behaviour.
// Tests may capture them with setDiagnosticSink.
void diagnostic(const std::string& line);
void setDiagnosticSink(std::function<void(const std::string&)> sink); // empty: back to stderr

} // namespace runtime
