#pragma once

#include "platform/Alerts.h"
#include "platform/Analytics.h"
#include "platform/AppActivity.h"
#include "platform/ApplicationInfo.h"
#include "platform/Browser.h"
#include "platform/Clock.h"
#include "platform/DeviceInfo.h"
#include "platform/Files.h"
#include "platform/MusicPlayer.h"
#include "platform/Screen.h"
#include "platform/SharingClient.h"

namespace platform {

// Everything the game asks of the device, handed down from the program that made the backends
// (the desktop's or the headless one). The backends outlive every user of this struct.
struct Platform {
    Clock& clock;
    Screen& screen;
    MusicPlayer& music;
    AppActivity& activity;
    Files& files;
    Alerts& alerts;
    Browser& browser;
    DeviceInfo& device;
    ApplicationInfo& application;
    SharingClient& sharing;
    Analytics& analytics;
};

} // namespace platform
