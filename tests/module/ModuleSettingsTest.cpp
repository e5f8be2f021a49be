/*
 * Runs the module.json files of the source tree through loadModuleSettings and checks the values
 * and the errors that come out. The good files must load under their own key and carry the
 * variants listed in a table. The faults are made by parsing brasko's file, changing one thing and
 * writing it back to text, so the error can name exactly one field. The expected key is passed
 * separately, which is how the settings of another module are told apart from the right ones.
 */
#include "module/ModuleKeys.h"
#include "module/ModuleSettings.h"
#include "module/TestFiles.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>

using namespace frame;
using module_tests::readText;
using module_tests::sourcePath;
using nlohmann::json;

namespace {

std::string moduleJson(const std::string& key)
{
    return readText(sourcePath("games/" + key + "/module.json"));
}

} // namespace

TEST(ModuleSettings, EveryModuleFileLoadsUnderItsOwnKey)
{
    for (std::string_view key : moduleKeys) {
        SCOPED_TRACE(std::string(key));
        auto loaded = loadModuleSettings(moduleJson(std::string(key)), "module.json", std::string(key));
        ASSERT_TRUE(loaded) << loaded.error->toString();
        EXPECT_EQ(loaded.value->key, key);
        // The music name follows from the key: imbrel must name imbrel.ogg.
        EXPECT_EQ(loaded.value->music, std::string(key) + ".ogg");
        // Narrower than the loader, which takes whole numbers from 1 to 120: the shipped modules
        // use just these two rates.
        EXPECT_TRUE(loaded.value->displayRate == 24 || loaded.value->displayRate == 30);
    }
}

