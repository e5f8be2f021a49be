/*
 * Plays the line-up, the scrolling strip of girls, on screens of several sizes and checks its
 * layout, choice timing, scrolling and music. Input enters as taps at stage positions, as stepped
 * pointer events or as direct calls to the arrows' handlers, and results are read from the
 * line-up, the game's stored state and the recorded music. Tests move time on by stepping or
 * advancing the bed, so the one-second delay before a choice is raised and the two-second return
 * to look 1 can be checked on either side. A bed must have reached the line-up before entry or
 * tapEntry is used.
 */
#include "Testbed.h"
#include "host/GameEvent.h"
#include "host/LineUpScreen.h"
#include "runtime/ScrollController.h"

#include <gtest/gtest.h>

namespace host_tests {
namespace {

using platform::RecordedMusic;

runtime::ClipPtr entry(const Testbed& bed, const std::string& key)
{
    // Null entries are skipped. An unknown key gives null, which tapEntry would dereference, so
    // the key passed there must be in the strip.
    for (const runtime::ClipPtr& e : bed.lineUp()->girlsArray())
        if (e && e->name() == key)
            return e;
    return nullptr;
}

void tapEntry(Testbed& bed, const std::string& key)
{
    // The bounds are taken at the moment of the tap, so the tap follows the entry wherever
    // scrolling or a resize has put it.
    runtime::Rect bounds = entry(bed, key)->boundsIn(nullptr);
    bed.tapAt(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
}

// Counts "girl_selected" events raised by one line-up, with their keys.
struct SelectionLog {
    std::vector<std::string> keys;
    std::shared_ptr<int> owner = std::make_shared<int>(0);
    void listen(host::LineUpScreen& lineUp)
    {
        // The address of owner makes the handler key unique to this log. The handler holds this,
        // so the log must stay at its address and outlive the events it counts.
        lineUp.addListener(host::GameEvent::GIRL_SELECTED, runtime::HandlerKey{owner.get(), "log"},
                           [this](runtime::Event& e) { keys.push_back(e.data); }, owner);
    }
};

struct LayoutCase {
    int width, height;
};

TEST(LineUpScreen, LaysItsPartsOutForEachScreenSize)
{
    for (LayoutCase c : {LayoutCase{800, 600}, {960, 540}, {480, 800}, {1920, 1080}, {1024, 768}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        Testbed bed("Linux", c.width, c.height);
        bed.toLineUp();
        auto lineUp = bed.lineUp();
        ASSERT_TRUE(lineUp);
        // The scale that fits the 800 by 600 design on the screen. For 960 by 540 it is min(1.2,
        // 0.9) = 0.9, so the background is 720 wide and starts at x = 120; for 480 by 800 it is
        // 0.6 and the background starts at y = 220.
        const double s = std::min(c.width / 800.0, c.height / 600.0);

        auto strip = lineUp->viewport()->child("girls");
        ASSERT_TRUE(strip) << "the strip scrolls inside the viewport";
        EXPECT_NEAR(strip->scaleX(), s, 1e-9);
        EXPECT_NEAR(strip->x(), 0, 1e-9);
        EXPECT_NEAR(strip->y(), 0, 1e-9);

        auto bg = lineUp->child("bg");
        EXPECT_NEAR(bg->scaleX(), s, 1e-9);
        EXPECT_NEAR(bg->x(), (c.width - 800 * s) / 2, 1e-9);
        EXPECT_NEAR(bg->y(), (c.height - 600 * s) / 2, 1e-9);

        auto buttons = lineUp->child("buttons");
        // The arrows scale by width alone, 1.2 for 960 by 540 where the other parts have 0.9, and
        // are centred in height.
        EXPECT_NEAR(buttons->scaleX(), c.width / 800.0, 1e-9) << "the arrows span the width";
        EXPECT_NEAR(buttons->x(), 0, 1e-9);
        EXPECT_NEAR(buttons->y(), (c.height - buttons->height()) / 2, 1e-9);

        auto sound = lineUp->child("soundButton");
        EXPECT_NEAR(sound->scaleX(), s, 1e-9);
        EXPECT_NEAR(sound->x(), sound->width() / 2, 1e-9);
        EXPECT_NEAR(sound->y(), c.height - sound->height() / 2, 1e-9);

        // The viewport: an outline W + 1 by H - 1, measured with its line as W + 2 by H.
        const runtime::Rect& viewport = lineUp->containerViewport();
        EXPECT_DOUBLE_EQ(viewport.x, 0);
        EXPECT_DOUBLE_EQ(viewport.y, 0);
        EXPECT_DOUBLE_EQ(viewport.width, c.width + 2);
        EXPECT_DOUBLE_EQ(viewport.height, c.height);

        // Bottom to top: the background, the viewport with the strip, the arrows, the switch.
        EXPECT_LT(lineUp->indexOf(bg.get()), lineUp->indexOf(lineUp->viewport().get()));
        EXPECT_LT(lineUp->indexOf(lineUp->viewport().get()), lineUp->indexOf(buttons.get()));
        EXPECT_EQ(lineUp->indexOf(sound.get()), lineUp->numChildren() - 1);
    }
}

TEST(LineUpScreen, ALaterResizeLaysOutAgainButKeepsTheViewport)
{
    Testbed bed;
    bed.toLineUp();
    auto lineUp = bed.lineUp();
    lineUp->scroll()->scrollTo(300, false);
    bed.resize(1600, 1200);
    EXPECT_NEAR(lineUp->child("bg")->scaleX(), 2, 1e-9);
    EXPECT_NEAR(lineUp->child("buttons")->scaleX(), 2, 1e-9);
    auto strip = lineUp->viewport()->child("girls");
    EXPECT_NEAR(strip->scaleX(), 2, 1e-9);
    // Still 800 + 2 by 600 from the first layout, although the screen is now 1600 by 1200.
    EXPECT_DOUBLE_EQ(lineUp->containerViewport().width, 802);
    EXPECT_DOUBLE_EQ(lineUp->containerViewport().height, 600);

    // The layout puts the strip at (0, 0) again, and the scroll follows it there.
    EXPECT_NEAR(strip->x(), 0, 1e-9);
    EXPECT_NEAR(strip->y(), 0, 1e-9);
    EXPECT_NEAR(lineUp->scroll()->position(), 0, 1e-9);
    bed.step();
    EXPECT_NEAR(strip->x(), 0, 1e-9) << "the controller leaves the strip where the layout put it";
    // A marker value: without a store by the tap, the check at the end would read 77 and not 0.
    bed.game->common().setLineUpScreenPositionX(77);
    tapEntry(bed, "imbrel");
    ASSERT_EQ(entry(bed, "imbrel")->currentLook(), 2);
    EXPECT_EQ(bed.game->common().lineUpScreenPositionX(), 0) << "a choice now stores the start";
}

TEST(LineUpScreen, EveryEntryIsCachedAsABitmap)
{
    Testbed bed;
    bed.toLineUp();
    for (const runtime::ClipPtr& e : bed.lineUp()->girlsArray()) {
        ASSERT_TRUE(e);
        EXPECT_TRUE(e->cacheAsBitmap()) << e->name();
    }
    EXPECT_EQ(bed.lineUp()->girlsArray().front()->name(), "imbrel");
    EXPECT_EQ(bed.lineUp()->girlsArray().back()->name(), "tessaro");
}

TEST(LineUpScreen, AChosenEntryShowsLookTwoRaisesItsKeyAfterOneSecondAndTurnsBackAfterTwo)
{
    Testbed bed;
    bed.toLineUp();
    SelectionLog log;
    log.listen(*bed.lineUp());
    auto lineUp = bed.lineUp();
    auto chosen = entry(bed, "meriwen");
    // Keep the game from acting on the choice, so only the line-up's timing shows.
    lineUp->removeListener(host::GameEvent::GIRL_SELECTED, *bed.game, "girlSelected");

    tapEntry(bed, "meriwen");
    EXPECT_EQ(chosen->currentLook(), 2);
    // The waits add up to 0.99, 1.01, 1.99 and 2.01 seconds since the tap, one just before and one
    // just after each delay.
    bed.advance(0.99);
    EXPECT_TRUE(log.keys.empty());
    bed.advance(0.02);
    EXPECT_EQ(log.keys, std::vector<std::string>{"meriwen"});
    EXPECT_EQ(chosen->currentLook(), 2);
    bed.advance(0.98);
    EXPECT_EQ(chosen->currentLook(), 2);
    bed.advance(0.02);
    EXPECT_EQ(chosen->currentLook(), 1);
}

// Pointer input as the desktop hands it over: one event at a time, display steps between, and
// the cursor's shape asked for after every step, as the desktop's loop asks every frame.
struct DesktopPointer {
    Testbed& bed;

    void steps(int count)
    {
        for (int i = 0; i < count; ++i) {
            bed.step();
            (void)bed.stage.handCursor();
        }
    }
    void moveTo(runtime::Point to, int moves)
    {
        // The start is read once, so the points are evenly spaced: from x = 0 to 400 in 4 moves
        // gives 100, 200, 300 and 400. A single move is a jump straight to the target.
        const runtime::Point from = bed.stage.pointer();
        for (int i = 1; i <= moves; ++i) {
            bed.stage.pointerMove({from.x + (to.x - from.x) * i / moves, from.y + (to.y - from.y) * i / moves});
            steps(1);
        }
    }
    void click(int heldSteps)
    {
        bed.stage.pointerDown(bed.stage.pointer());
        steps(heldSteps);
        bed.stage.pointerUp(bed.stage.pointer());
    }
};

runtime::Point centre(const runtime::DisplayObjectPtr& object)
{
    runtime::Rect b = object->boundsIn(nullptr);
    return {b.x + b.width / 2, b.y + b.height / 2};
}

TEST(LineUpScreen, TheFirstTapOnAGirlAfterTheTitleChoosesHer)
{
    struct Pacing {
        const char* what;
        bool overHerBeforeTheLineUp; // the pointer waits where she will stand, and clicks unmoved
        int moves, heldSteps, stepsBeforeTheTap;
    };
    const Pacing pacings[] = {
        {"one jump and a quick click in the line-up's first step", false, 1, 0, 0},
        {"a slow move and a held click, resting first where the start button was", false, 12, 6, 30},
        {"the line-up comes under a pointer already over her", true, 4, 3, 5},
    };
    for (const Pacing& p : pacings) {
        SCOPED_TRACE(p.what);
        Testbed bed;
        DesktopPointer pointer{bed};
        pointer.moveTo(centre(bed.find("titleScreen/startButton")), 3);
        pointer.click(p.heldSteps);
        const runtime::Point her{400, 300}; // brasko's entry in the test art
        if (p.overHerBeforeTheLineUp)
            pointer.moveTo(her, p.moves);
        // Stops at the first step that brings the line-up, so the pacing without a wait can tap it
        // at once. The limit of 120 steps keeps the loop from hanging if it does not come.
        for (int i = 0; i < 120 && !bed.lineUp(); ++i)
            pointer.steps(1);
        ASSERT_TRUE(bed.lineUp());
        // Guards the fixed point above: if the art places brasko elsewhere, the test ends here
        // instead of tapping another spot.
        ASSERT_EQ(centre(entry(bed, "brasko")), her);

        pointer.steps(p.stepsBeforeTheTap);
        if (!p.overHerBeforeTheLineUp)
            pointer.moveTo(her, p.moves);
        pointer.click(p.heldSteps);
        EXPECT_EQ(entry(bed, "brasko")->currentLook(), 2) << "the first tap counts";
        // One second of steps and one more, enough for the delay before the choice is raised.
        pointer.steps(static_cast<int>(bed.stage.stepRate()) + 1);
        EXPECT_TRUE(bed.game->moduleShown());
        EXPECT_EQ(bed.game->girlGameName(), "brasko");
    }
}

TEST(LineUpScreen, TheDelaysStillActAfterTheLineUpHasLeft)
{
    Testbed bed;
    bed.toLineUp();
    SelectionLog log;
    std::weak_ptr<host::LineUpScreen> lineUp = bed.lineUp();
    log.listen(*bed.lineUp());
    auto chosen = entry(bed, "varnel");
    tapEntry(bed, "varnel");
    tapEntry(bed, "brasko"); // within the second: its event comes after the module is shown
    bed.advance(1.0);
    bed.step();
    ASSERT_TRUE(bed.game->moduleShown());
    EXPECT_FALSE(bed.game->screen()) << "the line-up is gone from the game";
    bed.advance(1.0);
    EXPECT_EQ(chosen->currentLook(), 1) << "the entry still turns back";
    EXPECT_EQ(log.keys, (std::vector<std::string>{"varnel", "brasko"})) << "the late event is still raised";
    // The game acted on the first event; brasko's, raised once the module was up, must not change
    // the girl.
    EXPECT_EQ(bed.game->girlGameName(), "varnel");
}

TEST(LineUpScreen, StoresTheScrollPositionWithinTheTapWithoutItsFraction)
{
    Testbed bed;
    bed.toLineUp();
    bed.lineUp()->scroll()->scrollTo(53.7, false);
    tapEntry(bed, "pendrel");
    EXPECT_EQ(bed.game->common().lineUpScreenPositionX(), 53);

    // The fraction is cut off towards zero, not rounded down: -12.4 gives -12 and -0.5 gives 0,
    // where rounding down would give -13 and -1.
    for (auto [scroll, stored] : {std::pair{53.7, 53}, {-12.4, -12}, {0.999, 0}, {-0.5, 0}, {1008.0, 1008}}) {
        bed.game->common().setLineUpScreenPositionX(scroll);
        EXPECT_EQ(bed.game->common().lineUpScreenPositionX(), stored) << scroll;
    }
}

TEST(LineUpScreen, TheNextLineUpOpensWhereTheLastGirlWasChosen)
{
    Testbed bed;
    bed.toLineUp();
    EXPECT_DOUBLE_EQ(bed.lineUp()->scroll()->position(), 0) << "the first line-up of a run opens at 0";
    // The choice stores 412, so the next line-up opens there, with its strip at x = -412 because
    // the scale is 1.
    bed.lineUp()->scroll()->scrollTo(412.6, false);
    bed.chooseGirl("hovrin");
    ASSERT_TRUE(bed.game->moduleShown());
    bed.raiseOnModule("HOME_BUTTON_CLICKED");
    ASSERT_TRUE(bed.lineUp());
    EXPECT_DOUBLE_EQ(bed.lineUp()->scroll()->position(), 412);
    EXPECT_NEAR(bed.lineUp()->viewport()->child("girls")->x(), -412, 1e-9);
}

TEST(LineUpScreen, ArrowsStepTheStripByTwoHundredOfItsOwnUnits)
{
    for (LayoutCase c : {LayoutCase{800, 600}, {1600, 1200}, {480, 800}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        Testbed bed("Linux", c.width, c.height);
        bed.toLineUp();
        auto scroll = bed.lineUp()->scroll();
        auto strip = bed.lineUp()->viewport()->child("girls");
        // Positions are in strip units, the strip's x in pixels. At 480 by 800 s is 0.6, so
        // position 700 puts the strip at -420, and one press moves it 120 pixels.
        const double s = std::min(c.width / 800.0, c.height / 600.0);

        scroll->scrollTo(500, false);
        bed.tap("lineUp/buttons/next");
        bed.advance(2);
        EXPECT_NEAR(scroll->position(), 700, 1e-6);
        EXPECT_NEAR(strip->x(), -700 * s, 1e-6) << "200 strip units are 200 s pixels";
        bed.tap("lineUp/buttons/prev");
        bed.advance(2);
        EXPECT_NEAR(scroll->position(), 500, 1e-6);
    }
}

TEST(LineUpScreen, ArrowsAtAndPastTheEnds)
{
    Testbed bed;
    bed.toLineUp();
    auto lineUp = bed.lineUp();
    auto scroll = lineUp->scroll();

    // From 0, prev glides to -200 and the strip springs back to its start.
    lineUp->prevButtonClicked();
    // The overshoot is over by the time the strip rests, so its lowest point is followed step by
    // step.
    double lowest = 0;
    for (int i = 0; i < 180; ++i) {
        bed.step();
        lowest = std::min(lowest, scroll->position());
    }
    // The spring may turn the glide round before -200; passing -50 is enough to show that it went
    // beyond the start.
    EXPECT_LT(lowest, -50);
    EXPECT_NEAR(scroll->position(), 0, 0.05);

    // Pulled past the start, prev does nothing: the strip only springs back.
    scroll->scrollTo(-40, false);
    lineUp->prevButtonClicked();
    bed.step();
    EXPECT_GT(scroll->position(), -40);
    bed.advance(3);
    EXPECT_NEAR(scroll->position(), 0, 0.05);

    // Next acts anywhere; past the far end the strip springs back to it.
    scroll->scrollTo(scroll->maxPosition(), false);
    lineUp->nextButtonClicked();
    // A short wait catches the strip while it is still beyond the end; three more seconds let it
    // spring back.
    bed.advance(0.2);
    EXPECT_GT(scroll->position(), scroll->maxPosition());
    bed.advance(3);
    EXPECT_NEAR(scroll->position(), scroll->maxPosition(), 0.05);
}

TEST(LineUpScreen, EntriesTakeNoTapsWhileTheStripMoves)
{
    Testbed bed;
    bed.toLineUp();
    SelectionLog log;
    log.listen(*bed.lineUp());
    bed.lineUp()->nextButtonClicked();
    bed.step();
    ASSERT_TRUE(bed.lineUp()->scroll()->isMoving());
    tapEntry(bed, "dostra");
    EXPECT_EQ(entry(bed, "dostra")->currentLook(), 1);
    // Longer than the one-second delay, so a choice wrongly taken would have been raised by now,
    // and the strip is at rest for the second tap.
    bed.advance(3);
    EXPECT_TRUE(log.keys.empty());
    EXPECT_FALSE(bed.game->choicePending());

    // At rest, the entry answers again.
    tapEntry(bed, "dostra");
    EXPECT_EQ(entry(bed, "dostra")->currentLook(), 2);
}

// Checks for the button first, then its icon; a missing part counts as not shown. The tests below
// expect play_btn while the line-up counts as playing and pause_btn while it is stopped.
bool shown(const Testbed& bed, const std::string& icon) { return bed.lineUp()->child("soundButton") && bed.find("lineUp/soundButton/" + icon) && bed.find("lineUp/soundButton/" + icon)->visible(); }

TEST(LineUpScreen, MusicFollowsTheMusicStateAndTheSwitch)
{
    Testbed bed;
    bed.toLineUp();
    const auto& records = bed.device.music.records();
    ASSERT_FALSE(records.empty());
    EXPECT_EQ(records.back().call, RecordedMusic::Call::Play);
    EXPECT_EQ(records.back().name, "Music");
    EXPECT_EQ(records.back().repeatCount, 499);
    EXPECT_TRUE(shown(bed, "play_btn"));
    EXPECT_FALSE(shown(bed, "pause_btn"));

    bed.tap("lineUp/soundButton");
    EXPECT_EQ(bed.game->globalMusicStatus(), host::MusicState::Off);
    EXPECT_EQ(bed.device.music.playingName(), "");
    EXPECT_FALSE(shown(bed, "play_btn"));
    EXPECT_TRUE(shown(bed, "pause_btn"));

    // Counted after the stop, so one more play means that the switch started the music anew, on
    // the one music object already loaded.
    const int plays = bed.device.music.playCount();
    bed.tap("lineUp/soundButton");
    EXPECT_EQ(bed.game->globalMusicStatus(), host::MusicState::On);
    EXPECT_EQ(bed.device.music.playCount(), plays + 1) << "from its beginning";
    EXPECT_EQ(bed.device.music.playingName(), "Music");
    EXPECT_TRUE(shown(bed, "play_btn"));
    EXPECT_EQ(bed.device.music.loadedCount(), 1u) << "one music object per line-up";
}

TEST(LineUpScreen, BackgroundStopsTheMusicAndForegroundRestartsItOnlyWhileOn)
{
    Testbed bed;
    bed.toLineUp();
    // Entering the background silences the music but leaves the state On, and that state decides
    // whether the foreground starts it again.
    bed.device.activity.enterBackground();
    EXPECT_EQ(bed.device.music.playingName(), "");
    EXPECT_TRUE(shown(bed, "pause_btn"));
    EXPECT_EQ(bed.game->globalMusicStatus(), host::MusicState::On);
    const int plays = bed.device.music.playCount();
    bed.device.activity.enterForeground();
    EXPECT_EQ(bed.device.music.playCount(), plays + 1);
    EXPECT_EQ(bed.device.music.playingName(), "Music");
    EXPECT_TRUE(shown(bed, "play_btn"));

    bed.tap("lineUp/soundButton"); // off
    // Drops what the tap itself recorded, so an empty list afterwards means that going to the
    // background and back neither stopped nor started anything.
    bed.device.music.clearRecords();
    bed.device.activity.enterBackground();
    bed.device.activity.enterForeground();
    EXPECT_TRUE(bed.device.music.records().empty());
    EXPECT_TRUE(shown(bed, "pause_btn"));
}

TEST(LineUpScreen, AFailedMusicStartStillShowsPlaying)
{
    Testbed bed;
    // Set before the line-up appears, because its arrival starts the music. The icon follows the
    // music state and not the result of the start, which leaves no channel.
    bed.device.music.setPlaysFail(true);
    bed.toLineUp();
    EXPECT_EQ(bed.device.music.playingName(), "");
    EXPECT_TRUE(shown(bed, "play_btn"));
    EXPECT_FALSE(bed.lineUp()->musicChannel());
    bed.tap("lineUp/soundButton"); // stopping no channel is fine
    EXPECT_EQ(bed.game->globalMusicStatus(), host::MusicState::Off);
}

} // namespace
} // namespace host_tests
