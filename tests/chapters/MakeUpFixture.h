#pragma once

#include "chapters/makeup/MakeUp.h"
#include "module/DataStore.h"
#include "module/GirlGame.h"
#include "module/GirlGameRoot.h"
#include "module/ModuleEvents.h"
#include "module/ModuleServices.h"
#include "module/ModuleSettings.h"
#include "platform/BuildSettings.h"
#include "platform/headless/HeadlessPlatform.h"
#include "runtime/ArtTypes.h"
#include "runtime/ClassRegistry.h"
#include "runtime/Clip.h"
#include "runtime/Stage.h"
#include "support/DiagnosticLog.h"
#include "support/FixtureModule.h"

#include <memory>
#include <string>
#include <vector>

namespace makeup_fixture {

// A small module of our own around a make-up chapter shaped as the chapter expects it, laid out
// on an 800 by 600 screen so that every control can be tapped at its centre once the zoom ends:
// the figure's own bounds run from its origin 300 units across and 600 down, its face and tap
// zone near own (325, 115) (on the screen at about (390, 288) after the zoom).
//
// In the figure's own units, for the pictures: a pink body from (0, 0) to (300, 600); the tap
// zone, pure green, from (300, 90) to (350, 140); shade j of make-up layer cat_k a square of its
// own colour at (20 + 40 (k - 2), 20), 30 units wide; a blue square left of the origin, from
// (-60, 0) to (-20, 40). Make-up layers start at opacity 0 (cat_2), 0.5 (cat_3), 1 (the others).
struct ArtOptions {
    bool homePanel = true;
    bool end3 = true;
    bool homeButton2 = true;
    bool lockedDoorPanel = true;
    // How the art places the home button and the back-to-chapters button: the code shows and
    // hides them in most modules, so placing them visible shows what it leaves alone.
    bool homeButtonPlacedVisible = true;
    bool homeButton2PlacedVisible = true;
    // The figure's own width: a figure too large for any picture shows a failed end picture.
    double figureWidth = 300;
};
ArtOptions artFor(const frame::ModuleSettings& settings);
std::shared_ptr<const runtime::ArtLibrary> moduleArt(const ArtOptions& options);

// Colour of shade j on the fixture's layer cat_k, as 0xRRGGBB.
std::uint32_t shadeColour(int k, int j);

using test_support::settingsFor; // the project's games/<key>/module.json

// A headless device, a stage with a hand-driven clock, and the frame's and make-up's classes.
struct Harness {
    platform::HeadlessPlatform device;
    platform::BuildSettings build;
    frame::DataStore flags;
    std::shared_ptr<runtime::ClassRegistry> classes;
    runtime::Stage stage{60};
    std::shared_ptr<frame::GirlGameRoot> root;

    Harness();
    frame::ModuleServices services();

    // Opens the module on the stage, at its chapter screen.
    void open(const frame::ModuleSettings& settings);
    void open(const std::string& key) { open(settingsFor(key)); }
    void open(const frame::ModuleSettings& settings, std::shared_ptr<const runtime::ArtLibrary> art);

    frame::GirlGame& game() const;
    // The saved look the two earlier chapters leave: an outfit and three hair parts.
    void storeOutfitAndHair();
    // Door 3 is open and the make-up place is shown, as the chapter screen's door leads there.
    std::shared_ptr<chapters::MakeUp> enterMakeUp();
    std::shared_ptr<chapters::MakeUp> makeUp() const; // the shown make-up chapter, or null

    // A press and a release at the centre of the object as the stage shows it.
    void tap(const runtime::DisplayObject& object);
    void tap(const std::string& slashPath); // below the game, e.g. "makeup/but_3"
    void moveTo(runtime::Point p) { stage.pointerMove(p); }
    runtime::Point centreOf(const std::string& slashPath) const;
    std::shared_ptr<runtime::DisplayObject> at(const std::string& slashPath) const; // below the game
    int lookOf(const std::string& slashPath) const;
    bool shows(const std::string& slashPath) const; // present and visible
    void wait(double seconds) { stage.advance(seconds); }
    int raised(const std::string& event) const;
    // The shown chapter screen, whatever the art names it, and its children.
    std::shared_ptr<runtime::Container> chapterScreen() const;
    int chapterLookOf(const std::string& slashPath) const;
    bool chapterShows(const std::string& slashPath) const;

private:
    std::shared_ptr<std::vector<std::string>> m_events = std::make_shared<std::vector<std::string>>();
};

using DiagnosticLog = test_support::DiagnosticLog;

} // namespace makeup_fixture
