/*
 * Checks how the module root fits itself to the screen and how long its listeners live. The fit is
 * made when the root joins the stage and again on size changes while it is there; off the stage
 * its scale and position stay as they were.
 */
#include "FrameFixture.h"

#include "module/ModuleEvents.h"

#include <gtest/gtest.h>

using namespace frame_fixture;

namespace {

// A screen size with the scale and top left corner the root must end up with.
struct FitCase {
    int width, height;
    double scale, x, y;
};

} // namespace

TEST(ModuleRootFit, FitsTheDesignAreaToTheScreenWhenShown)
{
    // The numbers follow from an 800x600 area scaled by the smaller ratio and centred. For 480x800
    // that is min(0.6, 1.33) = 0.6, an area 360 high, so y = (800 - 360) / 2 = 220. For 960x540
    // the height decides: 0.9, 720 wide, x = 120.
    const FitCase cases[] = {
        {960, 600, 1.0, 80, 0},
        {480, 800, 0.6, 0, 220},
        {800, 600, 1.0, 0, 0},
        {960, 540, 0.9, 120, 0},
        {900, 600, 1.0, 50, 0},
    };
    for (const FitCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        Harness h;
        h.stage.setScreenSize(c.width, c.height);
        auto root = h.open(settingsFor("varnel"));
        h.stage.root()->addChild(root);
        EXPECT_DOUBLE_EQ(root->scaleX(), c.scale);
        EXPECT_DOUBLE_EQ(root->scaleY(), c.scale);
        EXPECT_DOUBLE_EQ(root->x(), c.x);
        EXPECT_DOUBLE_EQ(root->y(), c.y);
    }
}

TEST(ModuleRootFit, RestsOffTheScreenAndFitsAgainOnEveryShowingAndSizeChange)
{
    Harness h;
    auto root = h.open(settingsFor("brasko"));
    h.stage.setScreenSize(480, 800);
    root->adjustLayout();
    EXPECT_EQ(root->scaleX(), 1) << "no fit while off the screen";
    EXPECT_EQ(root->y(), 0);

    h.stage.root()->addChild(root);
    EXPECT_DOUBLE_EQ(root->scaleX(), 0.6);
    h.stage.setScreenSize(960, 600);
    EXPECT_DOUBLE_EQ(root->scaleX(), 1);
    EXPECT_DOUBLE_EQ(root->x(), 80);

    h.stage.root()->removeChild(root.get());
    h.stage.setScreenSize(480, 800);
    EXPECT_DOUBLE_EQ(root->x(), 80) << "a size change off the screen leaves the module alone";
    h.stage.root()->addChild(root);
    EXPECT_DOUBLE_EQ(root->scaleX(), 0.6);
    EXPECT_DOUBLE_EQ(root->y(), 220);
}

TEST(ModuleRootFit, KeepsAStripFreeAtTheTopWhenAskedTo)
{
    Harness h;
    auto root = h.open(settingsFor("brasko"));
    h.stage.root()->addChild(root);
    h.stage.setScreenSize(800, 700);
    // Of the 700 rows 600 remain under the strip, so the scale stays 1 and the area starts right
    // below it, at y = 100.
    root->adjustLayout(100);
    EXPECT_DOUBLE_EQ(root->scaleX(), 1);
    EXPECT_DOUBLE_EQ(root->y(), 100);
}

TEST(ModuleRoot, ListenersOnTheRootLiveExactlyAsLongAsTheModule)
{
    Harness h;
    auto listenerState = std::make_shared<int>(0);
    std::weak_ptr<int> watch = listenerState;
    {
        auto root = h.open(settingsFor("hovrin"));
        h.stage.root()->addChild(root);
        // The host's listener holds what it captured until the module goes.
        root->addListener(frame::moduleEvents::HomeButtonClicked, runtime::HandlerKey{&h, "home"},
                          [listenerState](runtime::Event&) { ++*listenerState; });
        // Drops the test's own reference, leaving the listener's capture as the one that keeps the
        // value alive.
        listenerState.reset();
        EXPECT_FALSE(watch.expired());
        EXPECT_GT(h.device.activity.activated().size(), 0u);
        // The stage shares ownership of its children, so the root has to leave it for the end of
        // this block to destroy the module.
        h.stage.root()->removeChild(root.get());
    }
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(h.device.activity.activated().size(), 0u);
    EXPECT_EQ(h.device.activity.deactivated().size(), 0u);
}
