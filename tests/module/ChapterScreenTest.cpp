/*
 * Plays the chapter screen by taps and a hand-driven clock on a headless stage, and reads the
 * outcome from looks, visibility, alpha and the current place. The fixture opens a module by key,
 * then finds the screen anew at each lookup, since a restart or a change of place builds another
 * one. A test that needs earlier progress writes it into the game while another place is shown and
 * then returns, so the new screen is built from it. The later tests take away screens, modules or
 * pieces of art while a delay, a fade or the transition is under way.
 */
#include "FrameFixture.h"

#include "module/ChapterScreen.h"
#include "module/CoveringTransition.h"
#include "module/ModuleEvents.h"
#include "module/ModuleKeys.h"
#include "module/PlayPauseButton.h"
#include "runtime/Clip.h"

#include <gtest/gtest.h>

using namespace frame_fixture;
using frame::GirlGame;

namespace {

// Null when the current place's screen is of another class. The fixture's lookups dereference the
// result unchecked, so they belong at the chapter place only.
std::shared_ptr<frame::ChapterScreen> chapterScreen(const frame::GirlGameRoot& root)
{
    return std::dynamic_pointer_cast<frame::ChapterScreen>(screenOf(root));
}

// Leaves the chapter screen, lets `change` play a chapter's part, and comes back to a new one.
template <class Change> void comeBackAfter(GirlGame& game, Change change)
{
    // The change is made while no chapter screen is current; the one built by showChapter() then
    // starts from the changed values.
    game.showPlace(frame::places::Dressing);
    change(game);
    game.showChapter();
}

// Members go in reverse order, so the game and root pointers are released before the harness with
// its stage.
struct ChapterScreenTest : testing::Test {
    Harness h;
    std::shared_ptr<frame::GirlGameRoot> root;
    std::shared_ptr<GirlGame> game;
    std::vector<std::string> events;

    // A second call replaces root and game but leaves the earlier module on the stage, and
    // `events` keeps what it has. Tests that open modules in a loop therefore remove each root
    // themselves.
    void open(const std::string& key)
    {
        root = h.openShown(key);
        game = root->game();
        for (const char* type : {frame::moduleEvents::HomeButtonClicked, frame::moduleEvents::MusicOn, frame::moduleEvents::MusicOff})
            root->addListener(type, runtime::HandlerKey{this, type}, [this](runtime::Event& e) { events.push_back(e.type); });
    }
    // Null when the art has no such child. After a restart the same path gives the new screen's
    // object.
    runtime::DisplayObjectPtr on(const std::string& path) { return find(*chapterScreen(*root), path); }
    int look(const std::string& path) { return lookOf(*chapterScreen(*root), path); }
};

} // namespace

TEST_F(ChapterScreenTest, AFreshGameOpensOnlyTheFirstDoorAndShowsTheStartingFigure)
{
    for (std::string_view key : frame::moduleKeys) {
        SCOPED_TRACE(std::string(key));
        open(std::string(key));
        ASSERT_TRUE(chapterScreen(*root));
        EXPECT_EQ(game->currentPlace(), frame::places::Chapter);
        // Entry n is the record of door_n: with {0, 1, 0, 0} door_1 shows look 1, open, while
        // door_2 and door_3 show look 2, locked. Look 3 is a door that has been chosen.
        EXPECT_EQ(game->progressArray(), (std::array<int, 4>{0, 1, 0, 0}));
        EXPECT_EQ(look("door_1"), 1);
        EXPECT_TRUE(on("door_1")->handCursor());
        for (const char* door : {"door_2", "door_3"}) {
            EXPECT_EQ(look(door), 2);
            EXPECT_FALSE(on(door)->handCursor());
        }
        EXPECT_TRUE(on("initialBody")->visible());
        EXPECT_FALSE(on("bodyMc")->visible());
        for (int k = 2; k <= 7; ++k)
            EXPECT_EQ(look("bodyMc/faceMc/cat_" + std::to_string(k)), 7) << "no make-up";
        EXPECT_EQ(look("bodyMc/front"), 1) << "hair as drawn";
        EXPECT_EQ(look("bodyMc/bodice_holder"), 1) << "outfit as drawn";
        EXPECT_FALSE(on("infoPannel")->visible());
        EXPECT_EQ(on("infoPannel")->alpha(), 0);
        // The next pass puts another module on the same stage, so this one has to leave first.
        h.stage.root()->removeChild(root.get());
    }
}

