/*
 * Hands out trackers that append to the one interaction log of the RecordedAnalytics that made
 * them.
 */
#include "platform/headless/RecordedAnalytics.h"

namespace platform {

class RecordedAnalytics::Tracker : public AnalyticsTracker {
public:
    Tracker(std::string trackingId, std::vector<Interaction>& log) : m_id(std::move(trackingId)), m_log(log) {}

    void sendSocialInteraction(const std::string& network, const std::string& action) override
    {
        m_log.push_back({m_id, network, action});
    }

private:
    std::string m_id;
    // Refers to the owner's list, so a tracker must not send after its RecordedAnalytics is
    // destroyed.
    std::vector<Interaction>& m_log;
};

std::shared_ptr<AnalyticsTracker> RecordedAnalytics::tracker(const std::string& trackingId)
{
    if (!m_supported)
        return nullptr;
    // Asking twice for one id lists it twice and makes two trackers.
    m_trackers.push_back(trackingId);
    return std::make_shared<Tracker>(trackingId, m_interactions);
}

} // namespace platform
