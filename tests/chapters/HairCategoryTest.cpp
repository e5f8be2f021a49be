#include "HairTestModule.h"

#include "module/ModuleEvents.h"

#include <gtest/gtest.h>

using namespace hair_test;

namespace {

double scaleOf(const HairHarness& h, int row, int column = 1)
{
    runtime::DisplayObjectPtr b = h.find("buttons/b" + std::to_string(row) + "_" + std::to_string(column));
    return b ? b->scaleX() : -1;
}

} // namespace

// On entry the front's styles grow in row by row, row r from r x 0.1 s for 0.3 s; the category
// buttons answer only once the sixth row has grown, at 0.9 s.
TEST(HairCategories, OnEntryTheStylesGrowRowByRowAndCategoriesWaitUntilTheLastHasGrown)
{
    HairHarness h("pendrel");
    auto hair = h.openHair();
    for (int row = 1; row <= 6; ++row)
        EXPECT_EQ(scaleOf(h, row), 0) << "no style shows before its turn, row " << row;
    h.advance(0.25);
    EXPECT_GT(scaleOf(h, 1), 0);
    EXPECT_LT(scaleOf(h, 1), 1);
    EXPECT_GT(scaleOf(h, 2), 0);
    EXPECT_EQ(scaleOf(h, 3), 0);
    EXPECT_EQ(scaleOf(h, 6), 0);
    h.advance(0.2);
    EXPECT_EQ(scaleOf(h, 1), 1);
    h.advance(0.38); // 0.83 s
    EXPECT_LT(scaleOf(h, 6), 1);
    h.tap("but_3");
    h.tap("but_4");
    EXPECT_EQ(hair->catNr(), 2) << "category taps wait for the last style";
    EXPECT_EQ(h.look("but_2"), 2);
    EXPECT_EQ(h.look("but_4"), 1);
    h.advance(0.1); // 0.93 s
    EXPECT_EQ(scaleOf(h, 6), 1);
    h.tap("but_3");
    EXPECT_EQ(hair->catNr(), 3);
    EXPECT_EQ(h.look("but_3"), 2);
}

// A switch: the old styles shrink row by row, the panel shows the new part's look at 0.9 s, its
// styles grow until 1.8 s, and category taps wait until then.
TEST(HairCategories, ASwitchShrinksTheOldStylesThenGrowsTheNewOnesAndWaitsUntilTheyHaveGrown)
{
    for (const char* key : {"dostra", "zorath"}) {
        SCOPED_TRACE(key);
        HairHarness h(key);
        auto hair = h.openHair();
        const int columns = hair->styleGrid() ? 5 : 1;
        h.advance(1);
        h.tap("buttons/b2_" + std::to_string(columns));
        if (auto panel = h.find("colorPannel"))
            h.tap("colorPannel/c_3");
        ASSERT_NE(hair->rememberedColour(), 0);
        auto oldLast = h.find("buttons/b6_" + std::to_string(columns));

        h.tap("but_4");
        EXPECT_EQ(h.look("but_4"), 2);
        EXPECT_EQ(h.look("but_2"), 1);
        EXPECT_EQ(h.look("but_3"), 1);
        EXPECT_EQ(hair->catNr(), 4);
        EXPECT_EQ(hair->rememberedColour(), 0);
        if (auto panel = h.find("colorPannel")) {
            EXPECT_FALSE(panel->visible());
        }

        h.advance(0.5);
        for (int column = 1; column <= columns; ++column)
            EXPECT_EQ(scaleOf(h, 1, column), 0) << "row 1 shrank from 0.1 to 0.4 s, every column together";
        EXPECT_EQ(scaleOf(h, 6, columns), 1) << "row 6 shrinks from 0.6 s";
        EXPECT_EQ(h.look("buttons"), 2);
        h.advance(0.35); // 0.85 s
        EXPECT_EQ(h.look("buttons"), 2) << "the panel switches only when the last button has shrunk";
        EXPECT_EQ(h.find("buttons/b6_" + std::to_string(columns)), oldLast);
        h.advance(0.1); // 0.95 s
        EXPECT_EQ(h.look("buttons"), 4);
        for (int row = 1; row <= 6; ++row)
            EXPECT_EQ(scaleOf(h, row, columns), 0) << "the new styles wait for their turn, row " << row;
        h.advance(0.55); // 1.5 s
        h.tap("but_2");
        EXPECT_EQ(hair->catNr(), 4) << "still busy at 1.5 s";
        EXPECT_EQ(h.look("but_2"), 1);
        h.advance(0.35); // 1.85 s
        for (int row = 1; row <= 6; ++row)
            EXPECT_EQ(scaleOf(h, row, columns), 1);
        h.advance(0.15); // 2 s
        h.tap("but_2");
        EXPECT_EQ(hair->catNr(), 2);
        EXPECT_EQ(h.look("but_2"), 2);
    }
}

