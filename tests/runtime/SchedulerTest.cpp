#include "runtime/Container.h"
#include "runtime/Scheduler.h"
#include "runtime/Stage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace runtime;

namespace {

// Drives a scheduler as the stage does: due delayed calls, then tweens, at each display step.
struct SchedulerFixture : testing::Test {
    Scheduler scheduler;
    ContainerPtr box = Container::create();

    void stepAt(double now)
    {
        scheduler.runDelayedCalls(now);
        scheduler.runTweens(now);
    }
};

struct TimedValue {
    double time;
    double x;
};

} // namespace

TEST_F(SchedulerFixture, QuadraticEaseOutByDefaultEndsExactlyWithOneCompletion)
{
    int completions = 0;
    TweenId id = scheduler.tween(box, 1.0, {.x = 100}, {.onComplete = [&] { ++completions; }});
    stepAt(0.5);
    EXPECT_DOUBLE_EQ(box->x(), 75);
    EXPECT_TRUE(scheduler.isRunning(id));
    stepAt(1.0);
    EXPECT_EQ(box->x(), 100);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(scheduler.isRunning(id));
    stepAt(2.0);
    EXPECT_EQ(completions, 1);
}

TEST_F(SchedulerFixture, StartValuesAreTakenAtTheFirstStepAfterTheDelay)
{
    // End values are fixed at the call; whatever moves the object before the tween starts is
    // where the tween starts from.
    box->setScale(1);
    scheduler.tween(box, 1.0, {.x = 100, .scaleX = 0, .scaleY = 0}, {.delay = 0.5, .ease = Ease::Linear});
    stepAt(0.25);
    EXPECT_EQ(box->x(), 0);
    EXPECT_EQ(box->scaleX(), 1);
    box->setX(20);
    box->setScale(0.5);
    stepAt(0.5);
    EXPECT_DOUBLE_EQ(box->x(), 20);
    stepAt(1.0);
    EXPECT_DOUBLE_EQ(box->x(), 60);
    EXPECT_DOUBLE_EQ(box->scaleX(), 0.25);
    stepAt(1.5);
    EXPECT_EQ(box->x(), 100);
    EXPECT_EQ(box->scaleY(), 0);
}

