#pragma once

#include <string>

namespace platform {

// What the device says of itself.
class DeviceInfo {
public:
    virtual ~DeviceInfo() = default;
    virtual std::string manufacturer() const = 0;
    // Whether a picture the player saves is kept as a file on this device.
    virtual bool keepsPictures() const = 0;
};

} // namespace platform
