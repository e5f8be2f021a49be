/*
 * Holds the art validator to the exact text of its reports, using small JSON art that passes and
 * edits that break it. A test parses a fixture or writes its own art, edits the JSON, turns it
 * into a library through the real loader and validates that; later edits to the JSON do not reach
 * a library already built. The fault tables need the unedited fixtures to be valid, which the
 * first test shows, since otherwise a failure could come from elsewhere. Module rules also depend
 * on the settings read from each module's module.json, so a change there can change what is
 * expected here.
 */
#include "module/ArtValidator.h"
#include "module/ModuleSettings.h"
#include "module/TestFiles.h"
#include "runtime/ArtLoader.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>

using namespace frame;
using module_tests::readText;
using module_tests::sourcePath;
using nlohmann::json;

namespace {

// A settings file that fails to load records a failure and yields default settings, so the test
// runs on and later failures may only echo this one.
ModuleSettings settingsOf(const std::string& key)
{
    auto loaded = loadModuleSettings(readText(sourcePath("games/" + key + "/module.json")), key, key);
    EXPECT_TRUE(loaded) << loaded.error->toString();
    return loaded ? *loaded.value : ModuleSettings{};
}

// Parsed anew on each call, so a test may edit the result freely. Text that is not JSON makes the
// parser throw, which fails the test.
json fixture(const std::string& name)
{
    return json::parse(readText(sourcePath("tests/module/fixtures/" + name)));
}

// Goes through JSON text and the real loader, so edited art must still satisfy the loader before
// the validator sees it. The name given here becomes the prefix of the failure lines, as in
// "brasko: GirlGameRoot/...".
std::shared_ptr<const runtime::ArtLibrary> library(const json& art, const std::string& name)
{
    auto loaded = runtime::loadArtJson(art.dump(), name);
    EXPECT_TRUE(loaded) << (loaded.error ? loaded.error->toString() : "");
    return loaded.value;
}

} // namespace

TEST(ArtValidator, MinimalFixturesPass)
{
    auto module = library(fixture("minimal-module.json"), "brasko");
    ASSERT_TRUE(module);
    auto report = validateModuleArt(*module, settingsOf("brasko"));
    EXPECT_TRUE(report.ok()) << report.toString();
    auto host = library(fixture("minimal-host.json"), "host");
    ASSERT_TRUE(host);
    auto hostReport = validateHostArt(*host);
    EXPECT_TRUE(hostReport.ok()) << hostReport.toString();
}

namespace {

// Returns a reference into the art, so assignments change it in place. A name not there yet gets a
// new null entry, which lets a test add a symbol by assigning to it.
json& symbolOf(json& art, const std::string& name) { return art["symbols"][name]; }

// Finds the first instance of that name and returns a reference into the symbol's list. Use it at
// once: adding to or erasing from the list can leave the reference dangling. Unnamed instances
// count as having an empty name.
json& instanceOf(json& art, const std::string& symbol, const std::string& name)
{
    for (json& instance : art["symbols"][symbol]["instances"])
        if (instance.value("name", "") == name)
            return instance;
    // The function must return a reference even when nothing matches, so it needs an object that
    // outlives the call. Edits to it leave the art unchanged, and the failure recorded next tells
    // why the expected fault did not appear.
    static json none;
    ADD_FAILURE() << "the fixture has no " << symbol << "/" << name;
    return none;
}

void eraseInstance(json& art, const std::string& symbol, const std::string& name)
{
    json& list = art["symbols"][symbol]["instances"];
    for (auto it = list.begin(); it != list.end(); ++it)
        if (it->value("name", "") == name) {
            // Erasing invalidates the iterator, so the loop must be left here. Only the first
            // instance of the name goes.
            list.erase(it);
            return;
        }
    ADD_FAILURE() << "the fixture has no " << symbol << "/" << name;
}

// One row of a fault table: a single defect made in good art, and a line the report must then
// contain.
struct Fault {
    const char* what;
    // Edits the private copy that expectFault makes, so it may alter the art freely without
    // touching the next row.
    std::function<void(json&)> change;
    const char* failure; // the whole failure line, less the library name
};

// Breaks a copy of the good art, validates it and looks for the expected line among the failures.
// Other failures are allowed, because one edit can have several effects: the doors share the Door
// symbol, so giving it two looks breaks more than the one door named in the row. The line itself
// must match in full, with the library name put in front.
void expectFault(const Fault& fault, const json& good, const std::string& key,
                 const std::function<ArtValidationReport(const runtime::ArtLibrary&)>& validate)
{
    SCOPED_TRACE(fault.what);
    json art = good;
    fault.change(art);
    auto lib = library(art, key);
    // A fatal assertion returns from this helper only, so the caller's loop still goes on to the
    // remaining faults.
    ASSERT_TRUE(lib);
    ArtValidationReport report = validate(*lib);
    bool found = false;
    for (const ArtFailure& f : report.failures)
        found = found || f.toString() == key + ": " + fault.failure;
    EXPECT_TRUE(found) << "expected: " << key << ": " << fault.failure << "\ngot:\n" << report.toString();
}

} // namespace

