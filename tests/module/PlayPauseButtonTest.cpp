/*
 * Checks the music button against a recording music device: what taps, the application's
 * background and foreground, leaving the screen and a failing play each do. Three things are kept
 * apart throughout: the switch (Unset, On or Off), the sound actually playing, and which of the
 * two pictures is shown. They can disagree, for example when the switch stays On while the music
 * is stopped in the background.
 */
#include "FrameFixture.h"

#include "module/ModuleEvents.h"
#include "module/PlayPauseButton.h"

#include <gtest/gtest.h>

using namespace frame_fixture;
using frame::MusicStatus;
using Call = platform::RecordedMusic::Call;

namespace {

// The order of the members matters, since each is made from the ones above it: the harness opens
// the root, and the root's game gives the button. Destruction runs the other way, so the harness
// outlasts the module.
struct MusicButtonTest : testing::Test {
    Harness h;
    std::shared_ptr<frame::GirlGameRoot> root = h.openShown("zorath");
    std::shared_ptr<frame::PlayPauseButton> button = root->game()->soundButton();
    platform::RecordedMusic& music = h.device.music;
    // Each event with the switch as it stood when the event came.
    std::vector<std::pair<std::string, MusicStatus>> events;

    // Listens for both events before the test body runs, then clears what opening the module
    // recorded, so the tests count only their own calls.
    MusicButtonTest()
    {
        for (const char* type : {frame::moduleEvents::MusicOn, frame::moduleEvents::MusicOff})
            root->addListener(type, runtime::HandlerKey{this, type},
                              [this](runtime::Event& e) { events.emplace_back(e.type, button->musicStatus()); });
        music.clearRecords();
    }
    bool playitShown() const { return button->child("playit")->visible(); }
    bool pauseitShown() const { return button->child("pauseit")->visible(); }
    // Keeps just the kind of each call, so that a whole sequence can be compared at once.
    std::vector<Call> calls() const
    {
        std::vector<Call> out;
        for (const auto& r : music.records())
            out.push_back(r.call);
        return out;
    }
};

} // namespace

TEST_F(MusicButtonTest, ATapWhileUnsetStartsTheMusicAndEachTapSwitchesIt)
{
    EXPECT_EQ(button->musicStatus(), MusicStatus::Unset);
    EXPECT_TRUE(playitShown() && pauseitShown()) << "as drawn until the music is first played or stopped";
    h.tap(button->child("playit"));
    ASSERT_EQ(music.records().size(), 1u);
    EXPECT_EQ(music.records()[0].call, Call::Play);
    EXPECT_EQ(music.records()[0].repeatCount, 499);
    EXPECT_EQ(music.playingName(), settingsFor("zorath").music);
    EXPECT_EQ(button->musicStatus(), MusicStatus::On);
    EXPECT_FALSE(playitShown());
    EXPECT_TRUE(pauseitShown());

    h.tap(button->child("pauseit"));
    EXPECT_EQ(music.playingName(), "");
    EXPECT_EQ(button->musicStatus(), MusicStatus::Off);
    EXPECT_TRUE(playitShown());
    EXPECT_FALSE(pauseitShown());
    // Raised before the switch changed.
    EXPECT_EQ(events, (std::vector<std::pair<std::string, MusicStatus>>{{frame::moduleEvents::MusicOn, MusicStatus::Unset},
                                                                          {frame::moduleEvents::MusicOff, MusicStatus::On}}));
}

TEST_F(MusicButtonTest, FollowsTheApplicationToTheBackgroundAndBackOnlyWhileOn)
{
    button->setMusicStatus(MusicStatus::Off);
    h.device.activity.enterBackground();
    h.device.activity.enterForeground();
    EXPECT_TRUE(music.records().empty());

    // Neither of these two calls raises an event, unlike a tap; that is why the event list is
    // still empty at the end.
    button->playMusic(); // the host's push of "on"
    button->setMusicStatus(MusicStatus::On);
    // The switch stays On although the music stops, and this is what lets the return to the
    // foreground start it again.
    h.device.activity.enterBackground();
    EXPECT_EQ(music.playingName(), "");
    EXPECT_TRUE(playitShown());
    h.device.activity.enterForeground();
    EXPECT_NE(music.playingName(), "");
    EXPECT_TRUE(pauseitShown());
    EXPECT_EQ(calls(), (std::vector<Call>{Call::Play, Call::Stop, Call::Play})) << "from the beginning again";
    EXPECT_EQ(button->musicStatus(), MusicStatus::On);
    EXPECT_TRUE(events.empty());
}

TEST_F(MusicButtonTest, LeavingTheScreenStopsTheMusicAndTheButtonStopsFollowingTheApplication)
{
    button->playMusic();
    button->setMusicStatus(MusicStatus::On);
    h.stage.root()->removeChild(root.get());
    EXPECT_EQ(music.playingName(), "");
    EXPECT_EQ(button->musicStatus(), MusicStatus::On) << "the switch keeps its value";
    // The switch is still On, so only the button no longer following the application keeps the
    // music silent here.
    h.device.activity.enterBackground();
    h.device.activity.enterForeground();
    EXPECT_EQ(music.playingName(), "");

    // Shown again with "on": from the beginning.
    h.stage.root()->addChild(root);
    button->playMusic();
    // One play before leaving and one just now: the trip to the foreground while off the screen
    // added none.
    EXPECT_EQ(music.playCount(), 2);
    h.device.activity.enterBackground();
    EXPECT_EQ(music.playingName(), "");
}

TEST_F(MusicButtonTest, NoPlayingSoundStillShowsThePlayingLookAndLaterStopsStopNothing)
{
    // From here a play is still recorded but gives no channel. The second tap then has nothing to
    // stop, so the calls hold one Play and no Stop.
    music.setPlaysFail(true);
    h.tap(button->child("playit"));
    EXPECT_FALSE(button->hasChannel());
    EXPECT_TRUE(pauseitShown());
    EXPECT_FALSE(playitShown());
    h.tap(button->child("pauseit"));
    EXPECT_EQ(calls(), std::vector<Call>{Call::Play});
    EXPECT_TRUE(playitShown());
}

TEST(MusicButton, TheMusicIsMadeOnceAtSetUpAndFreedWithTheModule)
{
    Harness h;
    {
        auto root = h.open(settingsFor("olvine"));
        ASSERT_EQ(h.device.music.loadedCount(), 1u);
        root->game()->soundButton()->playMusic();
        // Leaves only the calls made by the module's destruction. The root was never put on the
        // stage, so the end of the block frees it.
        h.device.music.clearRecords();
    }
    EXPECT_EQ(h.device.music.loadedCount(), 0u);
    // Music that is still playing is simply unloaded, with no separate Stop before it.
    ASSERT_EQ(h.device.music.records().size(), 1u);
    EXPECT_EQ(h.device.music.records()[0].call, Call::Unload);
    EXPECT_EQ(h.device.music.playingName(), "");
}
