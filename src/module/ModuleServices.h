#pragma once

namespace platform {
class AppActivity;
class ApplicationInfo;
class Browser;
class MusicPlayer;
struct BuildSettings;
} // namespace platform

namespace frame {

class DataStore;

// What every loaded module uses of the program around it. The program owns all of it, and it
// outlives every module it opens.
struct ModuleServices {
    platform::MusicPlayer& music;
    platform::AppActivity& activity;
    platform::Browser& browser;
    platform::ApplicationInfo& application;
    const platform::BuildSettings& buildSettings;
    DataStore& flags; // the chapter flags of every module, for the whole run
};

} // namespace frame