// Paths run from the root symbol down by instance name. A child found by its class is written
// <Class>, an unnamed one as # and its index from 0, and @n names the look being examined. So
// GirlGameRoot/game/<ChapterScreen>@2/door_2 is the door inside the ChapterScreen child on look 2
// of the game. Each row edits a symbol or an instance: a symbol edit reaches all its placements,
// an instance edit one.
TEST(ArtValidator, ModuleFaultsNameThePathWhatIsNeededAndWhatIsThere)
{
    const Fault faults[] = {
        {"missing door", [](json& a) { eraseInstance(a, "ChapterScreen", "door_2"); },
         "GirlGameRoot/game/<ChapterScreen>@2/door_2: expected a child named \"door_2\", found none"},
        {"door with two looks", [](json& a) { symbolOf(a, "Door")["lookCount"] = 2; },
         "GirlGameRoot/game/<ChapterScreen>@2/door_1: expected exactly 3 looks, found a clip with 2 looks"},
        {"door as a button", [](json& a) { symbolOf(a, "Door")["kind"] = "button"; },
         "GirlGameRoot/game/<ChapterScreen>@2/door_3: expected a clip with 3 looks, found a button"},
        {"door deaf to taps", [](json& a) { instanceOf(a, "ChapterScreen", "door_1")["mouseEnabled"] = false; },
         "GirlGameRoot/game/<ChapterScreen>@2/door_1: expected taking taps, found set to take no pointer input"},
        {"two doors of one name", [](json& a) { instanceOf(a, "ChapterScreen", "door_3")["name"] = "door_1"; },
         "GirlGameRoot/game/<ChapterScreen>@2/door_1: expected one child named \"door_1\" on look 1, found 2"},
        {"short transition", [](json& a) { symbolOf(a, "Transition")["lookCount"] = 20; },
         "GirlGameRoot/game/transition: expected at least 29 looks, found a clip with 20 looks"},
        {"transition showing at rest", [](json& a) { symbolOf(a, "Transition")["instances"][0].erase("firstLook"); },
         "GirlGameRoot/game/transition/#0: expected nothing on look 1, found a shape"},
        {"transition too small", [](json& a) { symbolOf(a, "Transition")["instances"][0]["ref"] = "box"; },
         "GirlGameRoot/game/transition@29: expected drawing over at least (-800, -600)-(1600, 1200), found "
         "(0, 0)-(40, 40)"},
        {"transition behind the screens", [](json& a) {
             // List order is depth order, back to front, and the transition is last in the
             // fixture. It is copied before the erase, which destroys the original. Put at the
             // front it becomes child 0 and moves the chapter screen from index 1 to 2, the two
             // numbers in the expected line.
             json& list = symbolOf(a, "GirlGame")["instances"];
             json transition = list.back();
             list.erase(list.end() - 1);
             list.insert(list.begin(), transition);
         }, "GirlGameRoot/game/transition: expected in front of the ChapterScreen screen, found behind it (child 0, "
            "the screen child 2)"},
        {"transition not on every place", [](json& a) { instanceOf(a, "GirlGame", "transition")["lastLook"] = 4; },
         "GirlGameRoot/game/transition: expected living on looks 1 to 5 of its parent, found looks 1 to 4"},
        {"transition unbound", [](json& a) { symbolOf(a, "Transition").erase("className"); },
         "GirlGameRoot/game/transition: expected a symbol bound to class trans, found no class"},
        {"chapter place moved", [](json& a) { symbolOf(a, "GirlGame")["places"]["chapter"] = 3; },
         "GirlGameRoot/game: expected place \"chapter\" on look 2, found look 3"},
        {"second root child", [](json& a) { symbolOf(a, "GirlGameRoot")["instances"].push_back({{"ref", "box"}}); },
         "GirlGameRoot: expected exactly 1 child, found 2"},
        {"save area takes taps", [](json& a) { instanceOf(a, "GirlGame", "saveTemplate").erase("mouseChildren"); },
         "GirlGameRoot/game/saveTemplate: expected taking no pointer input, nor its children, found its children "
         "take pointer input"},
        {"music icon as clip", [](json& a) { instanceOf(a, "SoundButton", "playit")["ref"] = "Door"; },
         "GirlGameRoot/game/soundButton/playit: expected a button, found a clip with 3 looks"},
        {"title picture on the wrong place", [](json& a) { instanceOf(a, "GirlGame", "TitleScreenMc")["firstLook"] = 2;
                                                             // Both ends of the range move, so the picture lives
                                                             // on look 2 alone and look 1 has no child of that
                                                             // name.
                                                             instanceOf(a, "GirlGame", "TitleScreenMc")["lastLook"] = 2; },
         "GirlGameRoot/game/TitleScreenMc@1: expected a child named \"TitleScreenMc\" on look 1 of GirlGameRoot/game, "
         "found none"},
        {"screen kept across places", [](json& a) { symbolOf(a, "GirlGame")["instances"][1]["lastLook"] = 3; },
         "GirlGameRoot/game/<ChapterScreen>@2: expected living on looks 2 to 2 of its parent, found looks 2 to 3"},
        {"no screen", [](json& a) { symbolOf(a, "GirlGame")["instances"].erase(1); },
         "GirlGameRoot/game/<ChapterScreen>@2: expected a child bound to class ChapterScreen on look 2 of "
         "GirlGameRoot/game, found none"},
        {"initial body hidden", [](json& a) { instanceOf(a, "ChapterScreen", "initialBody")["visible"] = false; },
         "GirlGameRoot/game/<ChapterScreen>@2/initialBody: expected placed visible, found hidden"},
        {"locked-door panel without close", [](json& a) { eraseInstance(a, "Panel", "xb"); },
         "GirlGameRoot/game/<ChapterScreen>@2/doorPannel/xb: expected a child named \"xb\", found none"},
        {"face with a stray cat", [](json& a) { instanceOf(a, "Face", "skin")["name"] = "delicate"; },
         "GirlGameRoot/game/<ChapterScreen>@2/bodyMc/faceMc/delicate: expected no \"cat\" in names here but cat_2, "
         "cat_3, cat_4, cat_5, cat_6, cat_7, found \"delicate\""},
        {"make-up layer short of a look", [](json& a) { symbolOf(a, "MakeUpLayer")["lookCount"] = 6;
                                                        // The placed looks are dropped as well, so that no
                                                        // instance in the face asks for a seventh look from
                                                        // a layer cut to six.
                                                        for (json& i : symbolOf(a, "Face")["instances"]) i.erase("look"); },
         "GirlGameRoot/game/<ChapterScreen>@2/bodyMc/faceMc/cat_4: expected exactly 7 looks, found a clip with 6 looks"},
        {"hair colour layer not first", [](json& a) {
             // The colour clip has to be the back-most child. Swapping the first two entries puts
             // the outline shape there, so the failure names the outline although the colour clip
             // is still present.
             json& list = symbolOf(a, "HairPart")["instances"];
             std::swap(list[0], list[1]);
         }, "GirlGameRoot/game/<ChapterScreen>@2/bodyMc/front@1: expected a first child that is a clip with at least "
            "6 looks, found a shape (\"outline\")"},
        {"hair colour layer missing on a style", [](json& a) { symbolOf(a, "HairPart")["instances"][0]["lastLook"] = 6; },
         "GirlGameRoot/game/<ChapterScreen>@2/bodyMc/mid@7: expected a first child that is a clip with at least 6 "
         "looks, found a shape (\"outline\")"},
        {"hair colours short", [](json& a) { symbolOf(a, "HairColour")["lookCount"] = 4; },
         "GirlGameRoot/game/<ChapterScreen>@2/bodyMc/back@1: expected a first child that is a clip with at least 6 "
         "looks, found a clip with 4 looks (\"colour\")"},
        {"hair placed styled", [](json& a) { instanceOf(a, "Figure", "front")["look"] = 3; },
         "GirlGameRoot/game/<ChapterScreen>@2/bodyMc/front: expected placed at look 1, found look 3"},
        {"holder short of a look", [](json& a) { symbolOf(a, "Holder")["lookCount"] = 8; },
         "GirlGameRoot/game/<ChapterScreen>@2/bodyMc/bodice_mask: expected exactly 9 looks, found a clip with 8 looks"},
        {"overlay missing", [](json& a) { eraseInstance(a, "Figure", "overlay2"); },
         "GirlGameRoot/game/<ChapterScreen>@2/bodyMc/overlay2: expected a child named \"overlay2\", found none"},
        {"tracked home link missing", [](json& a) { symbolOf(a, "HomeLink")["className"] = "SocialLink"; },
         "GirlGameRoot (anywhere): expected a link button bound to class TrackedHomeLink, found none"},
        {"chapter screen as a clip", [](json& a) { symbolOf(a, "ChapterScreen")["kind"] = "clip"; },
         "GirlGameRoot/game/<ChapterScreen>@2: expected a container, found a clip with 1 look"},
        {"link button as a clip", [](json& a) { symbolOf(a, "HomeLink")["kind"] = "clip"; },
         "HomeLink: expected a container bound to class TrackedHomeLink, found a clip"},
        {"link the module does not carry", [](json& a) { symbolOf(a, "HomeLink")["className"] = "SocialLink"; },
         "GirlGameRoot (anywhere): expected no link button bound to class SocialLink, found 1"},
    };
    // Parsed once for the whole table; every row works on its own copy.
    const json good = fixture("minimal-module.json");
    const ModuleSettings brasko = settingsOf("brasko");
    for (const Fault& fault : faults)
        expectFault(fault, good, "brasko", [&](const runtime::ArtLibrary& lib) { return validateModuleArt(lib, brasko); });
}

