#pragma once

#include <cstdint>
#include <string_view>

namespace platform {
class DeviceInfo;
}

namespace host {

// Values the host keeps for the whole run, in memory only. One object, owned by the game, stands
// for what a phone build would keep in static fields, so that every test starts from launch.
class Common {
public:
    explicit Common(const platform::DeviceInfo& device) : m_device(device) {}

    // The strip's scroll position at the last choice of a girl, fraction dropped toward zero.
    std::int32_t lineUpScreenPositionX() const { return m_lineUpScreenPositionX; }
    void setLineUpScreenPositionX(double scrollX);

    // The host's one platform test: the device's manufacturer text contains "Android".
    bool isAndroid() const;
    static bool isAndroidManufacturer(std::string_view manufacturer);

private:
    const platform::DeviceInfo& m_device;
    std::int32_t m_lineUpScreenPositionX = 0;
};

} // namespace host
