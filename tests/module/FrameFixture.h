#pragma once

#include "module/DataStore.h"
#include "module/GirlGame.h"
#include "module/GirlGameRoot.h"
#include "module/ModuleServices.h"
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

namespace frame_fixture {

// A small module art of our own, shaped as the frame expects it: the root, the game with its
// five places, the transition, the music button, link buttons, and a chapter screen whose figure
// holds every layer the saved-look routines set.
struct ArtOptions {
    bool lockedDoorPanel = true;
    std::vector<frame::LinkKind> links;
    int transitionSteps = 30;
    // Names of children the art leaves out, on the game, the chapter screen or the music button.
    std::set<std::string> omit;
};
std::string moduleArtJson(const ArtOptions& options);
std::shared_ptr<const runtime::ArtLibrary> moduleArt(const ArtOptions& options);
ArtOptions artFor(const frame::ModuleSettings& settings);

// The module's settings from the project's games/<key>/module.json.
using test_support::settingsFor;
// Build settings with values of the tests' own: term "10NN" and campaign "10NN_<key>" for the
// module at line-up place NN.
platform::BuildSettings testBuildSettings();

// A headless device, a stage with a hand-driven clock, and the frame's classes.
struct Harness {
    platform::HeadlessPlatform device;
    platform::BuildSettings build = testBuildSettings();
    frame::DataStore flags;
    std::shared_ptr<runtime::ClassRegistry> classes;
    runtime::Stage stage;

    explicit Harness(double stageRate = 60);
    frame::ModuleServices services();

    std::shared_ptr<frame::GirlGameRoot> open(const frame::ModuleSettings& settings);
    std::shared_ptr<frame::GirlGameRoot> open(const frame::ModuleSettings& settings, const ArtOptions& art);
    std::shared_ptr<frame::GirlGameRoot> openShown(const std::string& key);

    // A press and a release at the centre of the object as the stage shows it.
    void tap(const runtime::DisplayObject& object);
    void tap(const std::shared_ptr<runtime::DisplayObject>& object) { tap(*object); }
};

// Finders for what the player sees.
std::shared_ptr<frame::GirlGame> gameOf(const frame::GirlGameRoot& root);
std::shared_ptr<runtime::Container> screenOf(const frame::GirlGameRoot& root); // the current place's screen
std::shared_ptr<runtime::DisplayObject> find(const runtime::Container& from, const std::string& slashPath);
int lookOf(const runtime::Container& from, const std::string& slashPath);

// Counts the display steps of a module (its own rate), for timing in steps.
class StepCounter {
public:
    explicit StepCounter(frame::GirlGameRoot& root);
    int count() const { return *m_count; }

private:
    std::shared_ptr<int> m_count = std::make_shared<int>(0);
};

using DiagnosticLog = test_support::DiagnosticLog;

} // namespace frame_fixture