TEST(ArtValidator, ModuleVariantsDecideWhatMustBeThereAndWhatMustNot)
{
    json art = fixture("minimal-module.json");
    // zorath has no locked-door panel and four hair colours; imbrel carries only plain links.
    auto withPanel = library(art, "zorath");
    // The panel is the sole failure. The fixture has at least the six hair colours that brasko
    // needs, and more looks than zorath's four are no fault, since the rule sets a minimum.
    auto report = validateModuleArt(*withPanel, settingsOf("zorath"));
    ASSERT_EQ(report.failures.size(), 1u) << report.toString();
    EXPECT_EQ(report.failures[0].toString(),
              "zorath: GirlGameRoot/game/<ChapterScreen>@2/doorPannel: expected no such child here, found a clip with 1 look");

    eraseInstance(art, "ChapterScreen", "doorPannel");
    // With the panel gone and four colours left, the art fits zorath and fails brasko on both
    // counts. The same art thus passes or fails by the settings alone.
    symbolOf(art, "HairColour")["lookCount"] = 4;
    EXPECT_TRUE(validateModuleArt(*library(art, "zorath"), settingsOf("zorath")).ok());
    EXPECT_FALSE(validateModuleArt(*library(art, "brasko"), settingsOf("brasko")).ok());

    symbolOf(art, "HomeLink")["className"] = "PlainHomeLink";
    // The edits above still stand, so imbrel is also being checked without a panel and with four
    // hair colours. The instance may name FamilyLink before that symbol is filled in, because
    // nothing is loaded until library() runs.
    symbolOf(art, "GirlGame")["instances"].push_back({{"kind", "symbol"}, {"ref", "FamilyLink"}});
    symbolOf(art, "FamilyLink") = {{"className", "PlainFamilyLink"}, {"instances", json::array()}};
    auto imbrel = validateModuleArt(*library(art, "imbrel"), settingsOf("imbrel"));
    EXPECT_TRUE(imbrel.ok()) << imbrel.toString();
}

