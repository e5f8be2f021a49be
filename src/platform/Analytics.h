#pragma once

#include "platform/AnalyticsTracker.h"

#include <memory>
#include <string>

namespace platform {

// The device's usage-analytics service.
class Analytics {
public:
    virtual ~Analytics() = default;
    virtual bool isSupported() const = 0;
    // A tracker for the identifier; none where analytics is not supported.
    virtual std::shared_ptr<AnalyticsTracker> tracker(const std::string& trackingId) = 0;
};

} // namespace platform
