#pragma once

#include "chapters/hair/HairEngine.h"
#include "module/ChapterScreen.h"
#include "module/DataStore.h"
#include "module/GirlGame.h"
#include "module/GirlGameRoot.h"
#include "module/ModuleSettings.h"
#include "platform/BuildSettings.h"
#include "platform/headless/HeadlessPlatform.h"
#include "runtime/ArtTypes.h"
#include "runtime/ClassRegistry.h"
#include "runtime/Stage.h"
#include "support/DiagnosticLog.h"
#include "support/FixtureModule.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace hair_test {

// A small module of our own around the hair chapter: the game with its places, the covering
// transition, a chapter screen, and a hair screen shaped as the chapter expects it, in either
// layout. Its figure is drawn so that every change shows: the hair parts are placed at style
// look 3 (the set-up must bring them to their start look), every style look brings a colour
// layer of its own placed at colour look `placedColour`, and a decoy clip "scatter" (its name
// holds "cat") is placed at look 2.
struct HairArt {
    bool grid = false;       // 6 x 5 style buttons, no colour panel
    bool homePanel = true;   // the yes/no home panel
    int placedColour = 6;    // the colour look each style's colour layer is drawn at
    int transitionSteps = 30;
    std::set<std::string> omit; // children of the hair screen (or of its style panel) left out
};
HairArt artFor(const frame::ModuleSettings& settings);
std::string hairModuleArtJson(const HairArt& art);

// The module's settings from the project's games/<key>/module.json.
using test_support::settingsFor;

// The frame's and the hair chapter's classes, as the program registers them.
std::shared_ptr<runtime::ClassRegistry> gameClasses();

// A headless device, a stage with a hand-driven clock, and one module open and shown on it.
class HairHarness {
public:
    explicit HairHarness(const std::string& key);
    HairHarness(const frame::ModuleSettings& settings, const HairArt& art);

    platform::HeadlessPlatform device;
    platform::BuildSettings build;
    frame::DataStore flags;
    std::shared_ptr<runtime::ClassRegistry> classes = gameClasses();
    runtime::Stage stage{60};
    std::shared_ptr<frame::GirlGameRoot> root;

    frame::GirlGame& game() const { return *root->game(); }
    // As the dressing chapter leaves the game: the outfit stored, door 2 open.
    void finishDressing();
    // Shows the hair place at once (as the chapter screen's door 2 does under its transition).
    std::shared_ptr<chapters::HairEngine> openHair();
    // The screen of the current place, when it is the hair chapter or the chapter screen.
    std::shared_ptr<chapters::HairEngine> hair() const;
    std::shared_ptr<frame::ChapterScreen> chapterScreen() const;
    // Seconds from a start of the covering transition to just past its "continue", which comes
    // 27 of the module's own display steps later.
    double untilCovered() const;

    // A press and a release at the centre of the object as the stage shows it.
    void tap(const runtime::DisplayObject& object);
    // The same on a child of the hair screen, by path ("buttons/b2_1", "colorPannel/c_3").
    void tap(const std::string& hairPath);
    // The look of a clip on the hair screen by path, -1 when there is none.
    int look(const std::string& hairPath) const;
    // Style look and colour look of hair part cat_<category> of the hair screen's figure.
    int styleOf(int category) const;
    int colourOf(int category) const;
    runtime::DisplayObjectPtr find(const std::string& hairPath) const;
    void advance(double seconds) { stage.advance(seconds); }
};

using DiagnosticLog = test_support::DiagnosticLog;

} // namespace hair_test
