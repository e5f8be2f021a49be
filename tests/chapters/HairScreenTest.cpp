#include "HairTestModule.h"

#include "module/ChapterScreen.h"
#include "module/CoveringTransition.h"
#include "module/ModuleEvents.h"
#include "runtime/Clip.h"

#include <gtest/gtest.h>

using namespace hair_test;

namespace {

constexpr int hairPlace = frame::places::Hair;

int doorLook(const HairHarness& h, int door)
{
    auto chapter = h.chapterScreen();
    auto clip = chapter ? std::dynamic_pointer_cast<runtime::Clip>(chapter->child("door_" + std::to_string(door))) : nullptr;
    return clip ? clip->currentLook() : -1;
}

std::array<int, 4> stored(const std::array<int, 4>& a) { return a; }

} // namespace

// First sight of the chapter, in each kind of module: the hair at its start look, the front
// category chosen with its styles showing, every panel hidden, and done storing what shows.
TEST(HairScreen, FirstVisitShowsTheStartLooksAndDoneStoresThemAndOpensDoorThree)
{
    for (const char* key : {"varnel", "zorath", "imbrel"}) {
        SCOPED_TRACE(key);
        HairHarness h(key);
        auto hair = h.openHair();
        ASSERT_TRUE(hair);
        for (int n = 2; n <= 4; ++n) {
            EXPECT_EQ(h.styleOf(n), 1) << "cat_" << n;
            EXPECT_EQ(h.colourOf(n), 6) << "cat_" << n << " keeps the colour its start look brings";
        }
        EXPECT_EQ(h.look("bodyMc/scatter"), 1) << "every clip of the figure whose name holds \"cat\"";
        EXPECT_EQ(h.look("but_2"), 2);
        EXPECT_EQ(h.look("but_3"), 1);
        EXPECT_EQ(h.look("but_4"), 1);
        EXPECT_TRUE(h.find("buttons")->visible());
        EXPECT_EQ(h.look("buttons"), 2);
        EXPECT_FALSE(h.find("infoPannel")->visible());
        EXPECT_EQ(h.find("infoPannel")->alpha(), 0);
        if (auto panel = h.find("colorPannel")) {
            EXPECT_FALSE(panel->visible());
        }
        if (auto panel = h.find("homePannel")) {
            EXPECT_FALSE(panel->visible());
        }

        h.advance(1);
        h.tap("nextButton");
        const frame::SavedLook& saved = h.game().savedLook();
        EXPECT_TRUE(h.game().data().hairPlayed);
        EXPECT_EQ(saved.frameHairNr, stored({1, 1, 1, 0}));
        EXPECT_EQ(saved.frameHairColorNr, stored({6, 6, 6, 0}));
        EXPECT_EQ(h.game().progressArray()[3], 1);
        EXPECT_FALSE(h.game().data().makeUpPlayed);
        EXPECT_EQ(h.game().currentPlace(), hairPlace) << "it leaves under the cover";

        h.advance(h.untilCovered());
        EXPECT_EQ(h.game().currentPlace(), h.game().chapterPlace());
        EXPECT_EQ(doorLook(h, 3), 1) << "door 3 is open";
    }
}

TEST(HairScreen, ALaterVisitShowsTheStoredHairOnlyWhileTheHairIsPlayed)
{
    for (bool played : {true, false}) {
        SCOPED_TRACE(played ? "hair stored" : "numbers left without the flag");
        HairHarness h("varnel");
        h.game().savedLook().frameHairNr = {4, 5, 2, 0};
        h.game().savedLook().frameHairColorNr = {2, 3, 4, 0};
        h.game().data().hairPlayed = played;
        auto hair = h.openHair();
        EXPECT_EQ(h.styleOf(2), played ? 4 : 1);
        EXPECT_EQ(h.styleOf(3), played ? 5 : 1);
        EXPECT_EQ(h.styleOf(4), played ? 2 : 1);
        EXPECT_EQ(h.colourOf(2), played ? 2 : 6);
        EXPECT_EQ(h.colourOf(3), played ? 3 : 6);
        EXPECT_EQ(h.colourOf(4), played ? 4 : 6);
        EXPECT_EQ(hair->catNr(), 2);
        EXPECT_EQ(hair->rememberedColour(), 0);
    }
}

// Door 2 opens only after the dressing chapter, so the outfit goes on without asking its flag.
TEST(HairScreen, TheStoredOutfitGoesOnWithoutConsultingTheDressingFlag)
{
    HairHarness h("brasko");
    h.game().savedLook().frameNr = {2, 3, 9, 0};
    h.game().savedLook().overlayNr = {1, 0, 6, 0};
    h.game().progressArray()[2] = 1;
    h.game().showPlace(hairPlace);
    ASSERT_TRUE(h.hair());
    EXPECT_FALSE(h.game().data().dressingPlayed);
    EXPECT_EQ(h.look("bodyMc/bottom_holder"), 2);
    EXPECT_EQ(h.look("bodyMc/bodice_holder"), 3);
    EXPECT_EQ(h.look("bodyMc/sleeves_holder"), 9);
    EXPECT_EQ(h.look("bodyMc/bodice_mask"), 3);
    EXPECT_EQ(h.look("bodyMc/overlay1"), 1);
    EXPECT_EQ(h.look("bodyMc/overlay2"), 7) << "a stored 0 leaves the overlay without pattern";
    EXPECT_EQ(h.find("bodyMc/overlay3")->blendMode(), runtime::BlendMode::Overlay);
}

