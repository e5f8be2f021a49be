#pragma once

#include "platform/ActivityState.h"
#include "platform/FixedApplicationInfo.h"
#include "platform/FixedDeviceInfo.h"
#include "platform/Platform.h"
#include "platform/SizedScreen.h"
#include "platform/headless/ManualClock.h"
#include "platform/headless/RecordedAlerts.h"
#include "platform/headless/RecordedAnalytics.h"
#include "platform/headless/RecordedBrowser.h"
#include "platform/headless/RecordedMusic.h"
#include "platform/headless/ScriptedSharingClient.h"
#include "platform/headless/TemporaryFiles.h"

namespace platform {

// One of each headless backend, for tests, tools and benchmarks: everything is driven by hand
// and records what it was asked. Its members are public so a test can script and read them.
struct HeadlessPlatform {
    ManualClock clock;
    SizedScreen screen;
    RecordedMusic music;
    ActivityState activity;
    TemporaryFiles files;
    RecordedAlerts alerts;
    RecordedBrowser browser;
    FixedDeviceInfo device;
    FixedApplicationInfo application;
    ScriptedSharingClient sharing;
    RecordedAnalytics analytics;

    Platform platform()
    {
        return {clock, screen, music, activity, files, alerts, browser, device, application, sharing, analytics};
    }
};

} // namespace platform
