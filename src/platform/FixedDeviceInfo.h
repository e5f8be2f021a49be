#pragma once

#include "platform/DeviceInfo.h"

namespace platform {

// Where saved pictures are kept: on devices whose manufacturer text says "Android", as a phone
// keeps them, or always, as the desktop does whatever its manufacturer text says.
enum class PictureKeeping { AndroidOnly, Always };

// A device whose manufacturer text is a setting.
class FixedDeviceInfo : public DeviceInfo {
public:
    explicit FixedDeviceInfo(std::string manufacturer = "Linux", PictureKeeping keeping = PictureKeeping::AndroidOnly)
        : m_manufacturer(std::move(manufacturer)), m_keeping(keeping)
    {
    }
    std::string manufacturer() const override { return m_manufacturer; }
    void setManufacturer(std::string manufacturer) { m_manufacturer = std::move(manufacturer); }

    bool keepsPictures() const override
    {
        return m_keeping == PictureKeeping::Always || m_manufacturer.find("Android") != std::string::npos;
    }
    void setPictureKeeping(PictureKeeping keeping) { m_keeping = keeping; }

private:
    std::string m_manufacturer;
    PictureKeeping m_keeping;
};

} // namespace platform
