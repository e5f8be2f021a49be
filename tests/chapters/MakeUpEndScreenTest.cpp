#include "MakeUpFixture.h"

#include "module/ModuleKeys.h"
#include "runtime/PictureObject.h"

#include <gtest/gtest.h>

using namespace makeup_fixture;

namespace {

// What the player sees of the end screen's controls, module by module.
struct EndView {
    std::string key;
    bool end3;
    bool homeButton;        // on the end screen
    bool homeButton2Shown;  // on the end screen
    bool homeButton2Wired;
};

const EndView endViews[] = {
    {"imbrel", false, true, false, false},  // its home button is never switched: placed visible here
    {"zorath", true, true, false, false},   {"brasko", true, false, true, true},  {"meriwen", true, false, true, true},
    {"pendrel", true, false, true, true},   {"dostra", true, true, true, false},  // dostra's is left as placed
    {"kestrin", true, false, true, true},   {"varnel", true, false, true, true},  {"hovrin", true, false, true, true},
    {"quillan", true, false, true, true},   {"olvine", true, false, true, true},  {"tessaro", true, false, true, true},
};

class EndScreenOf : public ::testing::TestWithParam<EndView> {
protected:
    Harness h;
    std::shared_ptr<chapters::MakeUp> screen;

    void SetUp() override
    {
        h.open(GetParam().key);
        h.storeOutfitAndHair();
        screen = h.enterMakeUp();
        h.wait(0.6);
    }
    void paint(int category, int shade, int taps = 1)
    {
        h.tap("makeup/but_" + std::to_string(category));
        h.wait(2.5);
        h.tap("makeup/buttons/b" + std::to_string(shade));
        for (int i = 0; i < taps; ++i)
            h.tap("makeup/bodyMc/zone");
    }
};

} // namespace

TEST_P(EndScreenOf, DoneShowsTheEndScreenWithTheModulesOwnButtons)
{
    const EndView& v = GetParam();
    paint(2, 3);
    h.tap("makeup/but_5"); // a switch still sliding when done comes
    h.tap("makeup/buttons/b2"); // and a shade chosen on a leaving button
    ASSERT_TRUE(h.stage.pointerHidden());
    h.tap("makeup/doneButton");

    EXPECT_TRUE(h.game().data().makeUpPlayed);
    EXPECT_EQ(h.game().currentPlace(), frame::places::MakeUp);
    for (const char* shown : {"end1", "end2", "moreButton", "saveButton", "replayButton"})
        EXPECT_TRUE(h.shows(std::string("makeup/") + shown)) << shown;
    EXPECT_EQ(h.shows("makeup/end3"), v.end3);
    EXPECT_EQ(h.shows("makeup/homeButton"), v.homeButton);
    EXPECT_EQ(h.shows("makeup/homeButton2"), v.homeButton2Shown);
    for (const char* hidden : {"doneButton", "infoButton", "buttons", "frame", "homePannel", "mouseCursor", "bodyMc/zone", "printButton"})
        EXPECT_FALSE(h.shows(std::string("makeup/") + hidden)) << hidden;
    for (int k = 2; k <= 7; ++k)
        EXPECT_FALSE(h.shows("makeup/but_" + std::to_string(k)));
    EXPECT_TRUE(h.shows("makeup/facebookButton"));
    EXPECT_FALSE(h.stage.pointerHidden());
    EXPECT_EQ(h.lookOf("makeup/bodyMc/cat_2"), 3) << "the layers keep what the player put on";

    h.wait(3); // the switch's slides end on the hidden panel
    EXPECT_FALSE(h.shows("makeup/buttons"));
    for (int k = 2; k <= 7; ++k)
        EXPECT_FALSE(h.shows("makeup/but_" + std::to_string(k)));
    h.tap("makeup/bodyMc");
    EXPECT_EQ(h.game().savedLook().makeUpArray[0], 3) << "taps on the girl change nothing";
}

