#pragma once

#include <string>

namespace platform {

// Sends usage events under one tracking identifier.
class AnalyticsTracker {
public:
    virtual ~AnalyticsTracker() = default;
    virtual void sendSocialInteraction(const std::string& network, const std::string& action) = 0;
};

} // namespace platform
