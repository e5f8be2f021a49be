/*
 * Makes a small module out of JSON art and opens it on a headless device for the tests.
 * moduleArtJson() gathers shapes and symbols that refer to each other by name, moduleArt() loads
 * them, and Harness joins the result with a module's settings, services and registered classes.
 * Opening does not put the module on the stage: openShown() does, and callers of open() add it
 * themselves. The finders and StepCounter then read the running module from outside.
 */
#include "FrameFixture.h"

#include "module/FrameClasses.h"
#include "module/ModuleFile.h"
#include "module/ModuleKeys.h"
#include "module/ModuleOpener.h"
#include "support/ArtJson.h"
#include "support/FixtureModule.h"
#include "support/FrameArt.h"

#include <nlohmann/json.hpp>

using nlohmann::json;

namespace frame_fixture {

namespace {

using test_support::clip;
using test_support::container;
using test_support::onLooks;
using test_support::shapeRef;
using test_support::symbolRef;
using test_support::without;

// Gives the symbols from the innermost layers up to "Figure", which the chapter screen is built
// on. The numbers of looks matter, since the tests set and read looks by number.
json figureSymbols()
{
    json symbols;
    symbols["Shade"] = clip(7, json::array({shapeRef("dot")}));
    symbols["HairColour"] = clip(6, json::array({shapeRef("dot")}));
    // Every style look has a colour layer of its own, so a change of style gives a fresh one.
    json hair = json::array();
    for (int look = 1; look <= 7; ++look)
        hair.push_back(onLooks(symbolRef("HairColour", "colour"), look, look));
    symbols["HairPart"] = clip(7, hair);
    // Drawn on looks 1 to 6, so look 7 is an empty overlay.
    symbols["Overlay"] = clip(7, json::array({onLooks(shapeRef("dot"), 1, 6)}));
    // The garment's parts differ in case, prefix, kind and depth: C_up has a capital, c_flat is a
    // bare shape with no looks, and c_deep lies one level down, inside Trim.
    symbols["Part"] = clip(1, json::array({shapeRef("dot", "fill"), shapeRef("dot", "outline")}));
    symbols["Trim"] = container(json::array({symbolRef("Part", "c_deep")}));
    symbols["Garment"] = clip(1, json::array({symbolRef("Part", "c"), symbolRef("Part", "c_top"), symbolRef("Part", "cc_x"),
                                              symbolRef("Part", "C_up"), shapeRef("dot", "c_flat"), symbolRef("Trim", "trim")}));
    json holder = json::array();
    // Garments fill looks 1 to 8 of 9, which leaves look 9 empty. Each look holds an instance of
    // its own, so a change of look brings a different garment object.
    for (int look = 1; look <= 8; ++look)
        holder.push_back(onLooks(symbolRef("Garment", "garment"), look, look));
    symbols["Holder"] = clip(9, holder);
    symbols["Mask"] = clip(9, json::array({shapeRef("dot")}));
    json face = json::array();
    // Six layers, cat_2 to cat_7. The three names after them probe the edges of the name match.
    for (int k = 2; k <= 7; ++k)
        face.push_back(symbolRef("Shade", "cat_" + std::to_string(k)));
    face.push_back(symbolRef("Shade", "bobcat_x"));  // holds "cat": a make-up layer too
    face.push_back(symbolRef("Shade", "Catalogue")); // a capital C: not one
    face.push_back(shapeRef("dot", "cat_flat"));     // no looks: not one
    symbols["Face"] = container(face);
    json figure = json::array({symbolRef("Face", "faceMc")});
    for (const char* part : {"back", "mid", "front"})
        figure.push_back(symbolRef("HairPart", part));
    // Gives each slot a pair, such as bottom_holder and bottom_mask, both with nine looks, so one
    // look number fits both.
    for (const char* slot : {"bottom", "bodice", "sleeves"}) {
        figure.push_back(symbolRef("Holder", std::string(slot) + "_holder"));
        figure.push_back(symbolRef("Mask", std::string(slot) + "_mask"));
    }
    for (const char* overlay : {"overlay1", "overlay2", "overlay3"})
        figure.push_back(symbolRef("Overlay", overlay));
    symbols["Figure"] = container(figure);
    return symbols;
}

} // namespace

// Names in options.omit are taken out at three levels only: the chapter screen, the music button
// and the game. A name from inside the figure or a panel has no effect there.
std::string moduleArtJson(const ArtOptions& options)
{
    json shapes;
    shapes["dot"] = {{"items", json::array({{{"path", "M0 0 H40 V40 H0 Z"}, {"fill", {{"kind", "solid"}, {"color", "#ff99cc"}}}}})}};
    // Reaches one backdrop beyond the 800 by 600 backdrop on every side: x from -800 to 1600, y
    // from -600 to 1200.
    shapes["cover"] = {{"items", json::array({{{"path", "M-800 -600 H1600 V1200 H-800 Z"}, {"fill", {{"kind", "solid"}, {"color", "#cc6699"}}}}})}};
    shapes["backdrop"] = {{"items", json::array({{{"path", "M0 0 H800 V600 H0 Z"}, {"fill", {{"kind", "solid"}, {"color", "#ffeef5"}}}}})}};

    json symbols = figureSymbols();
    symbols["Btn"] = {{"kind", "button"}, {"instances", json::array({shapeRef("dot")})}};
    // One look each for open, locked and chosen.
    symbols["Door"] = clip(3, json::array({shapeRef("dot")}));
    // The button starts at x 50, clear of the background that ends at 40, so a tap at its centre
    // meets nothing but the button.
    symbols["Panel"] = container(json::array({shapeRef("dot", "bg"), symbolRef("Btn", "xb", 50, 0)}));

    symbols["ChapterScreen"] =
        container(without(test_support::chapterScreenParts("Figure", options.lockedDoorPanel), options.omit), "ChapterScreen");

    symbols["Transition"] = test_support::transition(shapeRef("cover"), options.transitionSteps);
    json sound = test_support::soundButton();
    sound["instances"] = without(sound["instances"], options.omit);
    symbols["SoundButton"] = sound;
    // One plain symbol serves the dressing, hair and make-up places; the tests tell them apart by
    // instance name.
    symbols["Place"] = container(json::array({shapeRef("backdrop", "bg")}));

    json game = test_support::gamePlaces(symbolRef("Place", "dressingScreen"), symbolRef("Place", "hairScreen"), symbolRef("Place", "makeup"));
    json save = shapeRef("dot", "saveTemplate", 600, 500);
    // With both flags off the template takes no taps meant for what lies beneath it.
    save["mouseEnabled"] = false;
    save["mouseChildren"] = false;
    game.push_back(save);
    int place = 0;
    // Sets the links side by side, 60 apart, in the order of the settings: x 200, 260, 320 and so
    // on.
    for (frame::LinkKind kind : options.links) {
        const std::string cls = frame::linkKindClassName(kind);
        symbols[cls] = container(json::array({shapeRef("dot", "logo")}), cls);
        game.push_back(symbolRef(cls, std::string("link_") + frame::linkKindWord(kind), 200 + 60.0 * place++, 520));
    }
    game.push_back(symbolRef("SoundButton", "soundButton", 700, 540));
    game.push_back(symbolRef("Transition", "transition"));
    symbols["GirlGame"] = test_support::girlGame(without(game, options.omit));
    symbols["GirlGameRoot"] = test_support::girlGameRoot();

    return test_support::artDocument(shapes, symbols);
}

std::shared_ptr<const runtime::ArtLibrary> moduleArt(const ArtOptions& options)
{
    return test_support::loadFixtureArt(moduleArtJson(options), "fixture.json");
}

// Takes over only what differs between modules; the transition keeps its 30 steps and nothing is
// omitted until a test changes that.
ArtOptions artFor(const frame::ModuleSettings& settings)
{
    ArtOptions options;
    options.lockedDoorPanel = settings.chapterScreen.lockedDoorPanel;
    options.links = settings.links;
    return options;
}

platform::BuildSettings testBuildSettings()
{
    platform::BuildSettings b;
    b.applicationAddress = "https://games.example.test/girls/main.app";
    b.publisherSite = "https://publisher.test";
    b.familyTag = "dolls";
    b.socialPage = "https://social.test/publisher";
    b.secondHomeLink = {"7100", "7100_second"};
    // The index starts at 0, so the first module gets term "1001" and the tenth "1010", each
    // followed by its key in the campaign.
    for (std::size_t i = 0; i < frame::moduleKeys.size(); ++i) {
        const std::string key(frame::moduleKeys[i]);
        const std::string term = std::to_string(1001 + i);
        b.moduleLinks[key] = {term, term + "_" + key};
    }
    return b;
}

Harness::Harness(double stageRate) : classes(std::make_shared<runtime::ClassRegistry>()), stage(stageRate)
{
    // Has to come before a module is opened, because the art names its classes and the registry is
    // handed to the opener.
    frame::registerClasses(*classes);
    device.application.setOwnAddress(build.applicationAddress);
}

frame::ModuleServices Harness::services()
{
    return {device.music, device.activity, device.browser, device.application, build, flags};
}

std::shared_ptr<frame::GirlGameRoot> Harness::open(const frame::ModuleSettings& settings)
{
    return open(settings, artFor(settings));
}

// Returns the module off the stage. Until it is added to the stage it gets no display steps and no
// taps.
std::shared_ptr<frame::GirlGameRoot> Harness::open(const frame::ModuleSettings& settings, const ArtOptions& art)
{
    return frame::openModule(test_support::fixtureModuleFile(settings, moduleArt(art)), services(), classes);
}

std::shared_ptr<frame::GirlGameRoot> Harness::openShown(const std::string& key)
{
    std::shared_ptr<frame::GirlGameRoot> root = open(settingsFor(key));
    stage.root()->addChild(root);
    return root;
}

void Harness::tap(const runtime::DisplayObject& object) { test_support::tapCentre(stage, object); }

std::shared_ptr<frame::GirlGame> gameOf(const frame::GirlGameRoot& root) { return root.game(); }

// Takes the first container among the game's children that is not one of the fixed ones:
// transition, music button, save template or a link. A new fixed container in the art must be
// added to this list, or it could be returned as the screen. Null without a game or a screen.
std::shared_ptr<runtime::Container> screenOf(const frame::GirlGameRoot& root)
{
    std::shared_ptr<frame::GirlGame> game = root.game();
    if (!game)
        return nullptr;
    for (const runtime::DisplayObjectPtr& child : game->children()) {
        auto screen = std::dynamic_pointer_cast<runtime::Container>(child);
        if (!screen || child->name() == "transition" || child->name() == "soundButton" || child->name() == "saveTemplate" ||
            child->name().rfind("link_", 0) == 0)
            continue;
        return screen;
    }
    return nullptr;
}

std::shared_ptr<runtime::DisplayObject> find(const runtime::Container& from, const std::string& slashPath)
{
    return from.find(slashPath);
}

int lookOf(const runtime::Container& from, const std::string& slashPath)
{
    // Looks count from 1, so -1 marks a path that leads nowhere or to an object without looks.
    auto clip = std::dynamic_pointer_cast<runtime::Clip>(from.find(slashPath));
    return clip ? clip->currentLook() : -1;
}

StepCounter::StepCounter(frame::GirlGameRoot& root)
{
    // The listener shares the count and is not removed here, so it stays valid after the counter
    // is gone. The count's address gives every living counter a key of its own.
    std::shared_ptr<int> count = m_count;
    root.addListener(runtime::events::Step, runtime::HandlerKey{count.get(), "count"}, [count](runtime::Event&) { ++*count; });
}

} // namespace frame_fixture