// The same kind of table for the host's art, whose checks take no module settings. Its paths start
// from several symbols, such as LineUpScreen, Game and FacebookPanel, not from one root.
TEST(ArtValidator, HostFaultsNameThePathWhatIsNeededAndWhatIsThere)
{
    const Fault faults[] = {
        {"entry missing", [](json& a) { eraseInstance(a, "Strip", "tessaro"); },
         "LineUpScreen/girls/tessaro: expected a child named \"tessaro\", found none"},
        {"entry with three looks", [](json& a) { symbolOf(a, "Entry")["lookCount"] = 3; },
         "LineUpScreen/girls/imbrel: expected exactly 2 looks, found a clip with 3 looks"},
        {"start button with one look", [](json& a) {
             symbolOf(a, "StartButton")["lookCount"] = 1;
             symbolOf(a, "StartButton")["instances"].erase(1);
         }, "Game/titleScreen/startButton: expected at least 2 looks, found a clip with 1 look"},
        {"title not first", [](json& a) { symbolOf(a, "Game")["instances"].insert(symbolOf(a, "Game")["instances"].begin(),
                                                                                  json{{"ref", "box"}}); },
         "Game/titleScreen: expected the back-most child of its parent, found child 1"},
        {"message not editable", [](json& a) { instanceOf(a, "FacebookPanel", "msg")["text"].erase("editable"); },
         "FacebookPanel/msg: expected an editable text, found a text that cannot be edited"},
        {"post button missing", [](json& a) { eraseInstance(a, "FacebookPanel", "postButton"); },
         "FacebookPanel/postButton: expected a child named \"postButton\", found none"},
        {"sound button origin at its corner", [](json& a) {
             // The box is drawn from (0, 0) to (40, 40), so its centre is (20, 20) and the origin
             // lies at its corner. Every instance is replaced, or a remaining drawing could change
             // the bounds.
             for (json& i : symbolOf(a, "HostSound")["instances"])
                 i["ref"] = "box";
         }, "LineUpScreen/soundButton: expected its origin at the centre of its drawing, found drawing (0, 0)-(40, 40)"},
        {"arrows unreachable", [](json& a) { instanceOf(a, "LineUpScreen", "buttons")["mouseChildren"] = false; },
         "LineUpScreen/buttons/next: expected taking taps, found a parent keeps its children from pointer input"},
        {"no share panel", [](json& a) { a["symbols"].erase("FacebookPanel"); },
         "FacebookPanel: expected a symbol named \"FacebookPanel\", found none"},
    };
    const json good = fixture("minimal-host.json");
    for (const Fault& fault : faults)
        expectFault(fault, good, "host", [](const runtime::ArtLibrary& lib) { return validateHostArt(lib); });
}

