#include "MakeUpFixture.h"

#include <gtest/gtest.h>

using namespace makeup_fixture;

namespace {

constexpr double restX = 720; // where the fixture's art rests every option button

struct Tools : ::testing::Test {
    Harness h;
    std::shared_ptr<chapters::MakeUp> screen;

    void SetUp() override
    {
        h.open("varnel");
        h.storeOutfitAndHair();
        screen = h.enterMakeUp();
        h.wait(0.6); // the zoom has ended
    }
    double optionX(int j) const { return h.at("makeup/buttons/b" + std::to_string(j))->x(); }
    runtime::DisplayObjectPtr option(int j) const { return h.at("makeup/buttons/b" + std::to_string(j)); }
    // Paints the open category with shade j, as the player does: the option, then the face.
    void chooseShade(int j) { h.tap("makeup/buttons/b" + std::to_string(j)); }
    void tapFace() { h.tap("makeup/bodyMc/zone"); }
};

} // namespace

TEST_F(Tools, OpeningACategorySlidesItsButtonsInOneAfterAnotherAndRefusesCategoriesUntilTheLastIsIn)
{
    h.tap("makeup/but_4");
    EXPECT_TRUE(h.shows("makeup/buttons"));
    EXPECT_EQ(h.lookOf("makeup/buttons"), 4);
    for (int j = 1; j <= 6; ++j)
        EXPECT_DOUBLE_EQ(optionX(j), restX + 330) << "b" << j << " starts out of its place";
    h.wait(0.15);
    EXPECT_LT(optionX(1), restX + 330) << "b1 comes in from 0.1 s";
    EXPECT_DOUBLE_EQ(optionX(2), restX + 330);
    h.wait(0.5); // 0.65 s
    EXPECT_LT(optionX(6), restX + 330) << "b6 from 0.6 s";
    EXPECT_DOUBLE_EQ(optionX(3), restX) << "b3 in place at 0.6 s";
    h.tap("makeup/but_2");
    EXPECT_EQ(screen->catNr(), 4) << "refused while the buttons move";
    h.wait(0.2); // 0.85 s
    h.tap("makeup/but_2");
    EXPECT_EQ(screen->catNr(), 4);
    h.wait(0.07); // past 0.9 s
    EXPECT_DOUBLE_EQ(optionX(6), restX);
    EXPECT_TRUE(screen->canClickCatBut());
    h.tap("makeup/but_4");
    EXPECT_TRUE(screen->canClickCatBut()) << "the open category's button does nothing";
}

TEST_F(Tools, SwitchingSlidesTheOldButtonsOutThenTheNewOnesInAndRefusesCategoriesFor2point4Seconds)
{
    h.tap("makeup/but_2");
    h.wait(1);
    auto oldSixth = option(6);
    h.tap("makeup/but_3");
    EXPECT_EQ(screen->catNr(), 3);
    EXPECT_EQ(h.lookOf("makeup/buttons"), 2) << "the old look stays while its buttons leave";
    h.wait(0.45);
    EXPECT_DOUBLE_EQ(optionX(1), restX + 330) << "b1 left from 0.1 s to 0.4 s";
    EXPECT_DOUBLE_EQ(optionX(6), restX);
    h.wait(0.4); // 0.85 s
    EXPECT_EQ(h.lookOf("makeup/buttons"), 2);
    h.wait(0.1); // 0.95 s
    EXPECT_EQ(h.lookOf("makeup/buttons"), 3);
    EXPECT_NE(option(6), oldSixth) << "the new look's buttons are fresh, at their resting places";
    EXPECT_DOUBLE_EQ(optionX(1), restX + 330) << "b1 of the new look comes in from 1.1 s";
    h.wait(1.4); // 2.35 s
    EXPECT_FALSE(screen->canClickCatBut());
    EXPECT_GT(optionX(6), restX);
    h.wait(0.07); // past 2.4 s
    EXPECT_TRUE(screen->canClickCatBut());
    EXPECT_DOUBLE_EQ(optionX(6), restX);
}

