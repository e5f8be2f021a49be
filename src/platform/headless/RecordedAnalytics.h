/*
 * Gives a test a switch for support and two lists to read afterwards: the tracker ids granted and
 * the interactions sent through them.
 */
#pragma once

#include "platform/Analytics.h"

#include <vector>

namespace platform {

// Analytics that records every event sent through any of its trackers.
class RecordedAnalytics : public Analytics {
public:
    struct Interaction {
        std::string trackingId;
        std::string network;
        std::string action;
        friend bool operator==(const Interaction&, const Interaction&) = default;
    };

    bool isSupported() const override { return m_supported; }
    std::shared_ptr<AnalyticsTracker> tracker(const std::string& trackingId) override;

    // Affects later tracker() calls only; a tracker already handed out keeps recording.
    void setSupported(bool supported) { m_supported = supported; }
    const std::vector<std::string>& trackersMade() const { return m_trackers; }
    const std::vector<Interaction>& interactions() const { return m_interactions; }

private:
    class Tracker;

    bool m_supported = true;
    // One entry for each tracker made; requests refused while support is off are not listed.
    std::vector<std::string> m_trackers;
    std::vector<Interaction> m_interactions;
};

} // namespace platform