TEST(ArtValidator, ChapterScreensAreCheckedOnceTheirArtIsThere)
{
    json art = fixture("minimal-module.json");
    const ModuleSettings brasko = settingsOf("brasko");

    // Not there yet, or only a stand-in screen: a note, no fault, unless the section is required.
    art["symbols"]["DressingStandIn"] = {{"className", "DressingEngine"}, {"instances", {{{"name", "bg"}, {"ref", "cover"}}}}};
    json standIn = {{"kind", "symbol"}, {"ref", "DressingStandIn"}, {"firstLook", 3}, {"lastLook", 3}};
    art["symbols"]["GirlGame"]["instances"].insert(art["symbols"]["GirlGame"]["instances"].begin() + 2, standIn);
    auto report = validateModuleArt(*library(art, "brasko"), brasko);
    EXPECT_TRUE(report.ok()) << report.toString();
    // Skipped sections leave notes, which do not affect ok(). The count falls to two below, once a
    // hair screen is present.
    ASSERT_EQ(report.notes.size(), 3u);
    EXPECT_EQ(report.notes[0], "brasko: no dressing screen art yet (GirlGameRoot/game/<DressingEngine>/cat_buttons), "
                               "its checks are skipped");
    // Required turns the absence of a section's art from a note into a failure. Only the hair
    // section is set, so the others keep their default mode.
    ArtValidationOptions strict;
    strict.modes[ArtSection::Hair] = SectionMode::Required;
    report = validateModuleArt(*library(art, "brasko"), brasko, strict);
    ASSERT_FALSE(report.ok());
    EXPECT_EQ(report.failures[0].toString(), "brasko: GirlGameRoot/game/<HairEngine>@4: expected a child bound to "
                                             "class HairEngine on look 4 of GirlGameRoot/game, found none");

    // A hair screen that has landed is held to its inventory, its figure included.
    art["symbols"]["HairScreen"] = {{"className", "HairEngine"},
                                    {"instances", {{{"kind", "symbol"}, {"name", "bodyMc"}, {"ref", "HairFigure"}},
                                                   {{"kind", "symbol"}, {"name", "but_2"}, {"ref", "Door"}},
                                                   {{"kind", "symbol"}, {"name", "but_5"}, {"ref", "Door"}}}}};
    // Hair figures may use cat_2 to cat_4. This one has cat_2, lacks cat_3 and adds cat_5, so it
    // gives both a missing child and a stray name.
    art["symbols"]["HairFigure"] = {{"instances", {{{"kind", "symbol"}, {"name", "cat_2"}, {"ref", "HairPart"}},
                                                   {{"kind", "symbol"}, {"name", "cat_5"}, {"ref", "MakeUpLayer"}}}}};
    json hairScreen = {{"kind", "symbol"}, {"ref", "HairScreen"}, {"firstLook", 4}, {"lastLook", 4}};
    art["symbols"]["GirlGame"]["instances"].insert(art["symbols"]["GirlGame"]["instances"].begin() + 3, hairScreen);
    report = validateModuleArt(*library(art, "brasko"), brasko);
    ASSERT_EQ(report.notes.size(), 2u);
    std::string all = report.toString();
    // The lines may come in any order and among others. The newline added to each makes the match
    // run to the end of the line, so a longer message with the same start does not count.
    for (const char* line : {
             "brasko: GirlGameRoot/game/<HairEngine>@4/bodyMc/cat_5: expected no \"cat\" in names here but cat_2, "
             "cat_3, cat_4, found \"cat_5\"",
             "brasko: GirlGameRoot/game/<HairEngine>@4/but_5: expected no \"but_\" in names here but but_2, but_3, "
             "but_4, found \"but_5\"",
             "brasko: GirlGameRoot/game/<HairEngine>@4/but_2: expected exactly 2 looks, found a clip with 3 looks",
             "brasko: GirlGameRoot/game/<HairEngine>@4/bodyMc/cat_3: expected a child named \"cat_3\", found none",
             "brasko: GirlGameRoot/game/<HairEngine>@4/colorPannel: expected a child named \"colorPannel\", found none",
             "brasko: GirlGameRoot/game/<HairEngine>@4/buttons: expected a child named \"buttons\", found none",
         })
        EXPECT_NE(all.find(std::string(line) + "\n"), std::string::npos) << "missing: " << line << "\nin:\n" << all;
    // The transition now has a second screen to stand in front of.
    EXPECT_EQ(all.find("transition"), std::string::npos) << all;
}