// The rows of the variant table that differ most, one module of each group.
TEST(ModuleSettings, ModulesCarryTheirVariants)
{
    // The rows fill this struct by position, so a field added or moved here means changing every
    // row. The doubles are easy to mix up: brasko's -80, 2, -263, -20, 368 are zoomY, factor,
    // offsetX, offsetY and poseX.
    struct Row {
        const char* key;
        HairLayout layout;
        bool lockedDoorPanel;
        HomeButtonAction home;
        double zoomY, factor, offsetX, offsetY, poseX;
        HomeButton2 homeButton2;
        EndScreenHome endHome;
        ReplayAction replay;
        PickerClose picker;
        std::vector<LinkKind> links;
    };
    using L = LinkKind;
    // Neighbouring rows can be close to each other. Varnel and tessaro share their numbers and
    // differ only in the picker's closing and the links, while brasko and dostra differ in
    // offsets, pose, second home button, end screen home and links.
    const Row rows[] = {
        {"imbrel", HairLayout::Grid, false, HomeButtonAction::Direct, 0, 2.6, -343, -40, 368, HomeButton2::Absent,
         EndScreenHome::Untouched, ReplayAction::RestartOnly, PickerClose::Stays, {L::PlainFamily, L::PlainHome}},
        {"zorath", HairLayout::Grid, false, HomeButtonAction::Panel, -80, 2.6, -343, -40, 368, HomeButton2::Absent,
         EndScreenHome::Shown, ReplayAction::RestartOnly, PickerClose::Stays, {L::TrackedHome}},
        {"brasko", HairLayout::ColorPanel, true, HomeButtonAction::Panel, -80, 2, -263, -20, 368, HomeButton2::Wired,
         EndScreenHome::Hidden, ReplayAction::ClearThenRestart, PickerClose::Stays, {L::TrackedHome}},
        {"dostra", HairLayout::ColorPanel, true, HomeButtonAction::Panel, -80, 2, -290, -40, 330, HomeButton2::Unwired,
         EndScreenHome::Shown, ReplayAction::ClearThenRestart, PickerClose::Stays, {L::TrackedFamily, L::TrackedHome}},
        {"varnel", HairLayout::ColorPanel, true, HomeButtonAction::Panel, -80, 2, -290, -40, 330, HomeButton2::Wired,
         EndScreenHome::Hidden, ReplayAction::ClearThenRestart, PickerClose::Stays,
         {L::TrackedFamily, L::TrackedHome, L::SecondTrackedHome, L::Social}},
        {"tessaro", HairLayout::ColorPanel, true, HomeButtonAction::Panel, -80, 2, -290, -40, 330, HomeButton2::Wired,
         EndScreenHome::Hidden, ReplayAction::ClearThenRestart, PickerClose::Hides, {L::TrackedFamily, L::TrackedHome}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.key);
        auto loaded = loadModuleSettings(moduleJson(row.key), "module.json", row.key);
        // A failed load ends the whole test here, because the value is dereferenced next; the rows
        // after it are then not checked.
        ASSERT_TRUE(loaded) << loaded.error->toString();
        const ModuleSettings& s = *loaded.value;
        EXPECT_EQ(s.hair.layout, row.layout);
        // The colour count has no column of its own, as it follows from the layout: 4 for the
        // grid, 6 for the colour panel.
        EXPECT_EQ(s.hairColorCount(), row.layout == HairLayout::Grid ? 4 : 6);
        EXPECT_EQ(s.chapterScreen.lockedDoorPanel, row.lockedDoorPanel);
        // One column covers three screens: dressing, hair and make-up must have the same home
        // button action within a module.
        EXPECT_EQ(s.dressing.home, row.home);
        EXPECT_EQ(s.hair.home, row.home);
        EXPECT_EQ(s.makeUp.home, row.home);
        EXPECT_EQ(s.makeUp.zoomY, row.zoomY);
        // Not in the table either: of these rows only imbrel goes without it. Making a std::string
        // compares the text and not two pointers.
        EXPECT_EQ(s.makeUp.end3, std::string(row.key) != "imbrel");
        EXPECT_EQ(s.endPicture.scaleFactor, row.factor);
        EXPECT_EQ(s.endPicture.offsetX, row.offsetX);
        EXPECT_EQ(s.endPicture.offsetY, row.offsetY);
        EXPECT_EQ(s.endPicture.poseX, row.poseX);
        EXPECT_EQ(s.makeUp.homeButton2, row.homeButton2);
        EXPECT_EQ(s.makeUp.homeOnEndScreen, row.endHome);
        EXPECT_EQ(s.makeUp.replay, row.replay);
        EXPECT_EQ(s.dressing.pickerClose, row.picker);
        // The comparison includes the order, so the same links listed differently would fail.
        EXPECT_EQ(s.links, row.links);
    }
}

