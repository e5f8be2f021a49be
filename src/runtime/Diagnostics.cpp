/*
 * Sends each diagnostic line to the installed sink, or to stderr with a newline while the sink is
 * empty.
 */
#include "runtime/Diagnostics.h"

#include <cstdio>
#include <utility>

namespace runtime {

namespace {
std::function<void(const std::string&)>& sink()
{
    // Built on first use, whatever the static initialisation order.
    static std::function<void(const std::string&)> s;
    return s;
}
} // namespace

void diagnostic(const std::string& line)
{
    if (auto& s = sink()) {
        s(line);
        return;
    }
    std::fprintf(stderr, "%s\n", line.c_str());
}

void setDiagnosticSink(std::function<void(const std::string&)> s)
{
    sink() = std::move(s);
}

} // namespace runtime