// Goes from empty holders to valid garments to two faults, with the wardrobe section required
// throughout. The fixture's holders share one Holder symbol, so a fault made in it can show under
// several of them, and one path is picked for each check.
TEST(ArtValidator, WardrobeChecksGarmentsWhenSwitchedOn)
{
    json art = fixture("minimal-module.json");
    ArtValidationOptions options;
    options.modes[ArtSection::Wardrobe] = SectionMode::Required;
    auto report = validateModuleArt(*library(art, "brasko"), settingsOf("brasko"), options);
    EXPECT_NE(report.toString().find("brasko: GirlGameRoot/game/<ChapterScreen>@2/bodyMc/bottom_holder@1: expected a "
                                     "garment clip as the first child, found no child\n"),
              std::string::npos)
        << report.toString();

    // Eight garments, each with a colourable part whose first child is the shape to tint.
    art["symbols"]["Garment"] = {{"kind", "clip"},
                                 {"instances", {{{"kind", "symbol"}, {"name", "c_1"}, {"ref", "Part"}},
                                                {{"kind", "symbol"}, {"name", "C_2"}, {"ref", "Door"}}}}};
    // nlohmann reads a braced list as an object when every element is a pair starting with a
    // string, and as an array otherwise. The extra pair of braces here is what makes "instances"
    // an array of one object.
    art["symbols"]["Part"] = {{"kind", "clip"}, {"instances", {{{"ref", "box"}}}}};
    json garments = json::array();
    // Garment n lives on look n alone, for 1 to 8. The holder has nine looks, so look 9 stays
    // empty, as the rule for the last look asks.
    for (int look = 1; look <= 8; ++look)
        garments.push_back({{"kind", "symbol"}, {"ref", "Garment"}, {"firstLook", look}, {"lastLook", look}});
    art["symbols"]["Holder"]["instances"] = garments;
    report = validateModuleArt(*library(art, "brasko"), settingsOf("brasko"), options);
    EXPECT_TRUE(report.ok()) << report.toString();

    // The part's first child is now a clip with three looks where a shape is needed to take the
    // colour. In the path expected below, sleeves_holder@2/#1 is the unnamed garment at index 1,
    // the one living on look 2.
    art["symbols"]["Part"]["instances"] = {{{"kind", "symbol"}, {"ref", "Door"}}};
    // Index 7 is the garment of look 8. Stretched to look 9, it fills the look that has to be
    // empty.
    art["symbols"]["Holder"]["instances"][7]["lastLook"] = 9;
    report = validateModuleArt(*library(art, "brasko"), settingsOf("brasko"), options);
    std::string all = report.toString();
    EXPECT_NE(all.find("brasko: GirlGameRoot/game/<ChapterScreen>@2/bodyMc/sleeves_holder@2/#1/c_1: expected a shape "
                       "as the first child, to take the colour, found a clip with 3 looks\n"),
              std::string::npos)
        << all;
    EXPECT_NE(all.find("brasko: GirlGameRoot/game/<ChapterScreen>@2/bodyMc/bodice_holder@9: expected nothing (the "
                       "last look means nothing worn), found a clip with 1 look\n"),
              std::string::npos)
        << all;
}

