/*
 * Drives the garment strip of the dressing screen through taps and checks what shows: the page,
 * the tab looks, the worn garments, the colour picker and the pattern panel. Each test starts from
 * a freshly opened screen and moves time on itself, so a check after a short step sees a slide
 * midway and one after a longer step sees it ended. Garment taps toggle, which lets the tests tell
 * a handler that ran twice from one that ran once.
 */
#include "DressingFixture.h"

#include "chapters/dressing/ColourTarget.h"
#include "chapters/dressing/GarmentStrip.h"

#include <gtest/gtest.h>

using namespace dressing_fixture;

namespace {

struct Strip : ::testing::Test {
    Harness h;
    std::shared_ptr<chapters::DressingEngine> screen;

    void SetUp() override
    {
        // The dressing screen is entered from an opened game. The assertion is fatal, so Google
        // Test skips the test body if there is no screen, and the tests may use the pointer
        // unchecked.
        h.open();
        screen = h.enterDressing();
        ASSERT_TRUE(screen);
    }
    // Inside the tests the bare name means this method; the resting position of the same name
    // needs its namespace in front.
    double stripX() const { return h.child("cat_buttons")->x(); }
    double markerX() const { return h.child("scrollButton")->x(); }
    // Pages count from 0, and strip and marker move in opposite directions: on page 2 the strip
    // stands 400 left of its start and the marker 225 right. The positions are compared as end
    // values, so call this once a slide has ended.
    void expectPage(int page)
    {
        EXPECT_EQ(screen->strip().tweenNr(), page);
        EXPECT_DOUBLE_EQ(stripX(), dressing_fixture::stripX - 200 * page);
        EXPECT_DOUBLE_EQ(markerX(), dressing_fixture::markerX + 112.5 * page);
    }
};

} // namespace

TEST_F(Strip, ArrowsPageThroughThreePagesOneSlideAtATime)
{
    h.tap("prevB");
    h.advance(0.6);
    expectPage(0);

    h.tap("nextB");
    h.advance(0.25);
    EXPECT_LT(stripX(), dressing_fixture::stripX);
    EXPECT_GT(stripX(), dressing_fixture::stripX - 200);
    h.tap("nextB"); // during the slide: nothing
    h.tap("prevB");
    // 0.55 s after the tap that started the slide. Page 1 shows that neither tap made meanwhile
    // was kept for later.
    h.advance(0.3);
    expectPage(1);

    h.tap("nextB");
    h.advance(0.6);
    expectPage(2);
    h.tap("nextB");
    h.advance(0.6);
    expectPage(2);

    h.tap("prevB");
    h.advance(0.6);
    expectPage(1);
}

TEST_F(Strip, ATabOnTheLastPageShowsTheNewCategorysFirstPageAtOnce)
{
    h.tap("nextB");
    h.advance(0.6);
    h.tap("nextB");
    h.advance(0.6);
    h.tapTab(2);
    // No time passes after the tab tap, so a slide back would still show page 2 here.
    expectPage(0);
    EXPECT_EQ(h.look("cat_buttons"), 2);
    EXPECT_EQ(h.look("bodice_1"), 1);
    EXPECT_EQ(h.look("bottom_2"), 2);
    EXPECT_EQ(h.look("sleeves_3"), 1);
    EXPECT_EQ(screen->strip().selectedString(), "bottom");
    h.tapGarment("bottom", 1);
    EXPECT_EQ(h.look("bottom_holder"), 1);
}

TEST_F(Strip, ATabDuringAPageSlideEndsItOnTheFirstPageWithTheArrowsAnswering)
{
    h.tap("nextB");
    h.advance(0.6);
    h.tap("nextB");
    h.advance(0.2);
    h.tapTab(3);
    expectPage(0);
    // Time for a leftover of the broken-off slide to show itself by moving the strip again.
    h.advance(1);
    expectPage(0);
    h.tap("nextB");
    h.advance(0.6);
    expectPage(1);
}

