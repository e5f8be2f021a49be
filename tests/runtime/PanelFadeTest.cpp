#include "runtime/Container.h"
#include "runtime/PanelFade.h"
#include "runtime/Stage.h"

#include <gtest/gtest.h>

using namespace runtime;

namespace {

// A panel as screens set it up: hidden and fully transparent.
struct PanelFadeFixture : testing::Test {
    Stage stage{60};
    ContainerPtr panel = Container::create();
    std::shared_ptr<int> screen = std::make_shared<int>(0);
    PanelFade fade{stage.scheduler(), panel, screen};

    PanelFadeFixture()
    {
        stage.root()->addChild(panel);
        panel->setVisible(false);
        panel->setAlpha(0);
    }
};

} // namespace

TEST_F(PanelFadeFixture, FadesInThenOutAndHidesAtTheEnd)
{
    fade.show();
    EXPECT_TRUE(panel->visible());
    stage.advance(0.1);
    EXPECT_GT(panel->alpha(), 0);
    stage.advance(0.25);
    EXPECT_EQ(panel->alpha(), 1);

    fade.hide();
    stage.advance(0.05);
    EXPECT_TRUE(panel->visible());
    EXPECT_GT(panel->alpha(), 0);
    EXPECT_LT(panel->alpha(), 1);
    // The overshooting ease reaches 0 at about 37 % of the fade and holds it, clamped.
    stage.advance(0.1);
    EXPECT_EQ(panel->alpha(), 0);
    EXPECT_TRUE(panel->visible());
    stage.advance(0.2);
    EXPECT_FALSE(panel->visible());
    EXPECT_EQ(panel->alpha(), 0);
}

TEST(PanelFade, ShownAgainDuringItsFadeOutStaysShownAndFadesInFromTheOpacityReached)
{
    // The close button takes taps for as long as the panel fades, so it may be closed again
    // before it is shown again; a later close still ends hidden.
    struct Case {
        int closes;
        bool closedAgainAfterwards;
    };
    for (const Case c : {Case{1, false}, Case{2, false}, Case{3, false}, Case{2, true}}) {
        SCOPED_TRACE(std::to_string(c.closes) + (c.closedAgainAfterwards ? " closes, then closed again" : " closes"));
        Stage stage{60};
        ContainerPtr panel = Container::create();
        stage.root()->addChild(panel);
        panel->setVisible(false);
        panel->setAlpha(0);
        PanelFade fade{stage.scheduler(), panel};

        fade.show();
        stage.advance(0.5);
        for (int i = 0; i < c.closes; ++i) {
            fade.hide();
            stage.advance(0.02);
        }
        double reached = panel->alpha();
        ASSERT_GT(reached, 0);
        ASSERT_LT(reached, 1);

        fade.show();
        EXPECT_FALSE(fade.isFadingOut());
        stage.runStep();
        double expected = reached + (1 - reached) * applyEase(Ease::BackOut, (1.0 / 60) / PanelFade::seconds);
        EXPECT_NEAR(panel->alpha(), expected, 1e-6);
        if (c.closedAgainAfterwards) {
            stage.advance(0.5);
            fade.hide();
        }
        stage.advance(1.0);
        EXPECT_EQ(panel->visible(), !c.closedAgainAfterwards);
        EXPECT_EQ(panel->alpha(), c.closedAgainAfterwards ? 0 : 1);
    }
}

TEST_F(PanelFadeFixture, ClosedDuringItsFadeInEndsHidden)
{
    fade.show();
    stage.advance(0.1);
    fade.hide();
    stage.advance(1.0);
    EXPECT_FALSE(panel->visible());
    EXPECT_EQ(panel->alpha(), 0);
}

TEST_F(PanelFadeFixture, AFadeOutOfAScreenThatIsGoneDoesNothing)
{
    fade.show();
    stage.advance(0.5);
    fade.hide();
    stage.advance(0.1);
    screen.reset();
    stage.advance(1.0);
    EXPECT_TRUE(panel->visible()); // the hiding belonged to the screen
    stage.root()->removeChild(panel.get());
    fade.hide();
    panel.reset();
    stage.advance(1.0); // and a panel that is gone is simply not touched
}