// The figure rules the wardrobe adds: the make-up layers' starting opacity, the end picture's
// reach over every look of every layer, and the code's row test on each colourable part.
TEST(ArtValidator, FigureOpacityEndPictureAndRowTest)
{
    // Self-contained art with three faults at once: a layer placed at full opacity, a hair style
    // reaching above the figure's origin, and a garment whose cloth has no two equal neighbours on
    // its test row. Each is mended separately further down.
    json art = {
        {"version", 1},
        {"shapes",
         {{"box", {{"items", {{{"path", "M0 0 H40 V40 H0 Z"}, {"fill", {{"kind", "solid"}, {"color", "#ff99cc"}}}}}}}},
          // A gradient that changes at every pixel of its test row: no two neighbours match.
          {"ramp",
           {{"items",
             {{{"path", "M0 0 H60 V40 H0 Z"},
               {"fill",
                {{"kind", "linear"},
                 {"from", {0, 0}},
                 {"to", {60, 0}},
                 {"stops", {{{"ratio", 0}, {"color", "#000000"}}, {{"ratio", 255}, {"color", "#ffffff"}}}}}}}}}}}}},
        {"symbols",
         {{"Root", {{"instances", {{{"kind", "symbol"}, {"name", "figure"}, {"ref", "Figure"}}}}}},
          {"Figure",
           {{"kind", "clip"},
            {"instances",
             {{{"name", "corner"}, {"ref", "box"}},
              {{"name", "skin"}, {"ref", "box"}, {"x", 200}, {"y", 100}},
              {{"kind", "symbol"}, {"name", "cat_2"}, {"ref", "Layer"}, {"look", 7}, {"alpha", 1}, {"x", 200}, {"y", 100}},
              {{"kind", "symbol"}, {"name", "front"}, {"ref", "Hair"}, {"x", 200}, {"y", 100}},
              {{"kind", "symbol"}, {"name", "bodice_holder"}, {"ref", "Holder"}, {"look", 2}, {"x", 200}, {"y", 100}}}}}},
          {"Layer", {{"kind", "clip"}, {"lookCount", 7}, {"instances", {{{"ref", "box"}, {"firstLook", 1}, {"lastLook", 6}}}}}},
          // Its second style reaches 120 units above the hair's place: above the figure's origin.
          {"Hair",
           {{"kind", "clip"},
            {"lookCount", 2},
            {"instances",
             {{{"ref", "box"}, {"firstLook", 1}, {"lastLook", 1}}, {{"ref", "box"}, {"y", -120}, {"firstLook", 2}, {"lastLook", 2}}}}}},
          {"Holder",
           {{"kind", "clip"},
            {"lookCount", 2},
            {"instances", {{{"kind", "symbol"}, {"name", "garment"}, {"ref", "Garment"}, {"firstLook", 1}, {"lastLook", 1}}}}}},
          {"Garment", {{"kind", "clip"}, {"instances", {{{"kind", "symbol"}, {"name", "c"}, {"ref", "Cloth"}}}}}},
          {"Cloth", {{"kind", "clip"}, {"instances", {{{"ref", "ramp"}}}}}}}}};
    ArtInventory inventory;
    inventory.rootSymbol = "Root";
    // The inventory is written by hand so that these three rules run alone, without the rest of a
    // module's requirements. The 330 is the x at which the end picture poses the figure, used
    // again in the last check.
    inventory.rules.push_back(ArtRule("Root/figure", ArtSection::Frame).drawnForEndPicture(2, 330));
    // Opacity 1 is refused and 0.4 accepted below, so the upper bound is itself outside the range.
    inventory.rules.push_back(ArtRule("Root/figure/cat_2", ArtSection::Frame).clip(7).startsBetween(0, 1));
    // The holder has two looks: the garment sits on look 1, and look 2, the last, is empty. The
    // ramp runs through 255 grey levels in 60 units, about four a pixel, so neighbours differ. The
    // flat box passes.
    inventory.rules.push_back(ArtRule("Root/figure/bodice_holder", ArtSection::Frame).holdsGarments());
    auto report = validateArt(*library(art, "fixture"), inventory);
    // The bounds in the second line below join all looks of all layers, not just those placed. The
    // corner box gives the left edge 0, the second hair style the top, 100 - 120 = -20, and the
    // ramp cloth the right and bottom edges, 200 + 60 = 260 and 100 + 40 = 140.
    std::string all = report.toString();
    for (const char* line : {
             "fixture: Root/figure/cat_2: expected placed at an opacity between 0 and 1, found opacity 1",
             "fixture: Root/figure: expected nothing left of or above its own origin (the end picture starts there), "
             "found (0, -20)-(260, 140)",
             "fixture: Root/figure/bodice_holder@1/garment/c: expected a colourable part that passes the row test (two "
             "equal neighbours on its test row), found none",
         })
        EXPECT_NE(all.find(std::string(line) + "\n"), std::string::npos) << "missing: " << line << "\nin:\n" << all;

    // Mended: a layer that the first tap deepens, a style that keeps below the origin, a flat cloth.
    art["symbols"]["Figure"]["instances"][2]["alpha"] = 0.4;
    // The second style now starts at 100 - 90 = 10, below the origin. The corner box still begins
    // at exactly (0, 0), which the rule allows.
    art["symbols"]["Hair"]["instances"][1]["y"] = -90;
    art["symbols"]["Cloth"]["instances"][0]["ref"] = "box";
    report = validateArt(*library(art, "fixture"), inventory);
    EXPECT_TRUE(report.ok()) << report.toString();

    // Posed at x 330 and scale 0.73, a figure reaching x 700 would leave the screen.
    art["symbols"]["Figure"]["instances"][1]["x"] = 660;
    // The skin's right edge is 660 + 40 = 700, and 330 + 0.73 * 700 = 841, past the 800 of the
    // design width. The lower edge is still 140, which scales to 102.2, so the 199.2 in the
    // message includes a pose offset of 97 in y.
    report = validateArt(*library(art, "fixture"), inventory);
    EXPECT_NE(report.toString().find("expected its end pose within the screen, found reaching (841, 199.2)"),
              std::string::npos)
        << report.toString();
}
