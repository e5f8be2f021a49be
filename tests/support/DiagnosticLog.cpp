/*
 * Installs a sink that appends diagnostic lines to a vector and clears it on destruction.
 */
#include "support/DiagnosticLog.h"

#include "runtime/Diagnostics.h"

namespace test_support {

DiagnosticLog::DiagnosticLog()
{
    // The sink shares ownership of the vector and does not capture this object.
    auto lines = m_lines;
    runtime::setDiagnosticSink([lines](const std::string& line) { lines->push_back(line); });
}

// Sets an empty sink, not the earlier one, so logs must not overlap.
DiagnosticLog::~DiagnosticLog() { runtime::setDiagnosticSink({}); }

bool DiagnosticLog::mentions(const std::string& text) const
{
    for (const std::string& line : *m_lines)
        if (line.find(text) != std::string::npos)
            return true;
    return false;
}

} // namespace test_support
