#pragma once

#include "module/ModuleSettings.h"

#include <map>
#include <optional>
#include <string>

namespace platform {
struct BuildSettings;
struct LinkTracking;
} // namespace platform

namespace frame {

// Where a publisher link button leads and how it shows itself.
struct LinkTarget {
    std::string page;                 // the page's address, without a query
    bool tracked = false;             // the tracking query is appended
    std::string term, campaign;       // the tracking values, for a tracked link
    bool handCursor = false;
};

// What the module frame does differently from module to module, worked out once from the
// module's settings and the build's settings. The frame's classes read this and nothing else
// that depends on the module, so no code needs to know which module it runs in.
struct FrameBehaviour {
    double displayRate = 24;      // display steps per second of the module
    bool lockedDoorPanel = true;  // a tap on a locked door fades the locked-door panel in
    std::map<LinkKind, LinkTarget> links; // every kind, whether or not this module's art carries it
    std::string musicName;        // the module's music, for the music player
    // The make-up chapter's and its end screen's choices, as the settings give them; the chapter
    // works out what each means.
    ModuleSettings::MakeUp makeUp;
    ModuleSettings::EndPicture endPicture;

    struct Hair {
        bool styleGrid = false;    // thirty style buttons whose column gives the colour, no colour panel
        bool homeAsksFirst = true; // home shows the yes/no panel; otherwise "chapter" at once
    } hair;

    struct Dressing {
        bool homeAsksFirst = true;     // home shows the yes/no panel; otherwise "chapter" at once
        bool pickerCloseHides = false; // closing the colour picker slides it away
    } dressing;

    const LinkTarget& link(LinkKind kind) const;
};

// The same in every module: whether a kind of link button shows the hand cursor, and whether it
// carries the tracking query.
bool linkShowsHandCursor(LinkKind kind);
bool linkIsTracked(LinkKind kind);

FrameBehaviour frameBehaviour(const ModuleSettings& settings, const platform::BuildSettings& build);

} // namespace frame