TEST_F(ChapterScreenTest, ADoorLeadsAfterOneSecondThroughTheTransitionToItsChapter)
{
    open("varnel"); // 30 display steps a second, on a stage of 60
    std::shared_ptr<frame::CoveringTransition> cover = game->transition();
    h.tap(on("door_1"));
    EXPECT_EQ(look("door_1"), 3);
    EXPECT_EQ(chapterScreen(*root)->targetPlace(), 3);

    // 59 of the 60 stage steps in the door's one second: nothing may have started yet. The single
    // step after it completes the delay.
    h.stage.advance(1.0 - 1.0 / 60);
    EXPECT_FALSE(cover->isRunning());
    EXPECT_EQ(cover->step(), 1);
    h.stage.runStep();
    ASSERT_TRUE(cover->isRunning()) << "started at 1 s";
    EXPECT_EQ(cover->step(), 2);

    // Counts in the module's own steps, two stage steps each here. The transition stands at step 2
    // when counting begins, so the switch at step 29 comes after 29 - 2 = 27. The limit of 100
    // ends the loop if no switch comes.
    StepCounter steps(*root);
    while (game->currentPlace() == frame::places::Chapter && steps.count() < 100)
        h.stage.runStep();
    EXPECT_EQ(steps.count(), 27);
    EXPECT_EQ(cover->step(), 29);
    EXPECT_EQ(game->currentPlace(), frame::places::Dressing);
    EXPECT_TRUE(game->child("dressingScreen"));
    EXPECT_FALSE(cover->hasListeners(frame::continueEvent)) << "the wait ended with the switch";

    // One second is 30 display steps, more than enough to pass the last step of the art, 30, and
    // return to step 1.
    h.stage.advance(1.0);
    EXPECT_FALSE(cover->isRunning());
    EXPECT_EQ(cover->step(), 1);
    EXPECT_FALSE(cover->mouseEnabled()) << "at rest it takes no taps";
}

TEST_F(ChapterScreenTest, EveryDoorReachesItsPlaceAndTheSecondTapOnAnyDoorChangesNothing)
{
    open("olvine");
    // Opens all three doors, so that the second tap meets an open door and not a locked one.
    comeBackAfter(*game, [](GirlGame& g) {
        g.progressArray() = {0, 1, 1, 1};
        g.data().dressingPlayed = g.data().hairPlayed = true;
    });
    for (int door = 1; door <= 3; ++door) {
        SCOPED_TRACE(door);
        const std::string name = "door_" + std::to_string(door);
        // The next door round: 1 gives 2, 2 gives 3, 3 gives 1.
        const std::string other = "door_" + std::to_string(door % 3 + 1);
        h.tap(on(name));
        h.tap(on(other));
        h.tap(on(name));
        EXPECT_EQ(look(name), 3);
        EXPECT_EQ(look(other), 1);
        // Long enough for the one-second delay, the covering steps and the rest of the transition.
        h.stage.advance(3.0);
        // Doors 1, 2 and 3 lead to places 3, 4 and 5.
        EXPECT_EQ(game->currentPlace(), door + 2);
        EXPECT_FALSE(game->transition()->isRunning());
        EXPECT_EQ(game->child("makeup") != nullptr, door == 3) << "found by name at place 5 only";
        game->showChapter();
    }
}

