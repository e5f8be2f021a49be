/*
 * Drives the host game through a Testbed with taps, time and module events, and checks the way
 * from the line-up into a girl's module and back. The usual path is toLineUp, chooseGirl, then
 * HOME_BUTTON_CLICKED raised on the module's root, followed by a look at girlLoader, lineUp and
 * the music player. The module source behind bed.modules counts opens per key, which is how a test
 * tells a module taken from the cache from one loaded again. A choice becomes a shown module in
 * stages, so tests that care about the moments in between use tapEntry, advance and step instead
 * of chooseGirl.
 */
#include "Testbed.h"
#include "host/GameEvent.h"
#include "host/LineUpScreen.h"
#include "host/ModuleHolder.h"
#include "module/GirlGame.h"
#include "module/GirlGameRoot.h"
#include "module/PlayPauseButton.h"
#include "runtime/Diagnostics.h"

#include <gtest/gtest.h>

namespace host_tests {
namespace {

// Follows holder, root and game and gives null at the first missing link, so null means no module
// is shown. Tests that dereference the result directly rely on an earlier choice having succeeded.
std::shared_ptr<frame::GirlGame> shownGame(const Testbed& bed)
{
    auto holder = bed.game->girlLoader();
    auto root = holder ? holder->root() : nullptr;
    return root ? root->game() : nullptr;
}

// Looks at the game's direct children, so a holder that is kept in the cache but is off the
// display adds nothing. Each comparison adds 0 or 1 to the count.
int modulesOnDisplay(const Testbed& bed)
{
    int count = 0;
    for (const auto& child : bed.game->children())
        count += std::dynamic_pointer_cast<host::ModuleHolder>(child) != nullptr;
    return count;
}

// Sends the tap and nothing more. Unlike Testbed::chooseGirl it lets no time pass, so the caller
// decides how far the choice gets. The tap goes to the middle of the entry: bounds at 40, 180 of
// 120 by 240 are tapped at 100, 300. An unknown key taps nothing.
void tapEntry(Testbed& bed, const std::string& key)
{
    for (const runtime::ClipPtr& e : bed.lineUp()->girlsArray())
        if (e && e->name() == key) {
            runtime::Rect b = e->boundsIn(nullptr);
            bed.tapAt(b.x + b.width / 2, b.y + b.height / 2);
        }
}

// Collects diagnostic lines for as long as it lives. The sink captures this, so the object has to
// stay where it was built. Tests declare it after the Testbed, so it is destroyed first and lines
// written while the bed is torn down are not collected.
struct DiagnosticLines {
    std::vector<std::string> lines;
    DiagnosticLines()
    {
        runtime::setDiagnosticSink([this](const std::string& line) { lines.push_back(line); });
    }
    ~DiagnosticLines() { runtime::setDiagnosticSink({}); }
    bool any(const std::string& part) const
    {
        for (const std::string& line : lines)
            if (line.find(part) != std::string::npos)
                return true;
        return false;
    }
};

TEST(ModuleHosting, AChosenGirlReplacesTheLineUpAtHerChapterScreenWithHerMusic)
{
    Testbed bed;
    bed.toLineUp();
    // A weak pointer, so that the test itself does not keep the line-up alive. The later check
    // accepts both outcomes: the screen is destroyed, or it still exists but has left the stage.
    std::weak_ptr<host::LineUpScreen> lineUp = bed.lineUp();
    tapEntry(bed, "kestrin");
    // One second brings the choice to pending but not to a shown module. The step further down
    // completes the load, so the checks in between see the line-up still on stage with its own
    // music.
    bed.advance(1.0);
    EXPECT_TRUE(bed.game->choicePending());
    EXPECT_TRUE(lineUp.lock()->stage()) << "until the load completes the line-up stays";
    EXPECT_EQ(bed.device.music.playingName(), "Music");
    bed.step();

    ASSERT_TRUE(bed.game->moduleShown());
    EXPECT_EQ(bed.game->girlGameName(), "kestrin");
    EXPECT_EQ(bed.game->girlLoader()->name(), "kestrin");
    EXPECT_EQ(bed.game->children().back(), bed.game->girlLoader()) << "on top of the game's children";
    EXPECT_FALSE(lineUp.lock() && lineUp.lock()->stage());
    auto game = shownGame(bed);
    ASSERT_TRUE(game);
    EXPECT_EQ(game->currentPlace(), game->chapterPlace());
    EXPECT_EQ(bed.device.music.playingName(), "kestrin.ogg");
    EXPECT_EQ(game->soundButton()->musicStatus(), frame::MusicStatus::On);
}

TEST(ModuleHosting, OtherPlatformsKeepEachModuleAndShowItAgainWithoutALoad)
{
    Testbed bed("Linux");
    bed.toLineUp();
    bed.chooseGirl("brasko");
    auto first = bed.game->girlLoader();
    shownGame(bed)->showPlace(5); // somewhere deep in her game
    // Slot 2 is changed by hand so that the restart has something to undo: the array is expected
    // back at 0, 1, 0, 0 after the second choice.
    shownGame(bed)->progressArray()[2] = 1;

    bed.raiseOnModule("HOME_BUTTON_CLICKED");
    EXPECT_EQ(shownGame(bed), nullptr);
    ASSERT_TRUE(bed.lineUp());
    bed.chooseGirl("brasko");
    ASSERT_TRUE(bed.game->moduleShown());
    EXPECT_EQ(bed.game->girlLoader(), first) << "the same module, from the cache";
    // Two choices but one open, so the second showing did not go back to the module source.
    EXPECT_EQ(bed.modules->opens("brasko"), 1);
    auto game = shownGame(bed);
    EXPECT_EQ(game->currentPlace(), game->chapterPlace()) << "at the chapter screen the restart built";
    EXPECT_EQ(game->progressArray(), (std::array<int, 4>{0, 1, 0, 0}));

    // The listeners of the first load answer, once each.
    const int lineUpsBefore = bed.device.music.playCount();
    // This is the second trip home of the same module. Had showing it again added a second set of
    // listeners, one event would be answered twice and the play count would rise by more than 1.
    bed.raiseOnModule("HOME_BUTTON_CLICKED");
    EXPECT_EQ(bed.device.music.playCount(), lineUpsBefore + 1) << "one new line-up, one start of its music";
    EXPECT_EQ(modulesOnDisplay(bed), 0);
}

TEST(ModuleHosting, TheCacheHoldsOneModulePerKeyInTheOrderOfFirstLoad)
{
    Testbed bed;
    bed.toLineUp();
    // Six choices of three different keys. The repeats of olvine and imbrel neither add a holder
    // nor move one, so the cache ends as olvine, imbrel, tessaro, with tessaro at index 2. Going
    // home after each choice is needed, because the next one is made at a line-up.
    for (const char* key : {"olvine", "imbrel", "olvine", "tessaro", "imbrel", "olvine"}) {
        bed.chooseGirl(key);
        ASSERT_TRUE(bed.game->moduleShown()) << key;
        bed.raiseOnModule("HOME_BUTTON_CLICKED");
    }
    std::vector<std::string> keys;
    for (const auto& holder : bed.game->girlGameCache())
        keys.push_back(holder->key());
    EXPECT_EQ(keys, (std::vector<std::string>{"olvine", "imbrel", "tessaro"}));
    EXPECT_TRUE(bed.game->hasGirlGameInCache("imbrel"));
    EXPECT_FALSE(bed.game->hasGirlGameInCache("zorath"));
    EXPECT_EQ(bed.game->getGirlGameFromCache("tessaro"), bed.game->girlGameCache()[2]);
}

TEST(ModuleHosting, AndroidLoadsAnewEachTimeWithFreshStateAndSharedFlags)
{
    Testbed bed("Android");
    bed.toLineUp();
    bed.chooseGirl("quillan");
    // Holding the first game keeps its memory in use, so the second one cannot land at the same
    // address and pass for the same object in the comparison below.
    std::shared_ptr<frame::GirlGame> first = shownGame(bed);
    first->progressArray()[2] = 1;
    first->showPlace(4);
    bed.raiseOnModule("HOME_BUTTON_CLICKED");
    EXPECT_TRUE(bed.game->girlGameCache().empty());

    bed.chooseGirl("quillan");
    ASSERT_TRUE(bed.game->moduleShown());
    // The second open is what separates this platform from the caching case above, where the count
    // stays at 1.
    EXPECT_EQ(bed.modules->opens("quillan"), 2);
    std::shared_ptr<frame::GirlGame> second = shownGame(bed);
    ASSERT_NE(second, first) << "a new instance";
    EXPECT_EQ(second->currentPlace(), second->chapterPlace());
    EXPECT_EQ(second->progressArray(), (std::array<int, 4>{0, 1, 0, 0}));
    // Compares addresses, not contents: both instances must refer to one and the same flags
    // object, while progressArray is separate and starts over.
    EXPECT_EQ(&second->data(), &first->data()) << "the chapter flags belong to the module's code, shared by its loads";
    EXPECT_TRUE(bed.game->girlGameCache().empty());
}

TEST(ModuleHosting, MusicStateGoesIntoEachModuleAndComesBackFromIt)
{
    Testbed bed;
    bed.toLineUp();
    bed.tap("lineUp/soundButton"); // off
    bed.chooseGirl("zorath");
    auto sound = shownGame(bed)->soundButton();
    EXPECT_EQ(sound->musicStatus(), frame::MusicStatus::Off);
    EXPECT_EQ(bed.device.music.playingName(), "");
    EXPECT_TRUE(sound->child("playit")->visible()) << "icons are left as the module shows them";
    EXPECT_TRUE(sound->child("pauseit")->visible());

    // The module's switch turns it on: the host records it, and the next line-up plays.
    sound->musicButtonClicked();
    // The host's state follows the module's switch at once, before the player goes home.
    EXPECT_EQ(bed.game->globalMusicStatus(), host::MusicState::On);
    bed.raiseOnModule("HOME_BUTTON_CLICKED");
    EXPECT_EQ(bed.device.music.playingName(), "Music");

    // MUSIC_OFF from a module: the next line-up and the next module start silent.
    bed.chooseGirl("zorath");
    EXPECT_EQ(bed.device.music.playingName(), "zorath.ogg");
    shownGame(bed)->soundButton()->musicButtonClicked();
    EXPECT_EQ(bed.game->globalMusicStatus(), host::MusicState::Off);
    bed.raiseOnModule("HOME_BUTTON_CLICKED");
    EXPECT_EQ(bed.device.music.playingName(), "");
    // With music off the line-up's switch shows pause_btn and hides play_btn. The module's own
    // button above keeps both of its icons visible instead.
    EXPECT_TRUE(bed.find("lineUp/soundButton/pause_btn")->visible());
    EXPECT_FALSE(bed.find("lineUp/soundButton/play_btn")->visible());
    // A different girl on purpose: her module has never been told about the music, so a silent
    // start can only come from the state the host keeps.
    bed.chooseGirl("pendrel");
    EXPECT_EQ(bed.device.music.playingName(), "");
    EXPECT_EQ(shownGame(bed)->soundButton()->musicStatus(), frame::MusicStatus::Off);
}

TEST(ModuleHosting, GoingHomeRestartsTheGameWhileShownThenStopsItsMusicAndShowsANewLineUp)
{
    Testbed bed;
    bed.toLineUp();
    bed.chooseGirl("hovrin");
    auto game = shownGame(bed);
    game->data().dressingPlayed = true;
    game->showPlace(3);
    bool restartedOnStage = false;
    // The handler runs at the moment the module is taken off the display and records whether the
    // restart had already happened: back at the chapter place with dressingPlayed cleared. If the
    // host removed the module first, the flag would stay false.
    game->addListener(runtime::events::RemovedFromStage, runtime::HandlerKey{&restartedOnStage, "check"},
                      [&](runtime::Event&) { restartedOnStage = game->currentPlace() == game->chapterPlace() && !game->data().dressingPlayed; });

    bed.raiseOnModule("HOME_BUTTON_CLICKED");
    EXPECT_TRUE(restartedOnStage) << "the restart ran before the module left the display";
    // The handler refers to locals of this test, and bed, declared before them, outlives them. It
    // is removed with the same owner and name it was added under.
    game->removeListener(runtime::events::RemovedFromStage, runtime::HandlerKey{&restartedOnStage, "check"});
    EXPECT_EQ(modulesOnDisplay(bed), 0);
    EXPECT_FALSE(bed.game->girlLoader());
    ASSERT_TRUE(bed.lineUp());
    EXPECT_EQ(bed.device.music.playingName(), "Music");
    EXPECT_FALSE(bed.game->moduleShown());
}

TEST(ModuleHosting, ExactlyOneModuleIsChosenPerLineUp)
{
    Testbed bed;
    bed.toLineUp();
    tapEntry(bed, "meriwen");
    // The taps fall at 0, 0.01 and 0.51 seconds, and the step comes at 1.01. This puts one rival
    // choice inside the first load and one after it.
    bed.advance(0.01);
    tapEntry(bed, "olvine"); // its event arrives while meriwen's load is under way
    bed.advance(0.5);
    tapEntry(bed, "dostra"); // its event arrives after meriwen is shown
    bed.advance(0.5);
    bed.step();
    bed.advance(1.0);

    EXPECT_EQ(modulesOnDisplay(bed), 1);
    EXPECT_EQ(bed.game->girlLoader()->key(), "meriwen");
    // Zero opens show that the later choices were dropped before the module source was asked, not
    // loaded and then hidden.
    EXPECT_EQ(bed.modules->opens("olvine"), 0);
    EXPECT_EQ(bed.modules->opens("dostra"), 0);
    EXPECT_FALSE(bed.lineUp());

    // Back at a line-up, a choice works again.
    bed.raiseOnModule("HOME_BUTTON_CLICKED");
    bed.chooseGirl("dostra");
    EXPECT_EQ(bed.game->girlLoader()->key(), "dostra");
    EXPECT_EQ(modulesOnDisplay(bed), 1);
}

TEST(ModuleHosting, ALateChoiceFromAnOldLineUpIsIgnoredAtTheNewOne)
{
    Testbed bed;
    bed.toLineUp();
    // The shared pointer keeps the replaced line-up alive, so an event can still be dispatched on
    // it after the host has moved on to a new one.
    std::shared_ptr<host::LineUpScreen> old = bed.lineUp();
    bed.chooseGirl("varnel");
    bed.raiseOnModule("HOME_BUTTON_CLICKED");
    ASSERT_NE(bed.lineUp(), old);
    runtime::Event late = host::GameEvent::make(host::GameEvent::GIRL_SELECTED, "tessaro");
    old->dispatchEvent(late);
    bed.advance(0.1);
    EXPECT_FALSE(bed.game->choicePending());
    EXPECT_EQ(bed.modules->opens("tessaro"), 0);
}

TEST(ModuleHosting, AKeyOutsideTheTwelveNeverBecomesAPath)
{
    Testbed bed;
    bed.toLineUp();
    DiagnosticLines diagnostics;
    // The match is exact, so Imbrel with a capital fails although imbrel is a valid key. The
    // others try path parts and a folder name. The events are dispatched by hand, since no entry
    // in the line-up carries such a name.
    for (const char* key : {"../../etc/passwd", "", "Imbrel", "imbrel/../zorath", "games"}) {
        runtime::Event event = host::GameEvent::make(host::GameEvent::GIRL_SELECTED, key);
        bed.lineUp()->dispatchEvent(event);
        bed.advance(0.1);
        EXPECT_FALSE(bed.game->choicePending()) << key;
        EXPECT_EQ(bed.modules->opens(key), 0) << key;
    }
    EXPECT_TRUE(bed.lineUp()->stage());
    EXPECT_TRUE(diagnostics.any("names no module"));
    // A valid choice at the same line-up still goes through, so the rejected ones left nothing
    // pending behind.
    bed.chooseGirl("imbrel");
    EXPECT_TRUE(bed.game->moduleShown());
}

TEST(ModuleHosting, AModuleThatCannotBeOpenedLeavesTheLineUpAsItWas)
{
    Testbed bed;
    bed.toLineUp();
    // From here the source answers this key with no root and a text that contains "it is damaged".
    // The checks on the diagnostics look for the key and for that word.
    bed.modules->setBroken("tessaro", true);
    std::shared_ptr<host::LineUpScreen> lineUp = bed.lineUp();
    DiagnosticLines diagnostics;
    const int plays = bed.device.music.playCount();

    bed.chooseGirl("tessaro");
    EXPECT_FALSE(bed.game->choicePending()) << "the pending choice is cleared";
    EXPECT_FALSE(bed.game->moduleShown());
    EXPECT_FALSE(bed.game->girlLoader());
    EXPECT_EQ(bed.lineUp(), lineUp);
    EXPECT_TRUE(lineUp->stage());
    EXPECT_EQ(bed.device.music.playingName(), "Music");
    EXPECT_EQ(bed.device.music.playCount(), plays) << "its music plays on, not restarted";
    EXPECT_EQ(modulesOnDisplay(bed), 0);
    EXPECT_TRUE(diagnostics.any("tessaro")) << "a line says which file";
    EXPECT_TRUE(diagnostics.any("damaged")) << "and why";
    // A failed load must not enter the cache, or the retry below would find it there and not open
    // the mended module.
    EXPECT_FALSE(bed.game->hasGirlGameInCache("tessaro"));

    // The next tap works, on another girl or the same one once her file is good.
    bed.advance(2);
    bed.modules->setBroken("tessaro", false);
    bed.chooseGirl("tessaro");
    EXPECT_TRUE(bed.game->moduleShown());
    EXPECT_EQ(bed.game->girlLoader()->key(), "tessaro");
}

TEST(ModuleHosting, RequestsFromAModuleNotShownChangeNothing)
{
    Testbed bed;
    bed.toLineUp();
    bed.chooseGirl("kestrin");
    // The root is fetched before going home, because girlLoader is empty afterwards and
    // raiseOnModule would then do nothing. Holding it lets the test raise events on a module that
    // is off the display.
    std::shared_ptr<frame::GirlGameRoot> root = bed.game->girlLoader()->root();
    bed.raiseOnModule("HOME_BUTTON_CLICKED");
    auto lineUp = bed.lineUp();
    root->dispatchEvent("HOME_BUTTON_CLICKED"); // the cached module, off the display
    root->dispatchEvent("MUSIC_OFF");
    root->dispatchEvent("SAVE_BUTTON_CLICKED");
    EXPECT_EQ(bed.lineUp(), lineUp);
    EXPECT_EQ(bed.game->globalMusicStatus(), host::MusicState::On);
    EXPECT_TRUE(bed.device.alerts.shown().empty());
}

} // namespace
} // namespace host_tests
