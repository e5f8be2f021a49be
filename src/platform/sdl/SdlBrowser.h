#pragma once

#include "platform/Browser.h"
#include "platform/DiagnosticSink.h"

namespace platform {

// Opens web addresses in the desktop's browser.
class SdlBrowser : public Browser {
public:
    explicit SdlBrowser(DiagnosticSink diagnostics) : m_diagnostics(std::move(diagnostics)) {}
    bool open(const std::string& address) override;

private:
    DiagnosticSink m_diagnostics;
};

} // namespace platform