// Save and share are one plain event each on the module's root, and leave the screen alone.
TEST_P(EndScreenOf, SaveAndShareRaiseOneEventPerTapOnTheRoot)
{
    h.tap("makeup/doneButton");
    for (int i = 0; i < 3; ++i)
        h.tap("makeup/saveButton");
    h.tap("makeup/moreButton");
    h.tap("makeup/moreButton");
    EXPECT_EQ(h.raised(frame::moduleEvents::SaveButtonClicked), 3);
    EXPECT_EQ(h.raised(frame::moduleEvents::ShareButtonClicked), 2);
    EXPECT_EQ(h.raised(frame::moduleEvents::HomeButtonClicked), 0);
    EXPECT_EQ(h.game().currentPlace(), frame::places::MakeUp);
    EXPECT_TRUE(h.shows("makeup/saveButton"));
    EXPECT_TRUE(screen->showsEndScreen());
}

TEST_P(EndScreenOf, ReplayStartsTheGirlsGameAfreshOnTheChapterScreen)
{
    paint(4, 2);
    h.tap("makeup/doneButton");
    h.tap("makeup/replayButton");
    EXPECT_EQ(h.game().currentPlace(), frame::places::Chapter);
    EXPECT_FALSE(h.makeUp());
    const frame::Data& flags = h.game().data();
    EXPECT_FALSE(flags.dressingPlayed || flags.hairPlayed || flags.makeUpPlayed);
    EXPECT_EQ(h.game().savedLook().makeUpArray, (std::array<int, 12>{}));
    EXPECT_EQ(h.game().savedLook().frameNr, (std::array<int, 4>{}));
    EXPECT_EQ(h.game().progressArray(), (std::array<int, 4>{0, 1, 0, 0}));
    EXPECT_TRUE(h.chapterShows("initialBody"));
    EXPECT_EQ(h.chapterLookOf("door_3"), 2);
}

// Each module's way back: homeButton2, the home button then yes, or imbrel's home button alone.
// The chapter screen then shows the finished face, and door 3 opens a new editing view with it.
TEST_P(EndScreenOf, TheWayBackShowsTheFinishedLookAndTheNextVisitStartsFromIt)
{
    const EndView& v = GetParam();
    paint(2, 3);
    paint(6, 5, 2);
    h.tap("makeup/doneButton");
    h.game().data().makeUpPlayed = false; // so that only the way back can set it, where it does
    if (v.homeButton2Wired) {
        h.tap("makeup/homeButton2");
        EXPECT_TRUE(h.game().data().makeUpPlayed);
    } else {
        if (v.key == "dostra") {
            h.tap("makeup/homeButton2");
            EXPECT_EQ(h.game().currentPlace(), frame::places::MakeUp) << "dostra's is not wired";
        }
        h.tap("makeup/homeButton");
        if (v.key != "imbrel")
            h.tap("makeup/homePannel/yes");
        h.game().data().makeUpPlayed = true;
    }
    ASSERT_EQ(h.game().currentPlace(), frame::places::Chapter);
    EXPECT_FALSE(h.stage.pointerHidden());
    h.game().gotoLook(frame::places::Start); // built again with the flag that done leaves
    h.game().showChapter();
    EXPECT_EQ(h.chapterLookOf("bodyMc/faceMc/cat_2"), 3);
    EXPECT_EQ(h.chapterLookOf("bodyMc/faceMc/cat_6"), 5);
    EXPECT_EQ(h.chapterLookOf("bodyMc/faceMc/cat_4"), 7);

    auto again = h.enterMakeUp();
    EXPECT_FALSE(again->showsEndScreen());
    EXPECT_TRUE(h.shows("makeup/doneButton"));
    EXPECT_EQ(h.lookOf("makeup/bodyMc/cat_2"), 3);
    EXPECT_EQ(h.lookOf("makeup/bodyMc/cat_6"), 5);
    EXPECT_DOUBLE_EQ(h.at("makeup/bodyMc/cat_6")->alpha(), 1) << "the art's opacity, not the taps'";
    EXPECT_TRUE(h.shows("makeup/end2/toDraw/placeholder"));
    EXPECT_FALSE(std::dynamic_pointer_cast<runtime::PictureObject>(
        std::dynamic_pointer_cast<runtime::Container>(h.at("makeup/end2/toDraw"))->children().back()));
}

