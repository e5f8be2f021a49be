/*
 * Plays the dressing screen by taps and pointer moves and checks which garment part is the colour
 * target, which parts get tinted and which overlay takes a pattern. Putting on a garment scans its
 * parts, sets the target and slides in the picker and the pattern panel. The picker rests at x -4
 * when in and -336 when out, the panel at y 491 and 610. The calls to advance between taps let
 * those slides end before positions are read.
 */
#include "DressingFixture.h"

#include "chapters/dressing/ColourTarget.h"

#include <gtest/gtest.h>

using namespace dressing_fixture;

namespace {

constexpr runtime::ColorTint plum{0x66, 0x22, 0x55};

struct ColourTargetOnScreen : ::testing::Test {
    Harness h;
    std::shared_ptr<chapters::DressingEngine> screen;

    void SetUp() override
    {
        h.open();
        screen = h.enterDressing();
        ASSERT_TRUE(screen);
    }
    std::shared_ptr<runtime::Clip> target() const { return screen->target().toColor(); }
    double pickerX() const { return h.child("pickerMc")->x(); }
    double panelY() const { return h.child("overlay_Mc")->y(); }
};

} // namespace

TEST_F(ColourTargetOnScreen, TheLastPassingPartOfANewGarmentBecomesTheTargetAndBothTakeTheSlotColour)
{
    // Slots count bottom, bodice, sleeves from 0, so index 1 pairs with overlay2. The colour goes
    // in before the tap because the tap is what tints the parts.
    screen->itemsTempColor()[1] = plum; // the bodice slot's colour on this visit
    h.tapGarment("bodice", 1);
    EXPECT_EQ(target(), h.part("bodice_holder", "c_b"));
    EXPECT_EQ(h.partColour("bodice_holder", "c_a"), plum);
    EXPECT_EQ(h.partColour("bodice_holder", "c_b"), plum);
    h.advance(0.6);
    EXPECT_DOUBLE_EQ(pickerX(), -4);
    EXPECT_DOUBLE_EQ(panelY(), 491);
    EXPECT_TRUE(h.child("pickerMc")->visible());

    // The part with looks that is not colourable takes no taps from now on.
    EXPECT_FALSE(h.part("bodice_holder", "trim")->mouseEnabled());
    EXPECT_FALSE(h.part("bodice_holder", "trim")->mouseChildren());

    // A picker move recolours the target only.
    h.moveOverArea({145, 85});
    // The point (145, 85) is inside the 150 by 90 colour area, close to its far corner.
    EXPECT_EQ(h.partColour("bodice_holder", "c_b"), cpOwnColour);
    EXPECT_EQ(h.partColour("bodice_holder", "c_a"), plum);
}

TEST_F(ColourTargetOnScreen, ATapOnTheFirstPassingPartShowsThePickerAndLeavesTheLastAsTarget)
{
    h.tapGarment("bodice", 1);
    h.advance(0.6);
    h.tapTab(2); // the picker goes out
    h.advance(0.6);
    ASSERT_DOUBLE_EQ(pickerX(), -336);
    h.tap(h.part("bodice_holder", "c_a"));
    h.advance(0.6);
    EXPECT_DOUBLE_EQ(pickerX(), -4);
    EXPECT_EQ(target(), h.part("bodice_holder", "c_b"));
    // No colour goes on by a tap.
    EXPECT_FALSE(h.partColour("bodice_holder", "c_a"));
}

TEST_F(ColourTargetOnScreen, AGarmentWhosePartsAllFailBringsThePickerButKeepsTheEarlierTarget)
{
    h.tapTab(3);
    h.tapGarment("sleeves", 1);
    // This target is what the failing bodice must leave alone, so it has to exist before the
    // bodice goes on.
    auto sleeve = target();
    ASSERT_TRUE(sleeve);
    h.tapTab(1);
    h.advance(0.6);
    // Bodice 3 has one part, whose cloth is a gradient with no two neighbouring columns alike, and
    // that makes it fail.
    h.tapGarment("bodice", 3);
    h.advance(0.6);
    EXPECT_DOUBLE_EQ(pickerX(), -4);
    EXPECT_DOUBLE_EQ(panelY(), 491);
    EXPECT_EQ(target(), sleeve);
    h.tap("overlay_Mc/b4");
    EXPECT_EQ(h.look("overlay3"), 4) << "the sleeves' slot, where the target is";
    EXPECT_EQ(h.look("overlay2"), 7);
}