TEST_F(ChapterScreenTest, HomeRaisesItsEventAtOnceAndADoorDelayPendingThenComesToNothing)
{
    open("pendrel");
    // The host answers home with a restart.
    root->addListener(frame::moduleEvents::HomeButtonClicked, runtime::HandlerKey{this, "host"},
                      [this](runtime::Event&) { game->restart(); });
    // Held on purpose: while the old screen lives, the new one cannot have its address, and the
    // door's delay cannot fail merely because its screen was destroyed.
    auto before = chapterScreen(*root);
    h.tap(on("door_1"));
    // Half of the door's one-second delay, so it is still pending when home is tapped.
    h.stage.advance(0.5);
    h.tap(on("homeButton"));
    EXPECT_EQ(events, std::vector<std::string>{frame::moduleEvents::HomeButtonClicked});
    EXPECT_NE(chapterScreen(*root), before) << "the restart built a new chapter screen";
    h.stage.advance(3.0);
    EXPECT_FALSE(game->transition()->isRunning());
    EXPECT_EQ(game->transition()->step(), 1);
    EXPECT_EQ(game->currentPlace(), frame::places::Chapter);
    EXPECT_EQ(look("door_1"), 1);
}

TEST_F(ChapterScreenTest, AWaitOfAScreenThatIsGoneEndsWithItAndTheTransitionRunsOn)
{
    open("kestrin");
    h.tap(on("door_1"));
    // A tenth of a second past the door's delay: the transition runs but has not yet covered the
    // screen.
    h.stage.advance(1.1);
    ASSERT_TRUE(game->transition()->isRunning());
    game->restart(); // the host's home while the transition runs
    // Kept for comparison, because a second chapter screen built at the covering step would leave
    // the place number unchanged.
    auto fresh = chapterScreen(*root);
    h.stage.advance(1.0);
    EXPECT_EQ(game->currentPlace(), frame::places::Chapter);
    EXPECT_EQ(chapterScreen(*root), fresh) << "nothing changed place at the covering step";
    h.stage.advance(3.0);
    EXPECT_EQ(game->transition()->step(), 1);
}

