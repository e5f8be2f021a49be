#pragma once

#include <string>

namespace platform {

// The system browser. Only web addresses (http and https) are opened; false when the address is
// refused or the browser could not be asked.
class Browser {
public:
    virtual ~Browser() = default;
    virtual bool open(const std::string& address) = 0;
};

} // namespace platform
