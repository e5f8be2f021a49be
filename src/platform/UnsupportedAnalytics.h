#pragma once

#include "platform/Analytics.h"

namespace platform {

// Usage analytics of a device that has none: no tracker, nothing sent.
class UnsupportedAnalytics : public Analytics {
public:
    bool isSupported() const override { return false; }
    std::shared_ptr<AnalyticsTracker> tracker(const std::string&) override { return nullptr; }
};

} // namespace platform