TEST(ModuleSettings, FaultsNameTheFileAndTheField)
{
    // One change to a good document, with the field and message it must lead to. The change works
    // on the parsed JSON, so the text stays well formed and the fault is one of content.
    struct Case {
        const char* what;
        std::function<void(json&)> change;
        const char* field;   // dotted path in the error; "" for the file as a whole
        const char* message; // part of the message
    };
    // The cases cover absent, mistyped, out of range, unknown and contradictory values. Nothing is
    // converted quietly: 24.5 is not cut to 24, and "24" is not read as a number. A fault in a
    // list entry names its index from zero, so links[1] is the second link, while a fault of the
    // list as a whole names just links.
    const Case cases[] = {
        {"missing top-level field", [](json& j) { j.erase("displayRate"); }, "displayRate", "missing"},
        {"missing nested field", [](json& j) { j["hair"].erase("layout"); }, "hair.layout", "missing"},
        {"missing section", [](json& j) { j.erase("endPicture"); }, "endPicture", "missing"},
        {"number as text", [](json& j) { j["displayRate"] = "24"; }, "displayRate", "expected a whole number"},
        {"fraction for a whole number", [](json& j) { j["displayRate"] = 24.5; }, "displayRate", "whole number"},
        {"rate out of range", [](json& j) { j["displayRate"] = 0; }, "displayRate", "from 1 to 120"},
        {"factor out of range", [](json& j) { j["endPicture"]["scaleFactor"] = 40; }, "endPicture.scaleFactor",
         "from 0.1 to 4"},
        {"text for a number", [](json& j) { j["makeUp"]["zoomY"] = "-80"; }, "makeUp.zoomY", "expected a number"},
        {"text for a flag", [](json& j) { j["chapterScreen"]["lockedDoorPanel"] = "yes"; },
         "chapterScreen.lockedDoorPanel", "true or false"},
        {"unknown word", [](json& j) { j["hair"]["layout"] = "gird"; }, "hair.layout", "one of grid, colorPanel"},
        {"unknown field", [](json& j) { j["makeUp"]["zoomX"] = 0; }, "makeUp.zoomX", "unknown field"},
        {"unknown top-level field", [](json& j) { j["colour"] = 1; }, "colour", "unknown field"},
        {"section not an object", [](json& j) { j["dressing"] = 3; }, "dressing", "expected an object"},
        {"unknown module key", [](json& j) { j["key"] = "ozone"; }, "key", "not one of the twelve"},
        {"another module's key", [](json& j) { j["key"] = "zorath"; }, "key", "expected \"brasko\""},
        {"music with a path", [](json& j) { j["music"] = "../brasko.ogg"; }, "music", "plain file name"},
        {"music not OGG", [](json& j) { j["music"] = "brasko.mp3"; }, "music", "ending in .ogg"},
        {"unknown link kind", [](json& j) { j["links"] = {"trackedHome", "portal"}; }, "links[1]", "one of"},
        {"link listed twice", [](json& j) { j["links"] = {"trackedHome", "trackedHome"}; }, "links[1]", "twice"},
        {"second link alone", [](json& j) { j["links"] = {"secondTrackedHome"}; }, "links", "needs a \"trackedHome\""},
        {"links not a list", [](json& j) { j["links"] = "trackedHome"; }, "links", "expected an array"},
    };
    const json good = json::parse(moduleJson("brasko"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case changes its own copy, so the faults do not add up from one case to the next.
        json changed = good;
        c.change(changed);
        // The text is handed over directly, and the path serves as the name that the error must
        // repeat.
        auto loaded = loadModuleSettings(changed.dump(), "games/brasko/module.json", "brasko");
        ASSERT_FALSE(loaded);
        ASSERT_TRUE(loaded.error);
        EXPECT_EQ(loaded.error->file, "games/brasko/module.json");
        EXPECT_EQ(loaded.error->field, c.field);
        EXPECT_NE(loaded.error->message.find(c.message), std::string::npos) << loaded.error->toString();
        // The printed form joins both parts, for example: games/brasko/module.json: field
        // 'hair.layout'.
        EXPECT_NE(loaded.error->toString().find("games/brasko/module.json: field '" + std::string(c.field) + "'"),
                  std::string::npos);
    }
}

TEST(ModuleSettings, TextThatIsNoObjectIsAnErrorOfTheWholeFile)
{
    // The first two are not complete JSON; the last two are valid JSON but not objects. Both kinds
    // leave the field empty, since no single field is to blame.
    for (const char* text : {"", "{\"key\": ", "[1, 2]", "42"}) {
        SCOPED_TRACE(text);
        auto loaded = loadModuleSettings(text, "m.json");
        ASSERT_FALSE(loaded);
        EXPECT_EQ(loaded.error->file, "m.json");
        EXPECT_EQ(loaded.error->field, "");
    }
}

TEST(ModuleKeys, OnlyTheTwelveKeysInLineUpOrder)
{
    // The index counts from zero, so these are the first and the last of the twelve.
    EXPECT_EQ(lineUpIndex("imbrel"), 0);
    EXPECT_EQ(lineUpIndex("tessaro"), 11);
    // The match is exact: a capital letter, a slash, a path or an extension is enough to refuse a
    // text. The module loader depends on this when it turns a key into a file name.
    for (const char* text : {"", "Imbrel", "imbrel/", "../imbrel", "imbrel.zip", "game"})
        EXPECT_FALSE(isModuleKey(text)) << text;
}
