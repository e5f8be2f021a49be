/*
 * Drives a Stage by hand and checks how advancing time becomes Step events, what an object hears
 * when it enters, leaves or moves within the shown tree, and which changes ask for a redraw. Time
 * moves here through advance and runStep alone, so step counts can be compared exactly. Listeners
 * write into counters or string logs, and the tests then compare totals or the order of entries.
 * Each test builds its own Stage and tree, so no state passes from one test to the next.
 */
#include "runtime/Stage.h"

#include "TestShapes.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace runtime;
using testing_shapes::box;
using testing_shapes::container;

namespace {


// Counts Step events. The number sits behind a shared_ptr that the listener copies, so a listener
// that outlives its counter still writes to live memory.
struct StepCounter {
    std::shared_ptr<int> n = std::make_shared<int>(0);
    void attach(DisplayObject& o)
    {
        auto c = n;
        // The key carries this counter's address, so two counters on one object have different
        // keys.
        o.addListener(events::Step, HandlerKey{this, "count"}, [c](Event&) { ++*c; });
    }
    int value() const { return *n; }
};

// Records the hooks and events of entering and leaving the stage.
class Watched : public Container {
public:
    // The constructor is private, so make_shared cannot reach it and the object is built with new.
    // Hooks and event listeners write differently worded entries, which lets a test see which of
    // the two ran first.
    static std::shared_ptr<Watched> make(std::vector<std::string>* log, std::string name)
    {
        auto w = std::shared_ptr<Watched>(new Watched(log));
        w->setName(std::move(name));
        // The listener keeps its own copy of the name and holds no pointer to the object that owns
        // it, so it adds no ownership cycle.
        w->addListener(events::AddedToStage, HandlerKey{nullptr, "log"}, [log, n = w->name()](Event&) { log->push_back("added " + n); });
        w->addListener(events::RemovedFromStage, HandlerKey{nullptr, "log"}, [log, n = w->name()](Event&) { log->push_back("removed " + n); });
        return w;
    }
    void onAddedToStage() override { m_log->push_back("hook added " + name()); }
    void onRemovedFromStage() override { m_log->push_back("hook removed " + name()); }

private:
    explicit Watched(std::vector<std::string>* log) : m_log(log) {}
    // Borrowed, not owned: the vector must stay alive as long as hooks or listeners can still
    // write to it.
    std::vector<std::string>* m_log;
};

} // namespace

TEST(StageClock, StepsAtTheStageRateAndEachDomainAtItsOwn)
{
    struct Case {
        double stageRate, moduleRate;
        double seconds;
        // Expected steps are rate times seconds: 24 a second for 2.5 s gives 60 module steps while
        // the stage at 60 takes 150.
        int stageSteps, moduleSteps;
    };
    const Case cases[] = {
        {60, 24, 1.0, 60, 24},
        {60, 24, 2.5, 150, 60},
        {30, 60, 1.0, 30, 60},   // a faster domain takes two steps in each of the stage's
        {60, 0, 1.0, 60, 60},    // no rate of its own: the stage's
        {60, 60, 0.5, 30, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.stageRate << " / " << c.moduleRate << " for " << c.seconds << " s");
        Stage stage(c.stageRate);
        auto module = container("module");
        module->setStepRate(c.moduleRate);
        auto inner = container("inner");
        module->addChild(inner);
        stage.root()->addChild(module);
        StepCounter onStage, onModule;
        onStage.attach(*stage.root());
        // The listener sits on the module's child, so the count also proves that a domain's rate
        // governs what lies below it.
        onModule.attach(*inner);
        // Split the time unevenly: the counts do not depend on how the clock is driven.
        double left = c.seconds;
        // At 60 steps a second 0.25 s spans 15 steps and 0.0001 s only a sliver of one. The slices
        // add up to 0.3631 s, and std::min keeps a run from going past its total: the 0.5 s case
        // has 0.1369 s left for the loop below.
        for (double slice : {0.013, 0.25, 0.0001, 0.1}) {
            stage.advance(std::min(slice, left));
            left -= std::min(slice, left);
        }
        // Repeated subtraction can leave a rounding remainder instead of zero; the tolerance ends
        // the loop then.
        while (left > 1e-12) {
            double slice = std::min(1.0 / 7, left);
            stage.advance(slice);
            left -= slice;
        }
        EXPECT_EQ(stage.stepCount(), static_cast<std::uint64_t>(c.stageSteps));
        EXPECT_EQ(onStage.value(), c.stageSteps);
        EXPECT_EQ(onModule.value(), c.moduleSteps);
    }
}