TEST_F(SchedulerFixture, OverlappingTweensFirstStartedSetsEachStepLastEndingDecidesRest)
{
    struct Case {
        const char* name;
        double secondStart, secondSeconds, secondTo;
        std::vector<TimedValue> expected;
    };
    // The first tween always runs linearly from x 0 to 100 over 0..1 s.
    const Case cases[] = {
        // The second ends later: the first rules until it ends, then the second takes over
        // from the start value it took at its own first step (x 20 at 0.2 s).
        {"second ends later", 0.2, 1.0, -100, {{0.2, 20}, {0.6, 60}, {1.0, 100}, {1.1, -88}, {1.2, -100}, {2.0, -100}}},
        // The second ends first: it never shows, and the first decides where the box rests.
        {"second ends first", 0.2, 0.3, -100, {{0.2, 20}, {0.5, 50}, {0.6, 60}, {1.0, 100}, {2.0, 100}}},
        // Same start and length (two taps between the same two steps): the first sets every
        // step, and the one started later ends later and decides.
        {"same end", 0.0, 1.0, -100, {{0.5, 50}, {1.0, -100}, {2.0, -100}}},
        // Both end within one step: their end times, not their starts, decide.
        {"both end in one step, the second later", 0.2, 0.805, -100, {{0.2, 20}, {0.6, 60}, {1.01, -100}, {2.0, -100}}},
        {"both end in one step, the second earlier", 0.2, 0.795, -100, {{0.2, 20}, {0.6, 60}, {1.01, 100}, {2.0, 100}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Scheduler s;
        auto b = Container::create();
        s.setNow(0);
        s.tween(b, 1.0, {.x = 100}, {.ease = Ease::Linear});
        bool secondStarted = false;
        int secondDone = 0;
        for (const auto& e : c.expected) {
            if (!secondStarted && e.time >= c.secondStart) {
                s.setNow(c.secondStart);
                s.tween(b, c.secondSeconds, {.x = c.secondTo}, {.ease = Ease::Linear, .onComplete = [&] { ++secondDone; }});
                secondStarted = true;
                // The second takes its start values at this step, after the first has moved.
                s.runTweens(c.secondStart);
            }
            s.runTweens(e.time);
            EXPECT_NEAR(b->x(), e.x, 1e-9) << "at " << e.time;
        }
        EXPECT_EQ(secondDone, 1); // a tween that never showed still completes
        EXPECT_EQ(s.tweenCount(*b), 0);
    }
}

TEST_F(SchedulerFixture, TweensOfOtherPropertiesRunSideBySide)
{
    scheduler.tween(box, 1.0, {.x = 100}, {.ease = Ease::Linear});
    scheduler.tween(box, 1.0, {.y = 50, .alpha = 0}, {.ease = Ease::Linear});
    stepAt(0.5);
    EXPECT_DOUBLE_EQ(box->x(), 50);
    EXPECT_DOUBLE_EQ(box->y(), 25);
    EXPECT_DOUBLE_EQ(box->alpha(), 0.5);
    EXPECT_EQ(scheduler.tweenCount(*box), 2);
}

TEST_F(SchedulerFixture, StopLeavesPropertiesWhereTheyStandWithoutCompletion)
{
    auto other = Container::create();
    int completions = 0;
    TweenId a = scheduler.tween(box, 1.0, {.x = 100}, {.ease = Ease::Linear, .onComplete = [&] { ++completions; }});
    scheduler.tween(box, 1.0, {.y = 100}, {.ease = Ease::Linear, .onComplete = [&] { ++completions; }});
    scheduler.tween(other, 1.0, {.x = 100}, {.ease = Ease::Linear});
    stepAt(0.25);

    scheduler.stopTween(a);
    stepAt(0.5);
    EXPECT_DOUBLE_EQ(box->x(), 25);
    EXPECT_DOUBLE_EQ(box->y(), 50);

    scheduler.stopTweensOf(*box);
    EXPECT_EQ(scheduler.tweenCount(*box), 0);
    stepAt(2.0);
    EXPECT_DOUBLE_EQ(box->x(), 25);
    EXPECT_DOUBLE_EQ(box->y(), 50);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(other->x(), 100); // another object's tweens are not touched
    scheduler.stopTween(a); // stopping twice, or an unknown id, is harmless
    scheduler.stopTween(9999);
}

TEST_F(SchedulerFixture, FinishJumpsToEndValuesOfTheLastEndingAndRunsCompletions)
{
    std::vector<std::string> order;
    scheduler.tween(box, 2.0, {.x = 300}, {.onComplete = [&] { order.push_back("long"); }});
    scheduler.tween(box, 0.5, {.x = 100, .y = 40}, {.onComplete = [&] { order.push_back("short"); }});
    scheduler.tween(box, 0.5, {.alpha = 0}, {.delay = 1.0, .onComplete = [&] { order.push_back("delayed"); }});
    // As long as the long one and started right after it: it would have ended last.
    scheduler.tween(box, 2.0, {.x = -300}, {.onComplete = [&] { order.push_back("long too"); }});
    stepAt(0.1);

    scheduler.finishTweensOf(*box);
    EXPECT_EQ(box->x(), -300);
    EXPECT_EQ(box->y(), 40);
    EXPECT_EQ(box->alpha(), 0);
    EXPECT_EQ(order, (std::vector<std::string>{"long", "short", "delayed", "long too"}));
    EXPECT_EQ(scheduler.tweenCount(*box), 0);
    stepAt(3.0);
    EXPECT_EQ(order.size(), 4u);
}

TEST_F(SchedulerFixture, CompletionRunsOnlyWhileItsLifeLasts)
{
    auto screen = std::make_shared<int>(0);
    int completions = 0;
    scheduler.tween(box, 0.5, {.x = 10}, {.onComplete = [&] { ++completions; }, .life = screen});
    scheduler.delayedCall(0.5, [&] { ++completions; }, screen);
    screen.reset();
    stepAt(1.0);
    EXPECT_EQ(box->x(), 10); // the tween itself still ran: its object lives
    EXPECT_EQ(completions, 0);
}

TEST_F(SchedulerFixture, ATweenOfAnObjectThatIsGoneDoesNothing)
{
    auto gone = Container::create();
    int completions = 0;
    TweenId id = scheduler.tween(gone, 0.5, {.x = 10}, {.onComplete = [&] { ++completions; }});
    stepAt(0.1);
    std::weak_ptr<DisplayObject> watch = gone;
    gone.reset();
    ASSERT_TRUE(watch.expired()); // the scheduler holds its target weakly
    EXPECT_FALSE(scheduler.isRunning(id));
    stepAt(1.0);
    EXPECT_EQ(completions, 0);
}

TEST_F(SchedulerFixture, OpacityStaysWithinRangeThroughAnOvershootingEase)
{
    box->setAlpha(1);
    scheduler.tween(box, 1.0, {.alpha = 0}, {.ease = Ease::BackOut});
    for (int i = 1; i <= 60; ++i) {
        stepAt(i / 60.0);
        ASSERT_GE(box->alpha(), 0.0) << "step " << i;
        ASSERT_LE(box->alpha(), 1.0) << "step " << i;
    }
    EXPECT_EQ(box->alpha(), 0);
}

TEST_F(SchedulerFixture, DelayedCallsRunOnceInOrderAndCanBeCancelled)
{
    std::vector<int> ran;
    scheduler.delayedCall(1.0, [&] { ran.push_back(2); });
    scheduler.delayedCall(0.5, [&] { ran.push_back(1); });
    DelayId cancelled = scheduler.delayedCall(0.5, [&] { ran.push_back(99); });
    EXPECT_TRUE(scheduler.isPending(cancelled));
    scheduler.cancel(cancelled);
    EXPECT_FALSE(scheduler.isPending(cancelled));
    stepAt(0.4);
    EXPECT_TRUE(ran.empty());
    stepAt(1.0);
    stepAt(2.0);
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
}

TEST_F(SchedulerFixture, CallbacksMayChangeTheSchedulerAndTheTreeWhileItRuns)
{
    auto parent = Container::create();
    auto a = Container::create();
    auto b = Container::create();
    parent->addChild(a);
    parent->addChild(b);
    std::weak_ptr<DisplayObject> watchB = b;
    std::vector<std::string> log;

    // A delayed call that cancels another one due in the same step, and one that schedules a
    // call with no delay, which waits for the next step.
    DelayId victim = 0;
    scheduler.delayedCall(0.5, [&] { scheduler.cancel(victim); log.push_back("canceller"); });
    victim = scheduler.delayedCall(0.5, [&] { log.push_back("victim"); });
    scheduler.delayedCall(0.5, [&] { scheduler.delayedCall(0, [&] { log.push_back("next step"); }); });

    // A completion that destroys the object of another tween ending in the same step (whose
    // completion then does nothing), and starts a new tween, which first moves at the next step.
    scheduler.tween(a, 0.5, {.x = 10}, {.onComplete = [&] {
        parent->removeChild(b.get());
        b.reset();
        scheduler.tween(a, 1.0, {.x = 0}, {.ease = Ease::Linear});
        log.push_back("a done");
    }});
    scheduler.tween(b, 0.5, {.x = 10}, {.onComplete = [&] { log.push_back("b done"); }});

    stepAt(0.5);
    EXPECT_TRUE(watchB.expired());
    EXPECT_EQ(log, (std::vector<std::string>{"canceller", "a done"}));
    EXPECT_EQ(a->x(), 10);
    stepAt(0.6);
    EXPECT_EQ(log.back(), "next step");
    EXPECT_DOUBLE_EQ(a->x(), 9); // from the start value taken here, timed from its start
    stepAt(1.1);
    EXPECT_DOUBLE_EQ(a->x(), 4);
}

TEST_F(SchedulerFixture, CompletionMayFinishOrStopTweensOfAnotherObject)
{
    auto other = Container::create();
    int otherDone = 0;
    scheduler.tween(other, 5.0, {.y = 70}, {.onComplete = [&] { ++otherDone; }});
    TweenId stopped = scheduler.tween(other, 5.0, {.x = 30});
    scheduler.tween(box, 0.5, {.x = 1}, {.onComplete = [&] {
        scheduler.stopTween(stopped);
        scheduler.finishTweensOf(*other);
    }});
    stepAt(0.5);
    EXPECT_EQ(other->y(), 70);
    EXPECT_LT(other->x(), 30);
    EXPECT_EQ(otherDone, 1);
    EXPECT_EQ(scheduler.tweenCount(*other), 0);
}

TEST(SchedulerOnStage, StepsAndDelaysFollowTheStageClock)
{
    Stage stage(60);
    auto box = Container::create();
    stage.root()->addChild(box);
    int calls = 0;
    std::uint64_t stepOfCall = 0;
    stage.scheduler().delayedCall(1.0, [&] { ++calls; stepOfCall = stage.stepCount(); });
    stage.scheduler().tween(box, 0.5, {.x = 100});
    stage.advance(0.25);
    EXPECT_GT(box->x(), 0);
    EXPECT_LT(box->x(), 100);
    stage.advance(1.0);
    EXPECT_EQ(box->x(), 100);
    EXPECT_EQ(calls, 1);
    // A 1 s delay fires on the step at 1 s, not one step late from summed step times.
    EXPECT_LE(stepOfCall, 61u);
}