TEST(HairScreen, TheFigureZoomsOntoHerHeadInHalfASecond)
{
    HairHarness h("kestrin");
    h.openHair();
    runtime::DisplayObjectPtr body = h.find("bodyMc");
    EXPECT_DOUBLE_EQ(body->x(), 116) << "it starts where the art places it";
    EXPECT_DOUBLE_EQ(body->scaleX(), 0.92);
    h.advance(0.25);
    // Quadratic ease-out: three quarters of the way at half the time.
    EXPECT_NEAR(body->x(), 116 + 0.75 * (-475 - 116), 1);
    EXPECT_NEAR(body->scaleY(), 0.92 + 0.75 * (2.7 - 0.92), 0.01);
    h.advance(0.3);
    EXPECT_DOUBLE_EQ(body->x(), -475);
    EXPECT_DOUBLE_EQ(body->y(), 0);
    EXPECT_DOUBLE_EQ(body->scaleX(), 2.7);
    EXPECT_DOUBLE_EQ(body->scaleY(), 2.7);
}

TEST(HairScreen, TheInfoPanelFadesInAndOut)
{
    HairHarness h("olvine");
    h.openHair();
    h.advance(1);
    h.tap("infoButton");
    runtime::DisplayObjectPtr panel = h.find("infoPannel");
    EXPECT_TRUE(panel->visible());
    h.advance(0.35);
    EXPECT_DOUBLE_EQ(panel->alpha(), 1);
    h.tap("infoPannel/xb");
    h.advance(0.15);
    EXPECT_TRUE(panel->visible()) << "still fading";
    h.advance(0.2);
    EXPECT_FALSE(panel->visible());
    EXPECT_DOUBLE_EQ(panel->alpha(), 0);
}

// Home leads to the chapter screen and stores nothing: through the yes/no panel in eleven
// modules, at once in imbrel.
TEST(HairScreen, HomeLeavesAtOnceWithoutStoringAnything)
{
    for (const char* key : {"varnel", "zorath", "imbrel"}) {
        SCOPED_TRACE(key);
        HairHarness h(key);
        const bool asks = std::string(key) != "imbrel";
        h.openHair();
        h.advance(1);
        h.tap("buttons/b3_1");
        ASSERT_EQ(h.styleOf(2), 4);
        h.tap("homeButton");
        if (asks) {
            EXPECT_EQ(h.game().currentPlace(), hairPlace);
            EXPECT_TRUE(h.find("homePannel")->visible());
            h.tap("homePannel/no");
            EXPECT_FALSE(h.find("homePannel")->visible());
            EXPECT_EQ(h.game().currentPlace(), hairPlace);
            h.tap("homeButton");
            h.tap("homePannel/yes");
        } else {
            EXPECT_EQ(h.find("homePannel"), nullptr) << "imbrel's art has no home panel";
        }
        EXPECT_EQ(h.game().currentPlace(), h.game().chapterPlace()) << "at once, without the transition";
        EXPECT_EQ(h.game().transition()->step(), 1);
        EXPECT_FALSE(h.game().data().hairPlayed);
        EXPECT_EQ(h.game().savedLook().frameHairNr, stored({0, 0, 0, 0}));
        EXPECT_EQ(h.game().progressArray()[3], 0) << "door 3 stays closed";

        // The next visit starts afresh.
        h.game().showPlace(hairPlace);
        EXPECT_EQ(h.styleOf(2), 1);
        EXPECT_EQ(h.look("but_2"), 2);
    }
}

