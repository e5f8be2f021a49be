/*
 * Gives a test the runtime's diagnostics to search, provided the log is constructed before the
 * code under test runs.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace test_support {

// Collects the diagnostic lines written while it lives.
class DiagnosticLog {
public:
    DiagnosticLog();
    ~DiagnosticLog();
    // A copy's destructor would clear the sink while the other object still relied on it.
    DiagnosticLog(const DiagnosticLog&) = delete;
    DiagnosticLog& operator=(const DiagnosticLog&) = delete;
    const std::vector<std::string>& lines() const { return *m_lines; }
    bool mentions(const std::string& text) const;

private:
    std::shared_ptr<std::vector<std::string>> m_lines = std::make_shared<std::vector<std::string>>();
};

} // namespace test_support
