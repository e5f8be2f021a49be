/*
 * Follows the game through its places and checks which state lasts how long. Loading runs the
 * start step and lands on the chapter screen, and a restart goes back there with progress, flags
 * and saved look cleared. The transition and the sound button survive both, while the played flags
 * are shared between loads of the same module key.
 */
#include "FrameFixture.h"

#include "module/ChapterScreen.h"
#include "module/CoveringTransition.h"
#include "module/ModuleEvents.h"
#include "module/PlayPauseButton.h"

#include <gtest/gtest.h>

using namespace frame_fixture;

TEST(GirlGame, TheStartStepRunsOnceByItselfWhenTheModuleLoads)
{
    Harness h;
    auto root = h.open(settingsFor("dostra"));
    auto game = root->game();
    EXPECT_EQ(game->currentPlace(), frame::places::Chapter);
    EXPECT_TRUE(std::dynamic_pointer_cast<frame::ChapterScreen>(screenOf(*root)));
    EXPECT_FALSE(game->child("TitleScreenMc")) << "place 1 is left before anything is drawn";
    EXPECT_EQ(game->progressArray(), (std::array<int, 4>{0, 1, 0, 0}));
}

TEST(GirlGame, ReplayClearsEverythingAndKeepsTheMusicPlaying)
{
    Harness h;
    auto root = h.openShown("hovrin");
    auto game = root->game();
    game->soundButton()->playMusic();
    game->showPlace(frame::places::MakeUp);
    // A reference into the game, so the checks after the restart read the live values and not an
    // old copy.
    frame::SavedLook& saved = game->savedLook();
    saved.frameNr = {1, 2, 3, 0};
    // Even a default tint makes this slot hold a value. The check after the restart is that the
    // slot is empty, not that its tint is neutral.
    saved.itemColor[3] = runtime::ColorTint{};
    saved.frameHairColorNr[0] = 4;
    saved.makeUpArray[5] = 6;
    game->progressArray() = {0, 1, 1, 1};
    game->data() = {true, true, true};
    // Forgets the play call made above, so that anything recorded from here on comes from the
    // restart.
    h.device.music.clearRecords();

    game->restart(); // the end screen's replay
    EXPECT_EQ(game->currentPlace(), frame::places::Chapter);
    EXPECT_FALSE(game->child("makeup"));
    EXPECT_EQ(game->progressArray(), (std::array<int, 4>{0, 1, 0, 0}));
    EXPECT_EQ(saved.frameNr, (std::array<int, 4>{}));
    EXPECT_FALSE(saved.itemColor[3]);
    EXPECT_EQ(saved.frameHairColorNr, (std::array<int, 4>{}));
    EXPECT_EQ(saved.makeUpArray, (std::array<int, 12>{}));
    EXPECT_FALSE(game->data().dressingPlayed || game->data().hairPlayed || game->data().makeUpPlayed);
    EXPECT_TRUE(h.device.music.records().empty()) << "the music is not interrupted";
    auto screen = screenOf(*root);
    EXPECT_EQ(lookOf(*screen, "door_2"), 2);
    EXPECT_TRUE(screen->child("initialBody")->visible());
}

TEST(GirlGame, ShowingTheShownPlaceKeepsItsScreenAndARestartBuildsANewOne)
{
    Harness h;
    auto root = h.openShown("quillan");
    auto game = root->game();
    auto first = screenOf(*root);
    // The panel's visibility marks this one screen object: a rebuilt screen would not carry the
    // change over.
    first->child("infoPannel")->setVisible(true);
    game->showChapter();
    EXPECT_EQ(screenOf(*root), first);
    EXPECT_TRUE(first->child("infoPannel")->visible());
    game->restart();
    EXPECT_NE(screenOf(*root), first);
    EXPECT_FALSE(first->parent());
    auto transition = game->transition();
    auto button = game->soundButton();
    game->showPlace(frame::places::Hair);
    EXPECT_EQ(game->transition(), transition) << "one transition for the module's life";
    EXPECT_EQ(game->soundButton(), button);
    // A lower child index is drawn earlier, and so beneath.
    EXPECT_LT(game->indexOf(game->child("hairScreen").get()), game->indexOf(transition.get())) << "screens stack beneath the transition";
}

TEST(GirlGame, APlaceOutsideTheGameIsRefused)
{
    Harness h;
    DiagnosticLog log;
    auto root = h.open(settingsFor("imbrel"));
    // Start is a named place, yet it is refused just like the numbers out of range. Each refusal
    // leaves the chapter screen current and logs the number asked for.
    for (int place : {6, 0, -1, frame::places::Start}) {
        SCOPED_TRACE(place);
        root->game()->showPlace(place);
        EXPECT_EQ(root->game()->currentPlace(), frame::places::Chapter);
        EXPECT_TRUE(log.mentions("cannot show place " + std::to_string(place)));
    }
}

TEST(ModuleFlags, AModuleLoadedAgainSharesTheFlagsOfItsFirstLoadAndOthersKeepTheirOwn)
{
    Harness h;
    auto first = h.open(settingsFor("varnel"));
    first->game()->data().dressingPlayed = true;
    first->game()->savedLook().frameNr[0] = 3;

    // The first game is still alive here, so equal addresses mean one shared object and not memory
    // used again.
    auto again = h.open(settingsFor("varnel"));
    EXPECT_EQ(&again->game()->data(), &first->game()->data());
    EXPECT_FALSE(first->game()->data().dressingPlayed) << "the new load's start step cleared the shared flags";
    EXPECT_EQ(first->game()->savedLook().frameNr[0], 3) << "the saved look belongs to each load";

    again->game()->data().hairPlayed = true;
    // Loading brasko runs its start step too, which must clear brasko's flags and leave the
    // hairPlayed just set for varnel alone.
    auto other = h.open(settingsFor("brasko"));
    EXPECT_NE(&other->game()->data(), &again->game()->data());
    EXPECT_FALSE(other->game()->data().hairPlayed);
    EXPECT_TRUE(again->game()->data().hairPlayed);
}
