/*
 * Checks how the make-up screen is set up on entry, what it restores from the saved look, how its
 * help panel fades and what leaving by home keeps. Tests that depend on a module's settings run
 * once per module key, the others on one fixed module. Each builds its own harness and stores the
 * earlier chapters' look before entering, because the screen reads that look as it comes up. Time
 * passes only through the harness's waits, so a check made straight after a tap sees an effect at
 * its start.
 */
#include "MakeUpFixture.h"

#include "module/ModuleKeys.h"
#include "module/ModuleEvents.h"
#include "runtime/Color.h"

#include <gtest/gtest.h>

using namespace makeup_fixture;

namespace {

// The keys are copied into owning strings because the test parameter is a std::string, which also
// serves as the test's name suffix.
std::vector<std::string> allKeys()
{
    std::vector<std::string> keys;
    for (std::string_view k : frame::moduleKeys)
        keys.emplace_back(k);
    return keys;
}

class MakeUpEveryModule : public ::testing::TestWithParam<std::string> {};

} // namespace

// The first sight of the chapter in every module: make-up off, every control but the editing
// ones hidden, and the figure zooming onto her face over half a second.
TEST_P(MakeUpEveryModule, FirstVisitShowsTheEditingViewAndZoomsOntoTheFace)
{
    const frame::ModuleSettings settings = settingsFor(GetParam());
    Harness h;
    h.open(settings);
    h.storeOutfitAndHair();
    auto screen = h.enterMakeUp();
    ASSERT_TRUE(screen);

    // Options run from 1 to 6, so look 7 is the layer without a shade.
    for (int k = 2; k <= 7; ++k)
        EXPECT_EQ(h.lookOf("makeup/bodyMc/cat_" + std::to_string(k)), 7) << "cat_" << k;
    EXPECT_FALSE(h.shows("makeup/bodyMc/zone"));
    EXPECT_FALSE(h.shows("makeup/buttons"));
    for (const char* end : {"end1", "end2", "end3", "moreButton", "saveButton", "replayButton", "printButton", "infoPannel", "homePannel"})
        EXPECT_FALSE(h.shows(std::string("makeup/") + end)) << end;
    // Hidden is not enough: the panel must also be transparent, since its first showing fades up
    // from 0.
    EXPECT_EQ(h.at("makeup/infoPannel")->alpha(), 0);
    EXPECT_TRUE(h.shows("makeup/doneButton"));
    EXPECT_TRUE(h.shows("makeup/infoButton"));
    EXPECT_TRUE(h.shows("makeup/homeButton"));
    for (int k = 2; k <= 7; ++k)
        EXPECT_TRUE(h.shows("makeup/but_" + std::to_string(k)));
    EXPECT_TRUE(h.shows("makeup/frame"));
    EXPECT_TRUE(h.shows("makeup/facebookButton"));
    EXPECT_EQ(h.lookOf("makeup/mouseCursor"), 1);
    EXPECT_TRUE(h.shows("makeup/mouseCursor")) << "the set-up leaves the cursor as placed";
    // Only dostra leaves its unwired way back as the art places it.
    if (settings.makeUp.homeButton2 != frame::HomeButton2::Absent)
        EXPECT_EQ(h.shows("makeup/homeButton2"), settings.makeUp.homeButton2 == frame::HomeButton2::Unwired);
    else
        EXPECT_FALSE(h.at("makeup/homeButton2"));

    auto body = h.at("makeup/bodyMc");
    EXPECT_DOUBLE_EQ(body->scaleX(), 0.9) << "the zoom starts where the figure is placed";
    // Halfway through the zoom the scale is only bounded on both sides, so the check does not
    // depend on the easing curve.
    h.wait(0.25);
    EXPECT_GT(body->scaleX(), 0.9);
    EXPECT_LT(body->scaleX(), 3.2);
    h.wait(0.3);
    EXPECT_DOUBLE_EQ(body->scaleX(), 3.2);
    EXPECT_DOUBLE_EQ(body->scaleY(), 3.2);
    // Scale and position together bring the face into view: own point (325, 115) lands at 325 *
    // 3.2 - 650 = 390 across and 115 * 3.2 - 80 = 288 down. In imbrel, with y at 0, it lands at
    // 368 down.
    EXPECT_DOUBLE_EQ(body->x(), -650);
    EXPECT_DOUBLE_EQ(body->y(), GetParam() == "imbrel" ? 0 : -80);
    EXPECT_TRUE(h.stage.pointerHidden() == false);
}

