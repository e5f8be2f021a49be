#include "host/Common.h"

#include "platform/DeviceInfo.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace host {

void Common::setLineUpScreenPositionX(double scrollX)
{
    // The position is a 32-bit integer; a strip scrolled beyond its range (it never is) or a
    // position that is not a number keeps the nearest value that fits instead of overflowing.
    if (std::isnan(scrollX)) {
        m_lineUpScreenPositionX = 0;
        return;
    }
    const double limit = std::numeric_limits<std::int32_t>::max();
    m_lineUpScreenPositionX = static_cast<std::int32_t>(std::trunc(std::clamp(scrollX, -limit - 1, limit)));
}

bool Common::isAndroid() const { return isAndroidManufacturer(m_device.manufacturer()); }

bool Common::isAndroidManufacturer(std::string_view manufacturer)
{
    return manufacturer.find("Android") != std::string_view::npos;
}

} // namespace host