TEST_F(ChapterScreenTest, AModuleTakenOffTheScreenDuringTheTransitionComesBackWithItAtRest)
{
    // Off the screen no display step comes; shown again later, the run is long over.
    struct Case {
        const char* what;
        bool restartFirst; // the host's home restarts the game, then removes the module
        int placeShownAgain;
    };
    // A restart ends the old screen's wait, so the module comes back at the chapter place. Without
    // one the door still waits, and the signal takes the game on to the dressing place.
    const Case cases[] = {
        {"home during the transition", true, frame::places::Chapter},
        {"taken off while the door waits", false, frame::places::Dressing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        open("olvine");
        std::shared_ptr<frame::CoveringTransition> cover = game->transition();
        int signals = 0;
        cover->addListener(frame::continueEvent, runtime::HandlerKey{&signals, "count"}, [&signals](runtime::Event&) { ++signals; });
        h.tap(on("door_1"));
        h.stage.advance(1.2);
        ASSERT_TRUE(cover->isRunning());
        if (c.restartFirst)
            game->restart();
        h.stage.root()->removeChild(root.get());
        h.stage.advance(5);
        h.stage.root()->addChild(root);
        // No stage step has run since the module was added back, so the run must already be over
        // at this point.
        EXPECT_FALSE(cover->isRunning());
        EXPECT_EQ(cover->step(), 1);
        EXPECT_FALSE(cover->mouseEnabled());
        EXPECT_EQ(signals, 1) << "its run still gave its signal";
        EXPECT_EQ(game->currentPlace(), c.placeShownAgain);
        h.stage.root()->removeChild(root.get());
    }
}

TEST_F(ChapterScreenTest, ALockedDoorShowsTheLockedDoorPanelWhereTheModuleHasOne)
{
    for (std::string_view key : frame::moduleKeys) {
        SCOPED_TRACE(std::string(key));
        const bool hasPanel = key != "imbrel" && key != "zorath";
        // Made before the module opens, so complaints from building the screen count as well as
        // those from the taps.
        DiagnosticLog log;
        open(std::string(key));
        EXPECT_EQ(on("doorPannel") != nullptr, hasPanel);
        h.tap(on("door_2"));
        h.stage.advance(0.5);
        EXPECT_EQ(game->transition()->isRunning(), false);
        if (hasPanel) {
            EXPECT_TRUE(on("doorPannel")->visible());
            EXPECT_EQ(on("doorPannel")->alpha(), 1);
            h.tap(on("doorPannel/xb"));
            h.stage.advance(0.5);
            EXPECT_FALSE(on("doorPannel")->visible());
            EXPECT_EQ(on("doorPannel")->alpha(), 0);
        }
        // The message is evaluated only when the check fails, so front() is not called on an empty
        // log.
        EXPECT_TRUE(log.lines().empty()) << log.lines().front();
        h.stage.root()->removeChild(root.get());
    }
}

TEST_F(ChapterScreenTest, TheHelpPanelFadesAndShownAgainDuringItsFadeOutStaysShown)
{
    open("quillan");
    h.tap(on("infoButton"));
    EXPECT_TRUE(on("infoPannel")->visible());
    // Part of the way through the fade-in; 0.3 seconds later it must have reached full alpha.
    h.stage.advance(0.1);
    EXPECT_GT(on("infoPannel")->alpha(), 0);
    h.stage.advance(0.3);
    EXPECT_EQ(on("infoPannel")->alpha(), 1);

    // Closed twice while it fades, then shown again: neither fade-out hides it.
    h.tap(on("infoPannel/xb"));
    h.stage.advance(0.05);
    h.tap(on("infoPannel/xb"));
    h.stage.advance(0.05);
    ASSERT_TRUE(on("infoPannel")->visible());
    h.tap(on("infoButton"));
    // Far longer than a fade, so a completion left over from either fade-out would have hidden the
    // panel by now.
    h.stage.advance(1.0);
    EXPECT_TRUE(on("infoPannel")->visible());
    EXPECT_EQ(on("infoPannel")->alpha(), 1);

    h.tap(on("infoPannel/xb"));
    h.stage.advance(0.4);
    EXPECT_FALSE(on("infoPannel")->visible());
}

TEST_F(ChapterScreenTest, ThePreviewShowsWhatTheFinishedChaptersStored)
{
    open("brasko");
    // After the dressing chapter's Next.
    comeBackAfter(*game, [](GirlGame& g) {
        // The entries run bottom, bodice, sleeves: bottom_holder takes look 2 and sleeves_mask
        // look 4.
        g.savedLook().frameNr = {2, 3, 4, 0};
        // Entry 0 belongs to cat_2. It stays unseen until makeUpPlayed is set, further down.
        g.savedLook().makeUpArray[0] = 5; // tapped in a make-up visit left by home
        g.progressArray()[2] = 1;
        g.data().dressingPlayed = true;
    });
    EXPECT_TRUE(on("bodyMc")->visible());
    EXPECT_FALSE(on("initialBody")->visible());
    EXPECT_EQ(look("door_2"), 1);
    EXPECT_EQ(look("door_3"), 2);
    EXPECT_EQ(look("bodyMc/bottom_holder"), 2);
    EXPECT_EQ(look("bodyMc/sleeves_mask"), 4);
    EXPECT_EQ(look("bodyMc/front"), 1) << "hair as placed";
    EXPECT_EQ(look("bodyMc/faceMc/cat_2"), 7) << "no make-up before done";

    // After the hair chapter's done button.
    comeBackAfter(*game, [](GirlGame& g) {
        // The entries run front, mid, back: front takes look 3 and back look 5. The colour is set
        // on the layer inside the chosen style look.
        g.savedLook().frameHairNr = {3, 4, 5, 0};
        g.savedLook().frameHairColorNr = {2, 2, 2, 0};
        g.progressArray()[3] = 1;
        g.data().hairPlayed = true;
    });
    EXPECT_EQ(look("door_3"), 1);
    EXPECT_EQ(look("bodyMc/front"), 3);
    EXPECT_EQ(look("bodyMc/back"), 5);
    EXPECT_EQ(look("bodyMc/mid/colour"), 2);

    // Back from the make-up chapter after its done button.
    comeBackAfter(*game, [](GirlGame& g) { g.data().makeUpPlayed = true; });
    EXPECT_EQ(look("bodyMc/faceMc/cat_2"), 5);
    EXPECT_EQ(look("bodyMc/faceMc/cat_3"), 7);
}

TEST_F(ChapterScreenTest, OnlyADoorRecordOfOneOpensADoor)
{
    open("tessaro");
    comeBackAfter(*game, [](GirlGame& g) {
        // The values 2 and -1 must count as locked, just as 0 does. The 1 in entry 0 belongs to no
        // door, and dressingPlayed alone does not bring up the dressed figure.
        g.progressArray() = {1, 1, 2, -1};
        g.data().dressingPlayed = true;
    });
    EXPECT_EQ(look("door_2"), 2);
    EXPECT_EQ(look("door_3"), 2);
    EXPECT_FALSE(on("bodyMc")->visible()) << "no second or third door open";
    h.tap(on("door_2"));
    h.stage.advance(2.0);
    EXPECT_EQ(game->currentPlace(), frame::places::Chapter);
}

TEST_F(ChapterScreenTest, ArtLackingChildrenStillGivesAWorkingScreen)
{
    DiagnosticLog log;
    ArtOptions art = artFor(settingsFor("dostra"));
    // Each missing child must be named in the log while the screen is built, and the taps below
    // must still work without it.
    art.omit = {"door_3", "bodyMc", "initialBody", "infoButton", "doorPannel"};
    root = h.open(settingsFor("dostra"), art);
    h.stage.root()->addChild(root);
    game = root->game();
    for (const std::string& name : art.omit)
        EXPECT_TRUE(log.mentions(name)) << name;
    // A locked door with no panel to show: the tap must not disturb the open door tapped next.
    h.tap(on("door_2"));
    h.stage.advance(0.5);
    h.tap(on("door_1"));
    h.stage.advance(3.0);
    EXPECT_EQ(game->currentPlace(), frame::places::Dressing);
}

TEST_F(ChapterScreenTest, WithoutItsTransitionADoorStillLeadsToItsChapter)
{
    DiagnosticLog log;
    ArtOptions art = artFor(settingsFor("meriwen"));
    // The first name is a child of the game, the second of the music button; `omit` is applied to
    // both.
    art.omit = {"transition", "playit"};
    root = h.open(settingsFor("meriwen"), art);
    h.stage.root()->addChild(root);
    game = root->game();
    EXPECT_TRUE(log.mentions("playit"));
    game->soundButton()->musicButtonClicked();
    EXPECT_EQ(game->soundButton()->musicStatus(), frame::MusicStatus::On);
    h.tap(on("door_1"));
    // Just past the door's delay. With no transition to wait for, the place changes without the 27
    // covering steps.
    h.stage.advance(1.1);
    EXPECT_EQ(game->currentPlace(), frame::places::Dressing);
    EXPECT_TRUE(log.mentions("transition"));
}

TEST_F(ChapterScreenTest, AFadeOfAScreenThatIsGoneComesToNothing)
{
    open("hovrin");
    h.tap(on("infoButton"));
    h.stage.advance(0.5);
    h.tap(on("infoPannel/xb"));
    // Weak, so that the test itself does not keep the old screen alive. The fade-out begun just
    // before must let go of the panel too.
    std::weak_ptr<runtime::DisplayObject> oldPanel = on("infoPannel");
    game->restart();
    h.stage.advance(1.0);
    EXPECT_TRUE(oldPanel.expired()) << "nothing keeps the old screen";
    EXPECT_FALSE(on("infoPannel")->visible());
    h.tap(on("infoButton"));
    h.stage.advance(0.5);
    EXPECT_TRUE(on("infoPannel")->visible());
}
