#pragma once

#include "platform/ActivityState.h"
#include "platform/DiagnosticSink.h"
#include "platform/FixedApplicationInfo.h"
#include "platform/FixedDeviceInfo.h"
#include "platform/LocalFiles.h"
#include "platform/Platform.h"
#include "platform/SizedScreen.h"
#include "platform/SystemClock.h"
#include "platform/UnsupportedAnalytics.h"
#include "platform/UnsupportedSharingClient.h"
#include "platform/sdl/FrameView.h"
#include "platform/sdl/InputSink.h"
#include "platform/sdl/SdlAlerts.h"
#include "platform/sdl/SdlBrowser.h"
#include "platform/sdl/SdlMusic.h"
#include "platform/sdl/SdlWindow.h"

#include <filesystem>
#include <memory>
#include <string>

union SDL_Event;

namespace platform {

struct SdlPlatformOptions {
    std::string title = "Girl Games";
    int width = 800;
    int height = 600;
    std::filesystem::path installFolder;   // empty: the program's own folder
    std::filesystem::path documentsFolder; // empty: the user's, from the XDG user dirs
    std::string manufacturer;              // empty: the operating system's name
    std::string applicationAddress;
    DiagnosticSink diagnostics;            // empty: standard error
};

// The desktop: an SDL2 window with its event pump, SDL2_mixer music, the alert drawn in the
// window, the system browser, local files; no sharing client and no analytics.
class SdlPlatform {
public:
    // None when no window can be opened; the reason goes to the diagnostics.
    static std::unique_ptr<SdlPlatform> create(SdlPlatformOptions options);
    ~SdlPlatform();
    SdlPlatform(const SdlPlatform&) = delete;
    SdlPlatform& operator=(const SdlPlatform&) = delete;

    Platform platform();
    SdlWindow& window() { return *m_window; }
    SdlAlerts& alerts() { return m_alerts; }
    SdlMusic& music() { return *m_music; }

    // Handles every waiting event, then delivers the services' answers that are due. False once
    // the player has asked to quit.
    bool pumpEvents(InputSink& input);
    // Waits for an event for at most the given time, without taking it.
    void waitForEvent(int milliseconds);
    // One event, as the pump would handle it.
    void handleEvent(const SDL_Event& event, InputSink& input);
    bool quitRequested() const { return m_quit; }

    // Shows the frame (and any alert over it) and clears needsPresent().
    [[nodiscard]] bool present(const FrameView& frame);
    // The window must be shown again even if the stage did not change: resized, uncovered, or
    // an alert came or went.
    bool needsPresent() const { return m_needsPresent || m_alerts.changed(); }
    // The pointer as the stage wants it; an alert shows the plain arrow.
    void setCursor(bool hand, bool hidden);

private:
    struct SdlSession {
        SdlSession();
        ~SdlSession();
        bool ok = false;
    };

    explicit SdlPlatform(SdlPlatformOptions options);
    void pointerDown(double x, double y, InputSink& input);
    void pointerMove(double x, double y, InputSink& input);
    void pointerUp(double x, double y, InputSink& input);
    void windowEvent(const SDL_Event& event);

    SdlSession m_session; // first made, last gone: SDL itself
    DiagnosticSink m_diagnostics;
    std::unique_ptr<SdlWindow> m_window;
    SystemClock m_clock;
    SizedScreen m_screen;
    std::unique_ptr<SdlMusic> m_music;
    ActivityState m_activity;
    LocalFiles m_files;
    SdlAlerts m_alerts;
    SdlBrowser m_browser;
    FixedDeviceInfo m_device;
    FixedApplicationInfo m_application;
    UnsupportedSharingClient m_sharing;
    UnsupportedAnalytics m_analytics;

    bool m_quit = false;
    bool m_needsPresent = true;
    bool m_inputPressed = false; // the sink has a press it has not seen released
    bool m_alertPressed = false; // the alert took the press that is down
    std::int64_t m_finger = -1;  // the one touch that acts as the pointer
    bool m_fingerDown = false;
    bool m_handWanted = false;
    bool m_hiddenWanted = false;
};

} // namespace platform