// Done is never disabled: a second tap before "continue" stores again what shows then and
// starts the transition over, and the screen switches once, on the first signal after it.
TEST(HairScreen, DoneTappedAgainBeforeTheSignalStoresAgainAndRestartsTheTransition)
{
    HairHarness h("tessaro");
    h.openHair();
    h.advance(1);
    h.tap("nextButton");
    EXPECT_EQ(h.game().savedLook().frameHairNr, stored({1, 1, 1, 0}));
    h.advance(0.5);
    // Taps between done and the signal change the figure, not what is stored.
    h.tap("buttons/b2_1");
    h.tap("colorPannel/c_4");
    EXPECT_EQ(h.styleOf(2), 3);
    EXPECT_EQ(h.colourOf(2), 4);
    EXPECT_EQ(h.game().savedLook().frameHairNr, stored({1, 1, 1, 0}));

    const int stepBefore = h.game().transition()->step();
    h.tap("nextButton");
    EXPECT_LT(h.game().transition()->step(), stepBefore) << "started over";
    EXPECT_EQ(h.game().transition()->step(), 2) << "from its second step";
    EXPECT_EQ(h.game().savedLook().frameHairNr, stored({3, 1, 1, 0}));
    EXPECT_EQ(h.game().savedLook().frameHairColorNr, stored({4, 6, 6, 0}));

    // The first run's signal would have come 0.3 s into this wait.
    h.advance(h.untilCovered() - 0.2);
    EXPECT_EQ(h.game().currentPlace(), hairPlace);
    h.advance(0.4);
    ASSERT_EQ(h.game().currentPlace(), h.game().chapterPlace());
    auto chapter = h.chapterScreen();
    h.advance(3);
    EXPECT_EQ(h.game().transition()->step(), 1);
    EXPECT_EQ(h.chapterScreen(), chapter) << "one switch only: the chapter screen is not built a second time";
}

// Home confirmed while done's transition runs: the chapter screen comes at once, with door 3
// open since done stored, and the later signal finds the hair screen gone.
TEST(HairScreen, HomeDuringDonesTransitionShowsTheChapterScreenAndTheSignalChangesNothing)
{
    for (const char* key : {"hovrin", "imbrel"}) {
        SCOPED_TRACE(key);
        HairHarness h(key);
        h.openHair();
        h.advance(1);
        h.tap("nextButton");
        h.advance(0.2);
        h.tap("homeButton");
        if (h.find("homePannel"))
            h.tap("homePannel/yes");
        ASSERT_EQ(h.game().currentPlace(), h.game().chapterPlace());
        auto chapter = h.chapterScreen();
        ASSERT_TRUE(chapter);
        EXPECT_EQ(doorLook(h, 3), 1);
        h.advance(3);
        EXPECT_EQ(h.game().currentPlace(), h.game().chapterPlace());
        EXPECT_EQ(h.chapterScreen(), chapter) << "the chapter screen stays: the signal shows no place";
        EXPECT_TRUE(h.game().data().hairPlayed);
        EXPECT_EQ(h.game().transition()->step(), 1) << "the transition played on to its end";
    }
}

TEST(HairScreen, DoneWhileTheHomePanelIsShownStoresAndLeaves)
{
    HairHarness h("quillan");
    h.openHair();
    h.advance(1);
    h.tap("homeButton");
    ASSERT_TRUE(h.find("homePannel")->visible());
    // The panel asks, and takes nothing away: the picker still answers under it.
    h.tap("buttons/b2_1");
    h.tap("colorPannel/c_4");
    EXPECT_EQ(h.styleOf(2), 3);
    EXPECT_EQ(h.colourOf(2), 4);
    h.tap("but_3");
    EXPECT_EQ(h.hair()->catNr(), 3);
    EXPECT_TRUE(h.find("homePannel")->visible());
    h.tap("nextButton");
    EXPECT_TRUE(h.game().data().hairPlayed);
    EXPECT_EQ(h.game().savedLook().frameHairNr, stored({3, 1, 1, 0}));
    EXPECT_EQ(h.game().savedLook().frameHairColorNr, stored({4, 6, 6, 0}));
    h.advance(h.untilCovered());
    EXPECT_EQ(h.game().currentPlace(), h.game().chapterPlace());
}

// The whole road through the chapter screen: door 2 leads here, done back with door 3 open,
// and door 2 again shows the stored hair.
TEST(HairScreen, DoorTwoLeadsHereAndTheNextVisitShowsWhatDoneStored)
{
    HairHarness h("meriwen");
    h.finishDressing();
    h.game().showPlace(frame::places::Dressing); // the chapter screen built anew, as after Next
    h.game().showChapter();
    ASSERT_TRUE(h.chapterScreen());
    h.tap(*h.chapterScreen()->child("door_2"));
    h.advance(1 + h.untilCovered());
    ASSERT_TRUE(h.hair());
    h.advance(1);
    h.tap("but_4");
    h.advance(2);
    h.tap("buttons/b5_1");
    h.tap("colorPannel/c_2");
    h.tap("nextButton");
    h.advance(h.untilCovered());
    ASSERT_EQ(h.game().currentPlace(), h.game().chapterPlace());
    EXPECT_EQ(h.game().savedLook().frameHairNr, stored({1, 1, 6, 0}));
    EXPECT_EQ(h.game().savedLook().frameHairColorNr, stored({6, 6, 2, 0}));

    h.game().showPlace(hairPlace);
    EXPECT_EQ(h.styleOf(4), 6);
    EXPECT_EQ(h.colourOf(4), 2);
    EXPECT_EQ(h.look("but_2"), 2) << "a new visit starts at the front hair";
    EXPECT_EQ(h.hair()->rememberedColour(), 0);
}
