#pragma once

#include "platform/DeviceInfo.h"

namespace platform {

// A device whose manufacturer text is a setting.
class FixedDeviceInfo : public DeviceInfo {
public:
    explicit FixedDeviceInfo(std::string manufacturer = "Linux") : m_manufacturer(std::move(manufacturer)) {}
    std::string manufacturer() const override { return m_manufacturer; }
    void setManufacturer(std::string manufacturer) { m_manufacturer = std::move(manufacturer); }

private:
    std::string m_manufacturer;
};

} // namespace platform
