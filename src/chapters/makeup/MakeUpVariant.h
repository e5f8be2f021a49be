#pragma once

#include "module/ModuleSettings.h"

#include <string>
#include <vector>

namespace runtime {
class DisplayObject;
}

namespace chapters {

// What the make-up chapter and its end screen do in one module, worked out from the module's
// settings: the screen asks this and never which module it runs in.
struct MakeUpVariant {
    frame::ModuleSettings::MakeUp settings;
    frame::ModuleSettings::EndPicture endPicture;

    // The home button asks first on the yes/no panel, or leads straight to the chapter screen.
    bool hasHomePanel() const { return settings.home == frame::HomeButtonAction::Panel; }
    bool homeLeadsStraightBack() const { return settings.home == frame::HomeButtonAction::Direct; }
    // The views switch the home button (shown while editing); one module leaves it as placed.
    bool switchesHomeButton() const { return settings.homeOnEndScreen != frame::EndScreenHome::Untouched; }
    bool hidesHomeButtonOnEnd() const { return settings.homeOnEndScreen == frame::EndScreenHome::Hidden; }
    bool wiresHomeButton2() const { return settings.homeButton2 == frame::HomeButton2::Wired; }
    bool clearsBeforeReplay() const { return settings.replay == frame::ReplayAction::ClearThenRestart; }
    double zoomY() const { return settings.zoomY; }

    // The children the two views show on the end screen and hide while editing, in the order
    // they are switched.
    std::vector<std::string> endScreenChildren() const;
};

// The variant of the module `screen` belongs to; outside a module, the most common one.
MakeUpVariant makeUpVariantOf(runtime::DisplayObject& screen);

} // namespace chapters
