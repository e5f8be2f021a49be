#pragma once

#include <string>

namespace platform {

// What the device says of itself.
class DeviceInfo {
public:
    virtual ~DeviceInfo() = default;
    virtual std::string manufacturer() const = 0;
};

} // namespace platform
