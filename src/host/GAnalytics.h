#pragma once

#include <memory>
#include <string>

namespace platform {
class Analytics;
class AnalyticsTracker;
struct BuildSettings;
} // namespace platform

namespace host {

class Common;

// The usage-analytics client: one tracker for the running platform's identifier (a build
// setting), or none where analytics is not supported.
class GAnalytics {
public:
    GAnalytics(platform::Analytics& analytics, const Common& common, const platform::BuildSettings& settings);

    bool hasTracker() const { return m_tracker != nullptr; }
    // One social interaction: network "Facebook", action "share".
    void trackFacebookSharing();

private:
    std::shared_ptr<platform::AnalyticsTracker> m_tracker;
};

} // namespace host