TEST(HairCategories, TheSelectedCategoryTappedAgainReplaysTheAnimationAndForgetsTheColour)
{
    HairHarness h("varnel");
    auto hair = h.openHair();
    h.advance(1);
    h.tap("buttons/b4_1");
    h.tap("colorPannel/c_2");
    ASSERT_EQ(h.colourOf(2), 2);
    h.tap("but_2");
    EXPECT_EQ(h.look("but_2"), 2);
    EXPECT_FALSE(h.find("colorPannel")->visible());
    EXPECT_EQ(hair->rememberedColour(), 0);
    h.advance(0.5);
    EXPECT_EQ(scaleOf(h, 1), 0) << "the styles pop out";
    h.advance(0.5);
    EXPECT_EQ(h.look("buttons"), 2);
    EXPECT_LT(scaleOf(h, 6), 1) << "and pop in again";
    h.tap("but_3");
    EXPECT_EQ(hair->catNr(), 2) << "busy for 1.8 s";
    h.advance(1);
    EXPECT_EQ(scaleOf(h, 6), 1);
    EXPECT_EQ(h.styleOf(2), 5) << "the figure does not change";
    EXPECT_EQ(h.colourOf(2), 2);
}

// A category tap while the styles still move is ignored entirely: it neither forgets the colour
// chosen meanwhile nor hides the colour panel, in the opening pop-in and in a switch alike.
TEST(HairCategories, ACategoryTapWhileBusyKeepsTheColourAndThePanel)
{
    struct Case {
        const char* key;
        bool switching; // busy with a switch to the middle hair, else with the opening pop-in
    };
    for (const Case& c : {Case{"tessaro", false}, Case{"tessaro", true}, Case{"zorath", false}, Case{"imbrel", true}}) {
        SCOPED_TRACE(std::string(c.key) + (c.switching ? ", switching" : ", opening"));
        HairHarness h(c.key);
        auto hair = h.openHair();
        const bool grid = hair->styleGrid();
        int selected = 2;
        if (c.switching) {
            h.advance(1);
            h.tap("but_3");
            selected = 3;
            h.advance(0.2); // the old sixth row shrinks only from 0.6 s
        } else {
            h.advance(0.5); // the first row has grown in, the sixth has not begun
        }
        // Colour 2 chosen while busy, on a style that shows now (the first row grown in, or
        // the old sixth row not yet shrinking): the grid's third column, or the panel's c_2.
        const std::string row = c.switching ? "6" : "1";
        h.tap("buttons/b" + row + (grid ? "_3" : "_1"));
        if (!grid)
            h.tap("colorPannel/c_2");
        ASSERT_EQ(hair->rememberedColour(), 2);
        ASSERT_EQ(h.colourOf(selected), 2);

        h.tap("but_4");
        EXPECT_EQ(hair->catNr(), selected);
        EXPECT_EQ(h.look("but_" + std::to_string(selected)), 2);
        EXPECT_EQ(h.look("but_4"), 1);
        EXPECT_EQ(hair->rememberedColour(), 2);
        if (!grid) {
            EXPECT_TRUE(h.find("colorPannel")->visible());
            h.tap("colorPannel/c_5");
            EXPECT_EQ(h.colourOf(selected), 5) << "the panel still colours the part styled last";
        }
    }
}