TEST_F(ColourTargetOnScreen, AGarmentWithoutColourablePartsBringsNoPicker)
{
    // Bodice 4 holds nothing but trim, which has looks yet is not colourable. It still stops
    // taking taps, though no picker comes.
    h.tapGarment("bodice", 4);
    h.advance(0.6);
    EXPECT_DOUBLE_EQ(pickerX(), -336);
    EXPECT_DOUBLE_EQ(panelY(), 610);
    EXPECT_FALSE(target());
    EXPECT_FALSE(h.part("bodice_holder", "trim")->mouseEnabled());
}

TEST_F(ColourTargetOnScreen, PatternButtonsPatternTheTargetsSlotAndTheSixthSendsThePanelAway)
{
    h.tapTab(3);
    h.advance(0.1); // the tab's slide out starts before the garment's slide in
    h.tapGarment("sleeves", 2);
    h.advance(0.6);
    h.tap("overlay_Mc/b3");
    EXPECT_EQ(h.look("overlay3"), 3);
    h.advance(0.4);
    EXPECT_DOUBLE_EQ(panelY(), 491);
    h.tap("overlay_Mc/b6");
    EXPECT_EQ(h.look("overlay3"), 6);
    // The slide away is caught halfway at 0.15 s and must be over at 0.35 s.
    h.advance(0.15);
    EXPECT_GT(panelY(), 491);
    EXPECT_LT(panelY(), 610);
    h.advance(0.2);
    EXPECT_DOUBLE_EQ(panelY(), 610);
    EXPECT_DOUBLE_EQ(pickerX(), -4) << "the picker stays";
}

TEST_F(ColourTargetOnScreen, PatternsWithoutATargetOrWithAStaleOneChangeNothing)
{
    auto panel = h.child("overlay_Mc");
    panel->setY(491); // within reach, though nothing brought it up
    h.tap("overlay_Mc/b2");
    h.tap("overlay_Mc/b6");
    h.advance(0.4);
    // Look 7 of an overlay is its empty one, so 7 means no pattern was put on.
    for (const char* overlay : {"overlay1", "overlay2", "overlay3"})
        EXPECT_EQ(h.look(overlay), 7);
    EXPECT_DOUBLE_EQ(panel->y(), 491);

    h.tapGarment("bodice", 2);
    h.advance(0.6);
    // A second tap on a worn garment takes it off, which leaves the target pointing at a part no
    // longer worn.
    h.tapGarment("bodice", 2); // the target's garment goes
    h.advance(0.6);
    h.tap("overlay_Mc/b6");
    h.advance(0.4);
    EXPECT_EQ(h.look("overlay2"), 7);
    EXPECT_DOUBLE_EQ(panel->y(), 491);
}

TEST_F(ColourTargetOnScreen, TheTappedGarmentsHolderDecidesTheSlotWhateverTabIsSelected)
{
    h.tapGarment("bodice", 2);
    h.tapTab(2);
    h.tapGarment("bottom", 1);
    ASSERT_EQ(target(), h.part("bottom_holder", "c"));
    // The tab still says bottom, but the tapped part hangs in bodice_holder, so the pattern goes
    // to overlay2.
    h.tap(h.part("bodice_holder", "c"));
    EXPECT_EQ(target(), h.part("bodice_holder", "c"));
    h.tap("overlay_Mc/b5");
    EXPECT_EQ(h.look("overlay2"), 5);
    EXPECT_EQ(h.look("overlay1"), 7);

    // The pattern and target outlast a change of category.
    h.tapTab(3);
    EXPECT_EQ(target(), h.part("bodice_holder", "c"));
    EXPECT_EQ(h.look("overlay2"), 5);
}

TEST_F(ColourTargetOnScreen, APartTooSmallToPictureFailsAndTheScanGoesOn)
{
    screen->itemsTempColor()[1] = plum;
    h.tapGarment("bodice", 5);
    // The tiny part comes first in the garment, so reaching c shows that the scan went past the
    // failure.
    EXPECT_EQ(target(), h.part("bodice_holder", "c"));
    EXPECT_EQ(h.partColour("bodice_holder", "c"), plum);
    EXPECT_FALSE(h.partColour("bodice_holder", "c_tiny"));
    EXPECT_TRUE(h.child("nextButton")->visible());
    h.advance(0.6);
    EXPECT_DOUBLE_EQ(pickerX(), -4);
}