TEST(StageClock, ADomainCountsFromWhenItIsShownAndStepsOnlyOnStage)
{
    Stage stage(60);
    auto module = container("module");
    module->setStepRate(24);
    StepCounter counter;
    counter.attach(*module);
    // This half second must not be owed to the module later: after one second on stage the count
    // is 24, not 36.
    stage.advance(0.5);
    EXPECT_EQ(counter.value(), 0) << "off stage: no steps";
    stage.root()->addChild(module);
    stage.advance(1.0);
    EXPECT_EQ(counter.value(), 24);
    stage.root()->removeChild(module.get());
    stage.advance(1.0);
    EXPECT_EQ(counter.value(), 24);
    stage.runStep();
    // Stage time runs on whether or not the module is shown: 0.5 + 1.0 + 1.0 from the three
    // advances, and runStep adds one stage step of 1/60 s.
    EXPECT_NEAR(stage.time(), 2.5 + 1.0 / 60, 1e-9);
}

TEST(StageClock, AStepListenerMayRemoveItsScreen)
{
    Stage stage;
    // The block below drops the test's own pointers, so during the step the tree is what keeps the
    // screen alive. The weak pointer then shows whether anything still holds the screen once the
    // step is over.
    std::weak_ptr<Container> alive;
    int laterSteps = 0;
    {
        auto screen = container("screen");
        auto later = container("later");
        screen->addChild(later);
        stage.root()->addChild(screen);
        alive = screen;
        // Captures the stage and not the screen: a listener owning its own screen would keep it
        // alive and the expiry check would fail.
        screen->addListener(events::Step, HandlerKey{nullptr, "close"}, [&stage](Event&) { stage.root()->removeAllChildren(); });
        later->addListener(events::Step, HandlerKey{nullptr, "count"}, [&](Event&) { ++laterSteps; });
    }
    stage.runStep();
    EXPECT_TRUE(alive.expired());
    // Zero also depends on order: the screen's listener has to run before the one on its child.
    EXPECT_EQ(laterSteps, 0) << "a step of a screen that is gone does nothing";
}

TEST(StageScreen, ResizeReachesEveryListenerOnStage)
{
    Stage stage;
    auto deep = container("deep");
    auto holder = container("holder");
    holder->addChild(deep);
    stage.root()->addChild(holder);
    auto off = container("off");
    int deepCalls = 0, offCalls = 0;
    deep->addListener(events::Resize, HandlerKey{nullptr, "r"}, [&](Event&) { ++deepCalls; });
    off->addListener(events::Resize, HandlerKey{nullptr, "r"}, [&](Event&) { ++offCalls; });
    // The expected count of one needs this call to be a real change, so the size has to differ
    // from the one a new Stage starts with.
    stage.setScreenSize(1024, 768);
    EXPECT_EQ(stage.screenWidth(), 1024);
    EXPECT_EQ(stage.screenHeight(), 768);
    stage.setScreenSize(1024, 768);
    EXPECT_EQ(deepCalls, 1) << "the same size again is no change";
    EXPECT_EQ(offCalls, 0);
}

TEST(StageScreen, CurrentIsTheNewestLiveStage)
{
    // Compared again at the end, so the test does not assume that no other Stage is alive around
    // it.
    Stage* before = Stage::current();
    {
        auto first = std::make_unique<Stage>();
        auto second = std::make_unique<Stage>();
        EXPECT_EQ(Stage::current(), second.get());
        auto third = std::make_unique<Stage>();
        // Removing a stage from the middle must leave the newest one current. When the third goes
        // too, the choice falls to the first, past the second that is already gone.
        second.reset(); // out of order
        EXPECT_EQ(Stage::current(), third.get());
        third.reset();
        EXPECT_EQ(Stage::current(), first.get());
        auto shown = box(1, 1);
        first->root()->addChild(shown);
        EXPECT_EQ(shown->stage(), first.get());
    }
    EXPECT_EQ(Stage::current(), before);
}