// This covers every TEST_P of the suite, including the one defined further down. The key becomes
// part of the test name, so keys must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Modules, MakeUpEveryModule, ::testing::ValuesIn(allKeys()),
                         [](const auto& info) { return info.param; });

// The figure's scan takes its own clips only: a button or a deeper clip with "cat" in its name
// keeps its look, and the screen's category scan takes buttons only.
TEST(MakeUpScreen, TheScansTouchOnlyTheClipsAndButtonsTheyAreFor)
{
    Harness h;
    h.open("varnel");
    h.storeOutfitAndHair();
    h.enterMakeUp();
    h.wait(0.6);
    EXPECT_EQ(h.lookOf("makeup/bodyMc/cat_button"), 1);
    EXPECT_EQ(h.lookOf("makeup/bodyMc/band/cat_deep"), 1);
    // The name begins like a category button's, yet the tap must leave the category number at 0,
    // meaning none is open.
    h.tap("makeup/but_5_extra");
    h.wait(1);
    EXPECT_EQ(h.makeUp()->catNr(), 0);
    EXPECT_FALSE(h.shows("makeup/buttons"));
}

TEST(MakeUpScreen, OutfitAndHairAreAlwaysRestoredTheStoredShadesOnlyOnceDoneWasTapped)
{
    for (bool played : {false, true}) {
        SCOPED_TRACE(played ? "makeUpPlayed" : "not yet done");
        Harness h;
        h.open("varnel");
        h.storeOutfitAndHair();
        // Flags of the earlier chapters are not what the restore asks.
        h.game().data().dressingPlayed = false;
        h.game().data().hairPlayed = false;
        // Index is category minus 2, so the 3 belongs to cat_2 and the 5 to cat_5. A 0 means no
        // shade was stored, and such a layer shows look 7 even when the shades are restored.
        h.game().savedLook().makeUpArray = {3, 0, 0, 5, 0, 0, 0, 0, 0, 0, 0, 0};
        // The flag has to be set before the chapter is entered, as the restore happens on entry.
        h.game().data().makeUpPlayed = played;
        h.enterMakeUp();

        EXPECT_EQ(h.lookOf("makeup/bodyMc/cat_2"), played ? 3 : 7);
        EXPECT_EQ(h.lookOf("makeup/bodyMc/cat_5"), played ? 5 : 7);
        for (int k : {3, 4, 6, 7})
            EXPECT_EQ(h.lookOf("makeup/bodyMc/cat_" + std::to_string(k)), 7);
        EXPECT_EQ(h.at("makeup/bodyMc/cat_2")->alpha(), 0) << "shades come back at the opacity the art gives";

        // From here on the expected values do not depend on the flag: outfit and hair come back in
        // both runs.
        EXPECT_EQ(h.lookOf("makeup/bodyMc/bottom_holder"), 2);
        EXPECT_EQ(h.lookOf("makeup/bodyMc/bodice_holder"), 3);
        EXPECT_EQ(h.lookOf("makeup/bodyMc/bodice_mask"), 3);
        EXPECT_EQ(h.lookOf("makeup/bodyMc/overlay1"), 1);
        EXPECT_EQ(h.at("makeup/bodyMc/overlay3")->blendMode(), runtime::BlendMode::Overlay);
        auto tinted = h.at("makeup/bodyMc/bodice_holder/garment/c/fill");
        ASSERT_TRUE(tinted);
        ASSERT_TRUE(tinted->tint());
        EXPECT_EQ(tinted->tint()->r, 0x33);
        EXPECT_EQ(h.lookOf("makeup/bodyMc/front"), 3);
        EXPECT_EQ(h.lookOf("makeup/bodyMc/front/colour"), 2);
        EXPECT_EQ(h.lookOf("makeup/bodyMc/back/colour"), 6);
    }
}

