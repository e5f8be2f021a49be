#pragma once

#include "chapters/dressing/DressingEngine.h"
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
#include "support/FixtureModule.h"

#include <memory>
#include <string>

namespace dressing_fixture {

// A small module of our own around a dressing screen with every child the chapter reaches for.
// The bodice holder's garments show the cases the colour target cares about:
//   look 1: parts `c_a` (passes), `trim` (a part with looks, not colourable), `c_b` (passes) and
//           the plain shape `c_flat`;
//   look 2: one part `c` (passes);
//   look 3: one part `c` that fails the row test (every pixel of its row differs);
//   look 4: no colourable part, only `trim`;
//   look 5: `c_tiny`, under one unit wide, then `c` (passes);
//   looks 6 to 8: one part `c` (passes); look 9: nothing worn.
// Bottoms and sleeves all have one passing part `c`. Every part's first child is its cloth
// shape, which takes the colour. The picker's area `cp` shows its own colour (#336699) beyond the
// colour field, at twice its own size in the picker.
struct ArtOptions {
    bool homePanel = true;
    bool nextPlacedVisible = true;
    double cpScale = 2;
};
std::shared_ptr<const runtime::ArtLibrary> moduleArt(const ArtOptions& options);

inline constexpr runtime::ColorTint cpOwnColour{0x33, 0x66, 0x99};
inline constexpr double stripX = 575, stripY = 142, markerX = 568, markerY = 476, patternPanelX = 330;

using test_support::settingsFor; // games/<key>/module.json

// A headless device, a stage on a hand-driven clock, and the frame's and the dressing chapter's
// classes.
struct Harness {
    platform::HeadlessPlatform device;
    platform::BuildSettings build;
    frame::DataStore flags;
    std::shared_ptr<runtime::ClassRegistry> classes;
    runtime::Stage stage{60};
    std::shared_ptr<frame::GirlGameRoot> root;

    Harness();
    frame::ModuleServices services();

    // Opens the fixture module as `key` and shows it, standing at its chapter screen.
    void open(const std::string& key = "brasko", const ArtOptions& art = {});
    // Opens the build's own module file of `key`; false when the build made none.
    bool openGenerated(const std::string& key);

    frame::GirlGame& game() const;
    double displayRate() const; // the module's display steps per second
    int place() const;
    // The dressing screen, when it is the place shown.
    std::shared_ptr<chapters::DressingEngine> screen() const;
    // Door 1, its delay and the transition's cover: the dressing screen is shown.
    std::shared_ptr<chapters::DressingEngine> enterDressing();
    // Lets the covering transition reach "continue" and the change of place happen.
    void passTransition();

    // A press and a release at the centre of the object as the stage shows it.
    void tap(const runtime::DisplayObject& object);
    void tap(const std::shared_ptr<runtime::DisplayObject>& object) { tap(*object); }
    void tap(const std::string& slashPath);                  // a child of the dressing screen
    void tapGarment(const std::string& category, int garment); // a button of the strip
    void tapTab(int tab);
    // The pointer moved to a point of the picker's area, in the area's own units.
    void moveOverArea(runtime::Point local);
    void advance(double seconds) { stage.advance(seconds); }

    std::shared_ptr<runtime::DisplayObject> child(const std::string& slashPath) const; // of the screen
    std::shared_ptr<runtime::Clip> clip(const std::string& slashPath) const;
    int look(const std::string& slashPath) const; // -1 when there is no such layer
    // The colour tint on the cloth shape (first child) of a worn garment's part.
    std::optional<runtime::ColorTint> partColour(const std::string& holder, const std::string& part) const;
    std::shared_ptr<runtime::Clip> part(const std::string& holder, const std::string& part) const;
};

// The same look-ups in any figure.
std::shared_ptr<runtime::Clip> partIn(const runtime::Container& figure, const std::string& holder, const std::string& part);
std::optional<runtime::ColorTint> partColourIn(const runtime::Container& figure, const std::string& holder, const std::string& part);

} // namespace dressing_fixture