// In the modules that keep the home button on the end screen it opens the panel again, and
// imbrel's leaves at once, with the pointer back.
TEST_P(EndScreenOf, TheHomeButtonOnTheEndScreen)
{
    const EndView& v = GetParam();
    paint(3, 1);
    if (v.key != "imbrel") {
        h.tap("makeup/homeButton");
        ASSERT_TRUE(h.shows("makeup/homePannel"));
    }
    h.tap("makeup/doneButton");
    EXPECT_FALSE(h.shows("makeup/homePannel")) << "done hides an open home panel";
    if (!v.homeButton)
        return;
    h.tap("makeup/homeButton");
    if (v.key == "imbrel") {
        EXPECT_EQ(h.game().currentPlace(), frame::places::Chapter);
        return;
    }
    EXPECT_TRUE(h.shows("makeup/homePannel"));
    h.tap("makeup/homePannel/no");
    EXPECT_FALSE(h.shows("makeup/homePannel"));
    EXPECT_EQ(h.game().currentPlace(), frame::places::MakeUp);
}

INSTANTIATE_TEST_SUITE_P(Modules, EndScreenOf, ::testing::ValuesIn(endViews), [](const auto& info) { return info.param.key; });

TEST(EndScreen, ImbrelNeverTouchesItsHomeButton)
{
    frame::ModuleSettings settings = settingsFor("imbrel");
    ArtOptions art = artFor(settings);
    art.homeButtonPlacedVisible = false;
    Harness h;
    h.open(settings, moduleArt(art));
    h.storeOutfitAndHair();
    h.enterMakeUp();
    EXPECT_FALSE(h.shows("makeup/homeButton"));
    h.tap("makeup/doneButton");
    EXPECT_FALSE(h.shows("makeup/homeButton"));
}

TEST(EndScreen, TheHelpPanelOpenAtDoneStaysAndStillCloses)
{
    Harness h;
    h.open("olvine");
    h.storeOutfitAndHair();
    h.enterMakeUp();
    h.tap("makeup/infoButton");
    h.wait(0.4);
    h.tap("makeup/doneButton");
    EXPECT_TRUE(h.shows("makeup/infoPannel"));
    EXPECT_FALSE(h.shows("makeup/infoButton"));
    h.tap("makeup/infoPannel/xb");
    h.wait(0.4);
    EXPECT_FALSE(h.shows("makeup/infoPannel"));
}

// Shades stored on a visit left by home show only after a later done, and that done's end
// screen shows only what its own figure shows.
TEST(EndScreen, ShadesOfAVisitLeftByHomeAppearOnlyAfterALaterDone)
{
    Harness h;
    h.open("varnel");
    h.storeOutfitAndHair();
    h.enterMakeUp();
    h.wait(0.6);
    h.tap("makeup/but_2");
    h.wait(1);
    h.tap("makeup/buttons/b3");
    h.tap("makeup/bodyMc/zone");
    h.tap("makeup/homeButton");
    h.tap("makeup/homePannel/yes");

    h.enterMakeUp();
    EXPECT_EQ(h.lookOf("makeup/bodyMc/cat_2"), 7);
    h.wait(0.6);
    h.tap("makeup/but_4");
    h.wait(1);
    h.tap("makeup/buttons/b1");
    h.tap("makeup/bodyMc/zone");
    h.tap("makeup/bodyMc/zone");
    h.tap("makeup/doneButton");
    EXPECT_EQ(h.lookOf("makeup/bodyMc/cat_2"), 7);
    EXPECT_EQ(h.lookOf("makeup/bodyMc/cat_4"), 1);

    h.tap("makeup/homeButton2");
    EXPECT_EQ(h.chapterLookOf("bodyMc/faceMc/cat_2"), 3);
    EXPECT_EQ(h.chapterLookOf("bodyMc/faceMc/cat_4"), 1);
}
