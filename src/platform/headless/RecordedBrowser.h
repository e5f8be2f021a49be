#pragma once

#include "platform/Browser.h"

#include <vector>

namespace platform {

// A browser that only records the addresses it opened; refused ones are not recorded.
class RecordedBrowser : public Browser {
public:
    bool open(const std::string& address) override;

    const std::vector<std::string>& opened() const { return m_opened; }
    void clear() { m_opened.clear(); }

private:
    std::vector<std::string> m_opened;
};

} // namespace platform