// The old styles take taps until they have shrunk to nothing; such a tap is a style tap for the
// category just chosen.
TEST(HairCategories, AnOldStyleTappedWhileItShrinksRestylesTheNewlyChosenPart)
{
    for (const char* key : {"kestrin", "imbrel"}) {
        SCOPED_TRACE(key);
        HairHarness h(key);
        auto hair = h.openHair();
        const bool grid = hair->styleGrid();
        h.advance(1);
        h.tap("but_3");
        h.advance(0.2);
        h.tap(grid ? "buttons/b6_4" : "buttons/b6_1");
        EXPECT_EQ(h.styleOf(3), 7);
        EXPECT_EQ(h.styleOf(2), 1) << "not the part whose styles are shrinking";
        if (grid) {
            EXPECT_EQ(h.colourOf(3), 3);
        } else {
            EXPECT_TRUE(h.find("colorPannel")->visible()) << "shown again although the category tap hid it";
        }

        // A style at scale 0 takes no taps.
        h.advance(0.4); // row 1 has shrunk away
        ASSERT_EQ(scaleOf(h, 1), 0);
        h.tap("buttons/b1_1");
        EXPECT_EQ(h.styleOf(3), 7);
    }
}

// Leaving while the styles pop in or out leaves nothing behind; the next visit starts at the front.
TEST(HairCategories, LeavingDuringTheAnimationLeavesNothingPendingAndTheNextVisitStartsAtTheFront)
{
    for (double leaveAfter : {0.3, 1.2}) {
        SCOPED_TRACE(leaveAfter);
        HairHarness h("imbrel");
        h.openHair();
        h.advance(1);
        h.tap("but_4");
        h.advance(leaveAfter);
        h.tap("homeButton");
        ASSERT_EQ(h.game().currentPlace(), h.game().chapterPlace());
        h.advance(3);
        EXPECT_EQ(h.game().currentPlace(), h.game().chapterPlace());
        h.game().showPlace(frame::places::Hair);
        EXPECT_EQ(h.hair()->catNr(), 2);
        EXPECT_EQ(h.look("but_2"), 2);
        EXPECT_EQ(h.look("but_4"), 1);
        EXPECT_EQ(h.look("buttons"), 2);
    }
}

// The "but_" scan of the set-up wires clips only: a button with such a name is no category.
TEST(HairCategories, AButtonWhoseNameHoldsButIsNoCategory)
{
    HairHarness h("hovrin");
    auto hair = h.openHair();
    h.advance(1);
    h.tap("but_9");
    EXPECT_EQ(hair->catNr(), 2);
    EXPECT_TRUE(hair->canClickCatBut());
}

// Broken art must not lock the player out: without the last style button the animation still
// ends on time, with a diagnostic line, and the categories answer again.
TEST(HairCategories, WithoutItsLastStyleButtonThePanelStillSwitchesAndCategoriesAnswerAgain)
{
    for (const char* key : {"olvine", "zorath"}) {
        SCOPED_TRACE(key);
        frame::ModuleSettings settings = settingsFor(key);
        HairArt art = artFor(settings);
        art.omit = {art.grid ? "b6_5" : "b6_1"};
        DiagnosticLog log;
        HairHarness h(settings, art);
        auto hair = h.openHair();
        EXPECT_TRUE(log.mentions(art.grid ? "b6_5" : "b6_1"));
        h.advance(0.95);
        EXPECT_TRUE(hair->canClickCatBut());
        h.tap("but_3");
        h.advance(0.85);
        EXPECT_EQ(h.look("buttons"), 2);
        h.advance(0.1);
        EXPECT_EQ(h.look("buttons"), 3);
        h.advance(0.9);
        EXPECT_TRUE(hair->canClickCatBut());
    }
}
