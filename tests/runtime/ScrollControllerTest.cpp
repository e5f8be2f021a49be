#include "runtime/Container.h"
#include "runtime/ScrollController.h"
#include "runtime/Shape.h"
#include "runtime/Stage.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>

using namespace runtime;

namespace {

constexpr int entryCount = 12;
constexpr double entryWidth = 200; // the strip spans 0..2400 in its own units
constexpr double pointerY = 220;

// A line-up in miniature: a strip of twelve tappable entries inside an 800 by 600 viewport.
// Every pointer event is at y = pointerY, which lies on the entries at every scale used here.
struct ScrollFixture : testing::Test {
    std::unique_ptr<Stage> stage;
    ContainerPtr viewport;
    ContainerPtr strip;
    std::array<int, entryCount> taps{};
    std::unique_ptr<ScrollController> scroll;

    void build(double scale, double stepsPerSecond = 60)
    {
        scroll.reset();
        stage = std::make_unique<Stage>(stepsPerSecond);
        viewport = Container::create();
        strip = Container::create();
        stage->root()->addChild(viewport);
        viewport->addChild(strip);
        auto geometry = VectorGeometry::rectangle(Rect::fromEdges(0, 0, entryWidth, 400), Fill{Fill::Kind::Solid, {}});
        for (int i = 0; i < entryCount; ++i) {
            // Entries are containers: a drawing alone is no tap target, its container is.
            auto entry = Container::create();
            entry->addChild(Shape::create(geometry));
            entry->setPosition(i * entryWidth, 100);
            entry->addListener(events::Tap, {this, "tap"}, [this, i](Event&) { ++taps[i]; });
            strip->addChild(entry);
        }
        strip->setScale(scale);
        scroll = std::make_unique<ScrollController>(*stage, strip, Rect::fromEdges(0, 0, 800, 600));
    }

    // A horizontal drag in stage pixels, one move every 10 ms; the finger lifts at once.
    void drag(double fromX, double step, int moves, bool release = true)
    {
        stage->pointerDown({fromX, pointerY});
        double x = fromX;
        for (int i = 0; i < moves; ++i) {
            stage->advance(0.01);
            x += step;
            stage->pointerMove({x, pointerY});
        }
        if (release)
            stage->pointerUp({x, pointerY});
    }

    void tapAt(double x)
    {
        stage->pointerDown({x, pointerY});
        stage->pointerUp({x, pointerY});
    }

    int totalTaps() const
    {
        int n = 0;
        for (int t : taps)
            n += t;
        return n;
    }

    void settle(double seconds = 5)
    {
        stage->advance(seconds);
        ASSERT_FALSE(scroll->isMoving());
    }
};

} // namespace

TEST_F(ScrollFixture, ExtentIsTheContentFromZeroWidenedToTheViewport)
{
    struct Case {
        double scale;
        double stripRightEdge;
        double expectedMax;
    };
    const Case cases[] = {
        {1.0, 2400, 1600},
        {0.5, 2400, 800},  // the viewport covers 1600 of the strip's own units
        {2.0, 2400, 2000},
        {1.0, 600, 0},     // narrower than the viewport: nothing to scroll
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "scale " << c.scale << ", strip to " << c.stripRightEdge);
        build(c.scale);
        while (strip->numChildren() > 0 && strip->localBounds().right() > c.stripRightEdge)
            strip->removeChildAt(strip->numChildren() - 1);
        EXPECT_DOUBLE_EQ(scroll->maxPosition(), c.expectedMax);
    }
}

TEST_F(ScrollFixture, ScrollingAtOnceSetsExactlyThePositionInTheContentsOwnUnits)
{
    for (double scale : {1.0, 0.75, 1.3}) {
        SCOPED_TRACE(scale);
        build(scale);
        for (double p : {53.7, 54.0, 1000.0, 0.0}) {
            scroll->scrollTo(p, false);
            EXPECT_EQ(scroll->position(), p);
            EXPECT_NEAR(strip->x(), -p * scale, 1e-9);
            EXPECT_FALSE(scroll->isMoving());
        }
        // A layout that moves the strip moves the position with it.
        strip->setX(-300 * scale);
        EXPECT_NEAR(scroll->position(), 300, 1e-9);
    }
}

TEST_F(ScrollFixture, ScrolledAtOncePastAnEndItSpringsBack)
{
    build(1.0);
    scroll->scrollTo(-12, false);
    EXPECT_EQ(scroll->position(), -12);
    EXPECT_TRUE(scroll->isMoving());
    settle(2);
    EXPECT_EQ(scroll->position(), 0);

    scroll->scrollTo(1700, false);
    EXPECT_EQ(scroll->position(), 1700);
    settle(2);
    EXPECT_EQ(scroll->position(), 1600);
}

TEST_F(ScrollFixture, DragFollowsTheFingerInTheContentsOwnUnits)
{
    struct Case {
        double scale;
        double expected;
    };
    // 100 pixels of finger travel after the move that started the drag.
    for (const Case& c : {Case{1.0, 100}, Case{0.5, 200}, Case{2.0, 50}}) {
        SCOPED_TRACE(c.scale);
        build(c.scale);
        drag(600, -10, 11, false);
        EXPECT_NEAR(scroll->position(), c.expected, 1e-9);
        EXPECT_TRUE(scroll->isMoving());
        stage->advance(0.2); // held still: no momentum
        stage->pointerUp({490, pointerY});
        stage->advance(0.02);
        EXPECT_FALSE(scroll->isMoving());
        EXPECT_NEAR(scroll->position(), c.expected, 1e-9);
    }
}