TEST_F(Tools, ClosingPutsTheToolsAwayAndTheSlidesRunOnUnseen)
{
    // During a switch's slide-out: the new buttons still come in at 0.9 s, with the opening's
    // stagger, so categories are refused for 1.8 s; the next category is then a switch again.
    h.tap("makeup/but_2");
    h.wait(1);
    h.tap("makeup/but_5");
    h.wait(0.3);
    h.tap("makeup/buttons/xb");
    EXPECT_FALSE(h.shows("makeup/buttons"));
    EXPECT_FALSE(screen->subActive());
    h.wait(0.65); // 0.95 s
    EXPECT_EQ(h.lookOf("makeup/buttons"), 5);
    EXPECT_FALSE(h.shows("makeup/buttons"));
    h.wait(0.8); // 1.75 s
    EXPECT_FALSE(screen->canClickCatBut());
    h.wait(0.07);
    EXPECT_TRUE(screen->canClickCatBut());
    EXPECT_TRUE(screen->subActive());

    h.tap("makeup/but_6");
    EXPECT_TRUE(h.shows("makeup/buttons"));
    EXPECT_EQ(h.lookOf("makeup/buttons"), 5) << "a switch: look 5's buttons go out first";
    h.wait(2.5);
    EXPECT_EQ(h.lookOf("makeup/buttons"), 6);
    EXPECT_TRUE(screen->canClickCatBut());

    // After a plain close, the open category does nothing and another one is an opening.
    h.tap("makeup/buttons/xb");
    h.tap("makeup/but_6");
    EXPECT_FALSE(h.shows("makeup/buttons"));
    h.tap("makeup/but_2");
    EXPECT_EQ(h.lookOf("makeup/buttons"), 2);
    EXPECT_DOUBLE_EQ(optionX(1), restX + 330);
    h.wait(0.95);
    EXPECT_TRUE(screen->canClickCatBut());
}

// The close button with a shade chosen puts the tool away as a category tap does; the open
// category stays open for the next choice.
TEST_F(Tools, ClosingWithAToolInUseGivesThePointerBack)
{
    h.tap("makeup/but_6");
    h.wait(1);
    chooseShade(4);
    ASSERT_TRUE(h.stage.pointerHidden());
    h.tap("makeup/buttons/xb");
    EXPECT_FALSE(h.stage.pointerHidden());
    auto cursor = h.at("makeup/mouseCursor");
    EXPECT_FALSE(cursor->visible());
    EXPECT_DOUBLE_EQ(cursor->x(), 0);
    EXPECT_DOUBLE_EQ(cursor->y(), 0);
    EXPECT_FALSE(h.shows("makeup/bodyMc/zone"));
    h.moveTo({200, 200});
    EXPECT_DOUBLE_EQ(cursor->x(), 0) << "the cursor no longer follows";
    EXPECT_EQ(screen->catNr(), 6);
    EXPECT_EQ(h.game().savedLook().makeUpArray[4], 0);
}

// Closed while an opening's buttons still come in: they go on coming in unseen, categories stay
// refused until the last is in, and the next category is an opening again, not a switch.
TEST_F(Tools, ClosingDuringAnOpeningLeavesTheNextCategoryAnOpening)
{
    h.tap("makeup/but_2");
    h.wait(0.3);
    h.tap("makeup/buttons/xb");
    EXPECT_FALSE(h.shows("makeup/buttons"));
    EXPECT_FALSE(screen->subActive());
    h.wait(0.55); // 0.85 s
    h.tap("makeup/but_3");
    EXPECT_EQ(screen->catNr(), 2) << "refused until the sixth button is in";
    h.wait(0.07); // past 0.9 s
    EXPECT_DOUBLE_EQ(optionX(6), restX);
    EXPECT_TRUE(screen->canClickCatBut());
    EXPECT_FALSE(screen->subActive());

    h.tap("makeup/but_3");
    EXPECT_TRUE(h.shows("makeup/buttons"));
    EXPECT_EQ(h.lookOf("makeup/buttons"), 3) << "an opening puts the new look on at once";
    EXPECT_DOUBLE_EQ(optionX(1), restX + 330);
    h.wait(0.95);
    EXPECT_TRUE(screen->canClickCatBut()) << "an opening's 0.9 s, not a switch's 2.4 s";
}

TEST_F(Tools, AnOptionSwapsThePointerForTheToolWhichFollowsItAndLetsTapsThrough)
{
    h.tap("makeup/but_3");
    h.wait(1);
    const runtime::Point tapped = h.centreOf("makeup/buttons/b5");
    chooseShade(5);
    EXPECT_TRUE(h.stage.pointerHidden());
    auto cursor = h.at("makeup/mouseCursor");
    EXPECT_TRUE(cursor->visible());
    EXPECT_EQ(h.lookOf("makeup/mouseCursor"), 3);
    EXPECT_EQ(h.lookOf("makeup/mouseCursor/m"), 5);
    EXPECT_DOUBLE_EQ(cursor->x(), tapped.x) << "its origin is on the pointer";
    EXPECT_DOUBLE_EQ(cursor->y(), tapped.y);
    EXPECT_TRUE(h.shows("makeup/bodyMc/zone"));
    EXPECT_EQ(h.lookOf("makeup/bodyMc/cat_3"), 7) << "nothing on the face until it is tapped";
    EXPECT_EQ(h.game().savedLook().makeUpArray[1], 0);

    const runtime::Point face = h.centreOf("makeup/bodyMc/zone");
    h.moveTo({30, 590});
    EXPECT_DOUBLE_EQ(cursor->x(), 30);
    EXPECT_DOUBLE_EQ(cursor->y(), 590);
    h.moveTo(face);
    EXPECT_DOUBLE_EQ(cursor->x(), face.x);
    tapFace(); // the cursor now lies over the face
    EXPECT_EQ(h.lookOf("makeup/bodyMc/cat_3"), 5);
    EXPECT_EQ(h.game().savedLook().makeUpArray[1], 5);

    chooseShade(2);
    EXPECT_EQ(h.lookOf("makeup/mouseCursor/m"), 2);
    EXPECT_EQ(screen->currentCatFrame(), 2);
    EXPECT_EQ(h.lookOf("makeup/bodyMc/cat_3"), 5) << "a new shade waits for the next tap";
}

