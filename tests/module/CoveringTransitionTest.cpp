#include "FrameFixture.h"

#include "module/CoveringTransition.h"
#include "module/ModuleEvents.h"

#include <gtest/gtest.h>

using namespace frame_fixture;

namespace {

// A chapter's screen leaving under cover, the way the dressing and hair chapters return.
struct LeavingChapter : testing::Test {
    // One stage step per display step of the module.
    Harness h{static_cast<double>(settingsFor("pendrel").displayRate)};
    std::shared_ptr<frame::GirlGameRoot> root = h.openShown("pendrel");
    std::shared_ptr<frame::GirlGame> game = root->game();
    std::shared_ptr<frame::CoveringTransition> cover = game->transition();
    int switches = 0;

    runtime::DisplayObjectPtr enterDressing()
    {
        game->showPlace(frame::places::Dressing);
        return game->child("dressingScreen");
    }
    void leaveUnderCover(runtime::DisplayObject& screen)
    {
        game->startTrans(screen, [this] {
            ++switches;
            game->showChapter();
        });
    }
};

} // namespace

TEST_F(LeavingChapter, ContinueComesTwentySevenStepsAfterTheLatestStartAndSwitchesOnce)
{
    runtime::DisplayObjectPtr screen = enterDressing();
    leaveUnderCover(*screen);
    EXPECT_EQ(cover->step(), 2);
    for (int i = 0; i < 10; ++i)
        h.stage.runStep();
    EXPECT_EQ(cover->step(), 12);
    leaveUnderCover(*screen); // Next tapped again
    EXPECT_EQ(cover->step(), 2);
    for (int i = 0; i < 26; ++i)
        h.stage.runStep();
    EXPECT_EQ(switches, 0);
    EXPECT_EQ(game->currentPlace(), frame::places::Dressing);
    h.stage.runStep();
    EXPECT_EQ(switches, 1);
    EXPECT_EQ(game->currentPlace(), frame::places::Chapter);
    h.stage.advance(5);
    EXPECT_EQ(switches, 1);
    EXPECT_EQ(cover->step(), 1);
}

TEST_F(LeavingChapter, AnAnswerThatChangesPlaceAtOnceEndsTheWaitAndTheTransitionPlaysOverTheNewScreen)
{
    runtime::DisplayObjectPtr screen = enterDressing();
    leaveUnderCover(*screen);
    h.stage.runStep();
    game->showChapter(); // home answered yes
    auto chapter = screenOf(*root);
    h.stage.advance(2);
    EXPECT_EQ(switches, 0);
    EXPECT_EQ(screenOf(*root), chapter);
    EXPECT_EQ(cover->step(), 1);
    // The screen the test still holds is off its game: a later run of the transition does not
    // wake its wait either.
    cover->start();
    h.stage.advance(2);
    EXPECT_EQ(switches, 0);
}

TEST_F(LeavingChapter, AScreenThatHasLeftTheGameStartsNoTransition)
{
    // A late completion of a screen kept alive past its place, asking to leave under cover.
    runtime::DisplayObjectPtr screen = enterDressing();
    game->showChapter();
    leaveUnderCover(*screen);
    EXPECT_FALSE(cover->isRunning());
    EXPECT_FALSE(cover->hasListeners(frame::continueEvent));
    h.stage.advance(2);
    EXPECT_EQ(switches, 0);
}

TEST_F(LeavingChapter, ContinueWithNobodyWaitingChangesNothing)
{
    int heard = 0;
    cover->addListener(frame::continueEvent, runtime::HandlerKey{this, "watch"}, [&heard](runtime::Event&) { ++heard; });
    cover->start();
    h.stage.advance(2);
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(game->currentPlace(), frame::places::Chapter);
    EXPECT_FALSE(cover->isRunning());
}

TEST(CoveringTransition, StepsOneByOneAtTheModulesOwnRateAndRestsAfterItsLastStep)
{
    Harness h(60);
    auto root = h.openShown("varnel");
    ASSERT_EQ(settingsFor("varnel").displayRate, 30);
    auto cover = root->game()->transition();
    std::vector<int> seen;
    cover->start();
    for (int i = 0; i < 6; ++i) {
        h.stage.runStep();
        seen.push_back(cover->step());
    }
    EXPECT_EQ(seen, (std::vector<int>{2, 3, 3, 4, 4, 5}));
    h.stage.advance(1.0);
    EXPECT_EQ(cover->step(), 1);
    EXPECT_FALSE(cover->isRunning());
}

TEST(CoveringTransition, ArtTooShortStillLetsTheWaitingScreenGoOn)
{
    Harness h(24);
    DiagnosticLog log;
    ArtOptions art = artFor(settingsFor("dostra"));
    art.transitionSteps = 10;
    auto root = h.open(settingsFor("dostra"), art);
    h.stage.root()->addChild(root);
    EXPECT_TRUE(log.mentions("at least 29"));
    auto game = root->game();
    game->showPlace(frame::places::Hair);
    auto screen = game->child("hairScreen");
    bool switched = false;
    game->startTrans(*screen, [&] {
        switched = true;
        game->showChapter();
    });
    h.stage.advance(2);
    EXPECT_TRUE(switched);
    EXPECT_EQ(game->currentPlace(), frame::places::Chapter);
}

TEST(CoveringTransition, AStartWithinADisplayStepShowsStepTwoForThatStepOnlyWhateverTheStageRate)
{
    // varnel takes 30 display steps a second: one, two or three of them in each step of these
    // stages. The step a delayed start comes in shows step 2; "continue" comes 27 steps later.
    ASSERT_EQ(settingsFor("varnel").displayRate, 30);
    for (double stageRate : {30.0, 15.0, 10.0}) {
        SCOPED_TRACE(stageRate);
        Harness h(stageRate);
        auto root = h.openShown("varnel");
        auto cover = root->game()->transition();
        // Display steps of the module from the one the start comes in, counted as they begin.
        auto steps = std::make_shared<int>(-1);
        root->addListener(runtime::events::Step, runtime::HandlerKey{steps.get(), "count"}, [steps](runtime::Event&) {
            if (*steps >= 0)
                ++*steps;
        });
        int continueAt = -1;
        cover->addListener(frame::continueEvent, runtime::HandlerKey{&continueAt, "watch"},
                           [&](runtime::Event&) { continueAt = *steps; });
        h.stage.scheduler().delayedCall(0.2, [&] {
            *steps = 0;
            cover->start();
        });
        h.stage.advance(3);
        EXPECT_EQ(continueAt, 1 + 27);
    }
}