TEST(StageScreen, EnteringAndLeavingTheStage)
{
    Stage stage;
    std::vector<std::string> log;
    auto outer = Watched::make(&log, "outer");
    auto inner = Watched::make(&log, "inner");
    outer->addChild(inner);
    EXPECT_TRUE(log.empty()) << "joining a tree that is not shown is not entering the stage";
    stage.root()->addChild(outer);
    // Each object runs its hook before its event, and a parent finishes both before its child
    // begins.
    EXPECT_EQ(log, (std::vector<std::string>{"hook added outer", "added outer", "hook added inner", "added inner"}));
    EXPECT_EQ(inner->stage(), &stage);
    log.clear();
    auto other = container("other");
    stage.root()->addChild(other);
    // The object still has a parent here; addChild moves it without a removeChild first.
    other->addChild(outer);
    EXPECT_TRUE(log.empty()) << "moving within the shown tree neither leaves nor enters";
    other->removeChild(outer.get());
    EXPECT_EQ(log, (std::vector<std::string>{"hook removed outer", "removed outer", "hook removed inner", "removed inner"}));
    EXPECT_EQ(inner->stage(), nullptr);

    // A screen that leaves again as it arrives: its children never hear they were shown.
    log.clear();
    // Runs in the middle of entering, after the "log" listener that was added first. The removal
    // is therefore logged after "added outer", and the walk down must notice that outer has left
    // before it reaches inner.
    outer->addListener(events::AddedToStage, HandlerKey{nullptr, "leave"}, [&](Event&) { stage.root()->removeChild(outer.get()); });
    stage.root()->addChild(outer);
    EXPECT_EQ(log, (std::vector<std::string>{"hook added outer", "added outer", "hook removed outer", "removed outer"}));
    EXPECT_EQ(inner->stage(), nullptr);
}

TEST(StageScreen, ChangesAskForARedrawAndStampTheirAncestors)
{
    Stage stage;
    auto holder = container("holder");
    auto s = box(10, 10);
    holder->addChild(s);
    stage.root()->addChild(holder);
    // Building the tree may already have asked for a redraw, so the flag is cleared to make the
    // next check speak for setX alone.
    stage.clearRedraw();
    // Stamps are compared only for being equal or different; by how much they change is not
    // tested.
    auto rootStamp = stage.root()->subtreeStamp(), holderStamp = holder->subtreeStamp();
    auto ownSubtree = s->subtreeStamp(), ownContent = s->contentStamp();
    s->setX(5);
    EXPECT_TRUE(stage.needsRedraw());
    EXPECT_NE(holder->subtreeStamp(), holderStamp);
    EXPECT_NE(stage.root()->subtreeStamp(), rootStamp);
    EXPECT_EQ(s->subtreeStamp(), ownSubtree) << "moving does not change what the object itself shows";
    EXPECT_EQ(s->contentStamp(), ownContent);
    stage.clearRedraw();
    s->setX(5);
    EXPECT_FALSE(stage.needsRedraw()) << "setting the same value is no change";
    // Unlike a move, this reports new content, so the object's own content stamp has to change.
    s->markChanged();
    EXPECT_NE(s->contentStamp(), ownContent);
    EXPECT_TRUE(stage.needsRedraw());
    stage.clearRedraw();
    // Never added to the tree, so its change must not reach this stage.
    auto off = box(1, 1);
    off->setX(3);
    EXPECT_FALSE(stage.needsRedraw());
}

TEST(StageClock, EachStepRunsDelayedCallsThenTweensThenStepListeners)
{
    Stage stage(60);
    auto mover = box(10, 10);
    stage.root()->addChild(mover);
    std::vector<std::string> log;
    // stepCount already gives the number of the running step, so entries made within the same step
    // carry the same number.
    stage.root()->addListener(events::Step, HandlerKey{nullptr, "log"}, [&](Event&) { log.push_back("step " + std::to_string(stage.stepCount())); });
    stage.scheduler().delayedCall(2.0 / 60, [&] { log.push_back("delay " + std::to_string(stage.stepCount())); });
    TweenOptions options;
    options.onComplete = [&] { log.push_back("tween " + std::to_string(stage.stepCount())); };
    stage.scheduler().tween(mover, 1.0 / 60, TweenTo{.x = 100}, options);
    stage.advance(3.0 / 60);
    // Three step entries, one delayed call and one tween end make five.
    ASSERT_GE(log.size(), 5u);
    // Within the one step where both fall due, the delayed call and the tween's end come first.
    auto pos = [&](const std::string& entry) { return std::find(log.begin(), log.end(), entry) - log.begin(); };
    // An entry that is absent gets the position log.size(), so a delayed call that never ran fails
    // this check.
    EXPECT_LT(pos("delay 2"), pos("step 2"));
    // The step on which the tween ends is read from the log, not assumed. substr(6) cuts off
    // "tween ", so "tween 1" is compared with "step 1".
    std::string tweenEntry = *std::find_if(log.begin(), log.end(), [](const std::string& e) { return e.starts_with("tween"); });
    EXPECT_LT(pos(tweenEntry), pos("step " + tweenEntry.substr(6)));
    EXPECT_EQ(mover->x(), 100);
}