// Each tap shows the shade, stores it and steps the layer's opacity by 0.2, from full back to 0.
TEST_F(Tools, EveryTapOnTheFaceStoresTheShadeAndStepsTheOpacity)
{
    struct Case {
        int category;
        std::vector<double> opacities; // after each tap, from the art's starting opacity
    } cases[] = {
        {2, {0.2, 0.4, 0.6, 0.8, 1, 0, 0.2}}, // starts transparent: five taps to full
        {3, {0.7, 0.9, 1, 0, 0.2}},           // starts at 0.5: 1.1 shows as full, then 0
        {4, {0, 0.2}},                        // starts full: the first tap clears it
    };
    bool first = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.category);
        const std::string layer = "makeup/bodyMc/cat_" + std::to_string(c.category);
        h.tap("makeup/but_" + std::to_string(c.category));
        h.wait(first ? 1 : 2.5);
        first = false;
        chooseShade(6);
        for (std::size_t i = 0; i < c.opacities.size(); ++i) {
            if (i == 2)
                chooseShade(3); // another shade keeps the layer's opacity
            tapFace();
            const int shade = i < 2 ? 6 : 3;
            EXPECT_EQ(h.lookOf(layer), shade);
            EXPECT_EQ(h.game().savedLook().makeUpArray[static_cast<std::size_t>(c.category - 2)], shade);
            EXPECT_NEAR(h.at(layer)->alpha(), c.opacities[i], 1e-9) << "tap " << i + 1;
        }
    }
    EXPECT_FALSE(h.game().data().makeUpPlayed) << "taps set no flag";
}

TEST_F(Tools, ACategoryTapEndsTheToolButTheOpenCategoryKeepsIt)
{
    h.tap("makeup/but_2");
    h.wait(1);
    chooseShade(1);
    h.tap("makeup/but_2");
    EXPECT_TRUE(h.stage.pointerHidden()) << "the open category's button does nothing";
    EXPECT_TRUE(h.shows("makeup/bodyMc/zone"));

    h.tap("makeup/but_7");
    EXPECT_FALSE(h.stage.pointerHidden());
    auto cursor = h.at("makeup/mouseCursor");
    EXPECT_FALSE(cursor->visible());
    EXPECT_DOUBLE_EQ(cursor->x(), 0);
    EXPECT_DOUBLE_EQ(cursor->y(), 0);
    EXPECT_FALSE(h.shows("makeup/bodyMc/zone"));
    h.moveTo({200, 200});
    EXPECT_DOUBLE_EQ(cursor->x(), 0) << "the cursor no longer follows";
    EXPECT_EQ(h.game().savedLook().makeUpArray[0], 0) << "choosing without tapping stores nothing";
}

// An old option still leaving during a switch picks the shade for the category just chosen.
TEST_F(Tools, AnOldOptionTappedWhileItLeavesPaintsTheNewCategory)
{
    h.tap("makeup/but_2");
    h.wait(1);
    h.tap("makeup/but_6");
    h.wait(0.05);
    chooseShade(4); // b4 of category 2 waits until 0.4 s to leave
    EXPECT_EQ(h.lookOf("makeup/mouseCursor"), 6);
    h.wait(2.5);
    EXPECT_TRUE(h.stage.pointerHidden()) << "the tool stays while the new look comes in";
    h.moveTo(h.centreOf("makeup/bodyMc/zone"));
    tapFace();
    EXPECT_EQ(h.lookOf("makeup/bodyMc/cat_6"), 4);
    EXPECT_EQ(h.lookOf("makeup/bodyMc/cat_2"), 7);
    EXPECT_EQ(h.game().savedLook().makeUpArray[4], 4);
}

// However the screen goes with a tool in use, the player gets the system pointer back and a
// later pointer move reaches nothing of it.
TEST_F(Tools, TheScreenGoingWithAToolInUseGivesThePointerBack)
{
    h.tap("makeup/but_5");
    h.wait(1);
    chooseShade(2);
    ASSERT_TRUE(h.stage.pointerHidden());
    std::weak_ptr<chapters::MakeUp> gone = screen;
    screen.reset();
    h.game().restart();
    EXPECT_FALSE(h.stage.pointerHidden());
    EXPECT_TRUE(gone.expired());
    h.moveTo({100, 100});
    h.wait(3);
    EXPECT_EQ(h.game().currentPlace(), frame::places::Chapter);
}