TEST_F(ScrollFixture, PulledPastEitherEndItGivesAtRubberBandAndSpringsBack)
{
    build(1.0);
    drag(200, 10, 11, false); // 100 px to the right at the start
    EXPECT_NEAR(scroll->position(), -55, 1e-9);
    stage->advance(0.2);
    stage->pointerUp({310, pointerY});
    stage->advance(0.3);
    EXPECT_LT(scroll->position(), 0);
    EXPECT_GT(scroll->position(), -55);
    settle(1.5);
    EXPECT_EQ(scroll->position(), 0);

    scroll->scrollTo(1600, false);
    drag(600, -10, 11, false);
    EXPECT_NEAR(scroll->position(), 1655, 1e-9);
    stage->pointerUp({490, pointerY}); // released while moving: outward momentum, then back
    settle(2);
    EXPECT_EQ(scroll->position(), 1600);
}

TEST_F(ScrollFixture, MomentumCarriesOnAfterReleaseAndComesToRest)
{
    build(1.0);
    drag(600, -10, 11); // about 1 px per ms
    double released = scroll->position();
    stage->advance(0.2);
    EXPECT_GT(scroll->position(), released + 100);
    EXPECT_TRUE(scroll->isMoving());
    settle(6);
    EXPECT_GT(scroll->position(), 400);
    EXPECT_LT(scroll->position(), 1600);

    // A hard flick toward the end comes to rest exactly at the end.
    drag(700, -60, 8);
    settle(8);
    EXPECT_EQ(scroll->position(), 1600);
}

TEST_F(ScrollFixture, MomentumDoesNotDependOnTheStepRate)
{
    double finals[2];
    double rates[2] = {30, 120};
    for (int i = 0; i < 2; ++i) {
        build(1.0, rates[i]);
        drag(600, -12, 9);
        settle(6);
        finals[i] = scroll->position();
    }
    EXPECT_NEAR(finals[0], finals[1], 1e-6);
}

TEST_F(ScrollFixture, AnimatedScrollGlidesInAFractionOfASecond)
{
    // An arrow step is 200 of the strip's own units, whatever its scale on screen.
    for (double scale : {1.0, 0.5}) {
        SCOPED_TRACE(scale);
        build(scale);
        const double end = scroll->maxPosition();
        scroll->scrollTo(200, true);
        EXPECT_TRUE(scroll->isMoving());
        stage->advance(0.1);
        EXPECT_GT(scroll->position(), 0);
        EXPECT_LT(scroll->position(), 200);
        stage->advance(0.3);
        EXPECT_FALSE(scroll->isMoving());
        EXPECT_EQ(scroll->position(), 200);
        EXPECT_NEAR(strip->x(), -200 * scale, 1e-9);

        // Past the far end: the glide goes there and the strip springs back to the end.
        scroll->scrollTo(end + 200, true);
        stage->advance(0.3);
        EXPECT_GT(scroll->position(), end);
        settle(2);
        EXPECT_EQ(scroll->position(), end);

        scroll->scrollTo(-200, true);
        settle(3);
        EXPECT_EQ(scroll->position(), 0);
    }
}

TEST_F(ScrollFixture, EntriesTakeNoTapsWhileTheStripMoves)
{
    build(1.0);
    tapAt(100);
    EXPECT_EQ(taps[0], 1); // at rest, a tap reaches its entry

    scroll->scrollTo(400, true);
    stage->advance(0.05);
    tapAt(100); // catches the glide: the strip stops and the press is no tap on an entry
    EXPECT_EQ(totalTaps(), 1);
    double caught = scroll->position();
    stage->advance(0.5);
    EXPECT_EQ(scroll->position(), caught);
    EXPECT_FALSE(scroll->isMoving());

    drag(600, -10, 11);
    stage->advance(0.05);
    ASSERT_TRUE(scroll->isMoving());
    tapAt(100);
    EXPECT_EQ(totalTaps(), 1);

    settle(6);
    double p = scroll->position();
    tapAt(100);
    int entry = static_cast<int>((p + 100) / entryWidth);
    EXPECT_EQ(taps[entry], 1 + (entry == 0));

    // A controller dropped mid-glide hands the entries their taps back.
    scroll->scrollTo(0, true);
    stage->advance(0.05);
    ASSERT_FALSE(strip->mouseChildren());
    scroll.reset();
    EXPECT_TRUE(strip->mouseChildren());
    stage->advance(1); // and its listeners are gone with it
}

TEST_F(ScrollFixture, ADragThatStartsCancelsTheTap)
{
    build(1.0);
    stage->pointerDown({100, pointerY});
    stage->advance(0.01);
    stage->pointerMove({120, pointerY});
    stage->advance(0.01);
    stage->pointerMove({100, pointerY});
    stage->advance(0.2);
    stage->pointerUp({100, pointerY});
    EXPECT_EQ(totalTaps(), 0);

    // A wobble below the drag threshold is still a tap.
    stage->advance(1);
    stage->pointerDown({100, pointerY});
    stage->pointerMove({103, pointerY});
    stage->pointerUp({103, pointerY});
    EXPECT_EQ(totalTaps(), 1);
}
