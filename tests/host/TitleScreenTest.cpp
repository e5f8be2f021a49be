/*
 * Checks the title screen on the headless device: how it is scaled and centred for a window size,
 * when it stops following size changes, and how a tap on its start button leads to the line-up.
 * Each case or test builds its own Testbed, so no game state passes from one to the next. Time is
 * moved by hand, which lets the delay be tested from both sides.
 */
#include "Testbed.h"
#include "host/DesignArea.h"
#include "host/LineUpScreen.h"
#include "host/TitleScreen.h"
#include "runtime/Clip.h"

#include <gtest/gtest.h>

namespace host_tests {
namespace {

struct FitCase {
    int width, height;
    double scale, x, y;
};

TEST(TitleScreen, FitsTheDesignAreaShowAllCentred)
{
    // The smaller ratio wins and the spare room is halved: 960x540 gives min(960/800, 540/600) =
    // 0.9, a width of 720, and (960 - 720) / 2 = 120 for x.
    const FitCase cases[] = {
        {800, 600, 1, 0, 0}, {960, 540, 0.9, 120, 0}, {900, 600, 1, 50, 0}, {480, 800, 0.6, 0, 220},
        {960, 600, 1, 80, 0}, {1920, 1080, 1.8, 240, 0},
    };
    for (const FitCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        Testbed bed("Linux", c.width, c.height);
        const auto& title = bed.game->titleScreen();
        ASSERT_TRUE(title);
        EXPECT_NEAR(title->scaleX(), c.scale, 1e-9);
        EXPECT_NEAR(title->scaleY(), c.scale, 1e-9);
        EXPECT_NEAR(title->x(), c.x, 1e-9);
        EXPECT_NEAR(title->y(), c.y, 1e-9);
        host::DesignFit fit = host::fitDesignArea(c.width, c.height);
        EXPECT_NEAR(fit.scale, c.scale, 1e-9);
    }
}

TEST(TitleScreen, RefitsWhileShownAndNoLongerOnceGone)
{
    Testbed bed;
    // Holding the pointer keeps the screen alive after the game removes it, so its scale can still
    // be read below.
    std::shared_ptr<host::TitleScreen> title = bed.game->titleScreen();
    bed.resize(960, 540);
    EXPECT_NEAR(title->scaleX(), 0.9, 1e-9);
    EXPECT_NEAR(title->x(), 120, 1e-9);

    bed.toLineUp();
    ASSERT_EQ(title->parent(), nullptr);
    bed.resize(480, 800);
    EXPECT_NEAR(title->scaleX(), 0.9, 1e-9) << "a removed title screen follows no size change";
}

TEST(TitleScreen, FirstTapPressesTheButtonAndALineUpFollowsOneSecondLater)
{
    Testbed bed;
    auto start = std::dynamic_pointer_cast<runtime::Clip>(bed.find("titleScreen/startButton"));
    ASSERT_TRUE(start);
    EXPECT_EQ(start->currentLook(), 1);
    ASSERT_TRUE(bed.tap("titleScreen/startButton"));
    EXPECT_EQ(start->currentLook(), 2) << "the pressed look shows at once";

    bed.advance(0.5);
    ASSERT_TRUE(bed.tap("titleScreen/startButton")) << "a second tap before the line-up";
    // 0.99 seconds since the first tap, so nothing may show yet. The next 0.02 passes one second;
    // a second tap that restarted the delay would fail there.
    bed.advance(0.49);
    EXPECT_FALSE(bed.lineUp());
    EXPECT_TRUE(bed.game->titleScreen()->parent());

    bed.advance(0.02);
    ASSERT_TRUE(bed.lineUp());
    EXPECT_EQ(bed.game->titleScreen()->parent(), nullptr);
    EXPECT_FALSE(bed.game->titleScreen()->visible());

    // The second tap made no second line-up, now or later.
    bed.advance(2);
    int lineUps = 0;
    for (const auto& child : bed.game->children())
        lineUps += std::dynamic_pointer_cast<host::LineUpScreen>(child) != nullptr;
    EXPECT_EQ(lineUps, 1);
}

TEST(TitleScreen, NothingPlaysOnTheTitleThoughTheMusicStateIsOn)
{
    Testbed bed;
    EXPECT_EQ(bed.game->globalMusicStatus(), host::MusicState::On);
    bed.advance(3);
    EXPECT_EQ(bed.device.music.playCount(), 0);
    bed.toLineUp();
    EXPECT_EQ(bed.device.music.playingName(), "Music");
}

} // namespace
} // namespace host_tests
