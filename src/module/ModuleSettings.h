#pragma once

#include "module/SettingsError.h"

#include <string>
#include <vector>

namespace frame {

// Where a module differs from the others: its numbers and variant choices, read from the
// module.json each module file carries.

enum class HomeButtonAction { Direct, Panel }; // straight to "chapter", or through the yes/no panel
enum class HairLayout { Grid, ColorPanel };     // 30 style buttons with colours in columns, or 6 and a colour panel
enum class PickerClose { Stays, Hides };        // what closing the colour picker does
enum class HomeButton2 { Absent, Unwired, Wired };
enum class EndScreenHome { Untouched, Shown, Hidden }; // the make-up home button on the end screen
enum class ReplayAction { RestartOnly, ClearThenRestart };

// The publisher link buttons a module's art may carry, each a class of its own in the art.
enum class LinkKind { TrackedFamily, TrackedHome, SecondTrackedHome, PlainFamily, PlainHome, Social };
const char* linkKindWord(LinkKind kind);      // as module.json writes it
const char* linkKindClassName(LinkKind kind); // the class its art symbol is bound to
inline constexpr LinkKind allLinkKinds[] = {LinkKind::TrackedFamily, LinkKind::TrackedHome,
                                            LinkKind::SecondTrackedHome, LinkKind::PlainFamily,
                                            LinkKind::PlainHome, LinkKind::Social};

struct ModuleSettings {
    std::string key;
    int displayRate = 24;   // display updates per second
    std::string music;      // name of the music entry in the module file

    struct ChapterScreen {
        bool lockedDoorPanel = true;
    } chapterScreen;

    struct Dressing {
        HomeButtonAction home = HomeButtonAction::Panel;
        PickerClose pickerClose = PickerClose::Stays;
    } dressing;

    struct Hair {
        HairLayout layout = HairLayout::ColorPanel;
        HomeButtonAction home = HomeButtonAction::Panel;
    } hair;

    struct MakeUp {
        HomeButtonAction home = HomeButtonAction::Panel;
        double zoomY = -80;
        bool end3 = true;
        HomeButton2 homeButton2 = HomeButton2::Wired;
        EndScreenHome homeOnEndScreen = EndScreenHome::Hidden;
        ReplayAction replay = ReplayAction::ClearThenRestart;
    } makeUp;

    struct EndPicture {
        double scaleFactor = 2;
        double offsetX = -290, offsetY = -40; // where the picture stands in toDraw
        double poseX = 330;                   // the figure's x in the end pose
    } endPicture;

    std::vector<LinkKind> links;

    bool carries(LinkKind kind) const;
    // The hair colours the style buttons reach: four grid columns, or the panel's six buttons.
    int hairColorCount() const { return hair.layout == HairLayout::Grid ? 4 : 6; }
    int hairStyleColumns() const { return hair.layout == HairLayout::Grid ? 5 : 1; }
};

// Reads and checks a module.json text. fileName is only for messages. A missing or wrong field,
// an unknown field, or a key that is not one of the twelve (or not expectedKey, when given) is an
// error naming the file and the field.
SettingsResult<ModuleSettings> loadModuleSettings(const std::string& text, const std::string& fileName,
                                                  const std::string& expectedKey = "");

} // namespace frame
