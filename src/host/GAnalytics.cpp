/*
 * The constructor chooses one tracker by platform and keeps it; where analytics is unsupported the
 * tracker stays null, and trackFacebookSharing then does nothing instead of failing.
 */
#include "host/GAnalytics.h"

#include "host/Common.h"
#include "platform/Analytics.h"
#include "platform/BuildSettings.h"

namespace host {

GAnalytics::GAnalytics(platform::Analytics& analytics, const Common& common, const platform::BuildSettings& settings)
{
    if (!analytics.isSupported())
        return;
    m_tracker = analytics.tracker(common.isAndroid() ? settings.androidAnalyticsId : settings.iosAnalyticsId);
}

void GAnalytics::trackFacebookSharing()
{
    if (m_tracker)
        m_tracker->sendSocialInteraction("Facebook", "share");
}

} // namespace host