// Eleven modules ask on the yes/no panel; imbrel's home button leaves at once.
TEST_P(MakeUpEveryModule, HomeLeavesForTheChaptersStoringNothing)
{
    const frame::ModuleSettings settings = settingsFor(GetParam());
    Harness h;
    h.open(settings);
    h.storeOutfitAndHair();
    h.enterMakeUp();
    h.wait(0.6);
    h.tap("makeup/but_3");
    h.wait(1);
    h.tap("makeup/buttons/b4");
    h.tap("makeup/bodyMc/zone");
    // The tap on the face writes the shade at once, cat_3 at index 1. Leaving by home neither adds
    // to it nor takes it back, which is why the same 4 is expected after the exit.
    ASSERT_EQ(h.game().savedLook().makeUpArray[1], 4);
    ASSERT_TRUE(h.stage.pointerHidden());

    h.tap("makeup/homeButton");
    if (settings.makeUp.home == frame::HomeButtonAction::Panel) {
        EXPECT_TRUE(h.shows("makeup/homePannel"));
        h.tap("makeup/homeButton");
        EXPECT_TRUE(h.shows("makeup/homePannel")) << "home again changes nothing";
        h.tap("makeup/homePannel/no");
        EXPECT_FALSE(h.shows("makeup/homePannel"));
        EXPECT_TRUE(h.stage.pointerHidden()) << "no keeps the tool in use";
        EXPECT_TRUE(h.shows("makeup/mouseCursor"));
        EXPECT_TRUE(h.shows("makeup/bodyMc/zone"));
        EXPECT_EQ(h.game().currentPlace(), frame::places::MakeUp);
        h.tap("makeup/homeButton");
        // Where there is no panel, the first tap on home has already left, so both branches meet
        // at the checks below.
        h.tap("makeup/homePannel/yes");
    }
    EXPECT_EQ(h.game().currentPlace(), frame::places::Chapter);
    EXPECT_FALSE(h.makeUp());
    EXPECT_FALSE(h.stage.pointerHidden());
    // This flag is what keeps the stored 4 off the chapter screen's face, where cat_3 still shows
    // look 7.
    EXPECT_FALSE(h.game().data().makeUpPlayed);
    EXPECT_EQ(h.game().savedLook().makeUpArray[1], 4);
    EXPECT_EQ(h.raised(frame::moduleEvents::HomeButtonClicked), 0) << "only the chapter screen sends the player home";
    // The shades of a visit left by home stay out of sight until a later done.
    EXPECT_EQ(h.chapterLookOf("bodyMc/faceMc/cat_3"), 7);
}

TEST(MakeUpScreen, TheHelpPanelFadesInAndOut)
{
    Harness h;
    h.open("kestrin");
    h.storeOutfitAndHair();
    h.enterMakeUp();
    h.tap("makeup/infoButton");
    EXPECT_TRUE(h.shows("makeup/infoPannel"));
    // The fade is caught midway at 0.15 s and must be complete by 0.35 s.
    h.wait(0.15);
    EXPECT_GT(h.at("makeup/infoPannel")->alpha(), 0);
    h.wait(0.2);
    EXPECT_DOUBLE_EQ(h.at("makeup/infoPannel")->alpha(), 1);
    h.tap("makeup/infoPannel/xb");
    h.wait(0.15);
    // The panel has to stay visible while it fades out and be hidden only at the end, or the fade
    // would never be seen.
    EXPECT_TRUE(h.shows("makeup/infoPannel"));
    h.wait(0.2);
    EXPECT_FALSE(h.shows("makeup/infoPannel"));
    EXPECT_DOUBLE_EQ(h.at("makeup/infoPannel")->alpha(), 0);
}

// A visit left while its zoom and a fade still run leaves nothing behind on the next screen.
TEST(MakeUpScreen, LeavingMidZoomAndMidFadeLeavesNoEffect)
{
    Harness h;
    // This module's home button leaves without asking, so a single tap gets out while both effects
    // are still running.
    h.open("imbrel");
    h.storeOutfitAndHair();
    h.enterMakeUp();
    h.tap("makeup/infoButton");
    h.wait(0.1);
    h.tap("makeup/homeButton");
    ASSERT_EQ(h.game().currentPlace(), frame::places::Chapter);
    // A second is longer than the zoom or the fade, so an effect that had outlived the screen
    // would have run by now.
    h.wait(1);
    EXPECT_EQ(h.game().currentPlace(), frame::places::Chapter);
    auto again = h.enterMakeUp();
    EXPECT_FALSE(h.shows("makeup/infoPannel"));
    // The second visit starts its own zoom from the placed scale, whatever point the first one had
    // reached.
    EXPECT_DOUBLE_EQ(h.at("makeup/bodyMc")->scaleX(), 0.9);
}