TEST_F(Strip, ATabSlidesThePickerAndThePatternPanelOutAndKeepsTheOutfit)
{
    h.tapGarment("bodice", 2);
    h.moveOverArea({145, 85});
    h.tap("overlay_Mc/b2");
    h.advance(0.6);
    ASSERT_EQ(h.child("pickerMc")->x(), -4);
    ASSERT_EQ(h.child("overlay_Mc")->y(), 491);
    auto target = screen->target().toColor();

    h.tapTab(1); // the current tab again
    // The two panels leave at different speeds: at 0.35 s the pattern panel is already out, while
    // the picker arrives only by the check at 0.55 s.
    h.advance(0.35);
    EXPECT_DOUBLE_EQ(h.child("overlay_Mc")->y(), 610);
    EXPECT_GT(h.child("pickerMc")->x(), -336) << "the picker takes 0.5 s";
    h.advance(0.2);
    EXPECT_DOUBLE_EQ(h.child("pickerMc")->x(), -336);
    EXPECT_DOUBLE_EQ(h.child("pickerMc")->y(), 396.25);
    EXPECT_TRUE(h.child("pickerMc")->visible());
    EXPECT_EQ(h.look("bodice_holder"), 2);
    EXPECT_EQ(h.look("overlay2"), 2);
    EXPECT_EQ(h.partColour("bodice_holder", "c"), cpOwnColour);
    EXPECT_EQ(screen->target().toColor(), target);
}

TEST_F(Strip, AGarmentButtonWearsTakesOffAndReplaces)
{
    h.tapGarment("bodice", 3);
    EXPECT_EQ(h.look("bodice_holder"), 3);
    EXPECT_EQ(h.look("bodice_mask"), 3);
    h.tapGarment("bodice", 5);
    EXPECT_EQ(h.look("bodice_holder"), 5) << "straight to the new garment";
    EXPECT_EQ(h.look("bodice_mask"), 5);
    h.tapGarment("bodice", 5);
    // Look 9 is the holder with nothing worn; the mask follows it.
    EXPECT_EQ(h.look("bodice_holder"), 9);
    EXPECT_EQ(h.look("bodice_mask"), 9);
    h.tapGarment("bodice", 5);
    EXPECT_EQ(h.look("bodice_holder"), 5);
}

TEST_F(Strip, NextShowsExactlyWhileABodiceIsWorn)
{
    h.tapTab(2);
    h.tapGarment("bottom", 1);
    EXPECT_FALSE(h.child("nextButton")->visible()) << "placed visible, but no bodice is worn";
    h.tapTab(1);
    h.tapGarment("bodice", 1);
    EXPECT_TRUE(h.child("nextButton")->visible());
    h.tapTab(3);
    h.tapGarment("sleeves", 2);
    // The second tap takes the sleeves off again, which must not hide the button while the bodice
    // stays on.
    h.tapGarment("sleeves", 2);
    EXPECT_TRUE(h.child("nextButton")->visible());
    h.tapTab(1);
    h.tapGarment("bodice", 1);
    EXPECT_FALSE(h.child("nextButton")->visible());
}

TEST_F(Strip, TakingAGarmentOffHidesThePickerOnlyAndThePatternStaysWithTheSlot)
{
    h.tapGarment("bodice", 2);
    h.tap("overlay_Mc/b3");
    h.advance(0.6);
    h.tapGarment("bodice", 2);
    h.advance(0.6);
    EXPECT_DOUBLE_EQ(h.child("pickerMc")->x(), -336);
    EXPECT_DOUBLE_EQ(h.child("overlay_Mc")->y(), 491);
    EXPECT_EQ(h.look("overlay2"), 3);
    h.tapGarment("bodice", 6);
    EXPECT_EQ(h.look("overlay2"), 3);
}

TEST_F(Strip, HandlersRunOnceAfterTheTabsWereSwitchedBackAndForth)
{
    for (int tab : {2, 1, 3, 1, 1})
        h.tapTab(tab);
    h.tapGarment("bodice", 2);
    EXPECT_EQ(h.look("bodice_holder"), 2) << "a second run would have taken it off again";
    for (int tab : {2, 1})
        h.tapTab(tab);
    h.tapGarment("bodice", 2);
    EXPECT_EQ(h.look("bodice_holder"), 9);
    // Puts the bodice back on, so that there is a worn part to tap below.
    h.tapGarment("bodice", 2);
    // The picker's earlier slides end here, so the count below holds only those started by the
    // next tap.
    h.advance(0.6);
    // One tap on the worn garment: its part's own handler and the holder's, once each, show
    // the picker three times (the part's tap, the test, the pass).
    runtime::Scheduler& scheduler = h.stage.scheduler();
    auto picker = h.child("pickerMc");
    h.tap(h.part("bodice_holder", "c"));
    EXPECT_EQ(scheduler.tweenCount(*picker), 3);
}
