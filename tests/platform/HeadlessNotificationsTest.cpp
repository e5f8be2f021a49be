#include "platform/headless/HeadlessPlatform.h"

#include <gtest/gtest.h>

namespace {

// Screen and activity notify once per real change; the platform struct hands out the backends.
TEST(HeadlessPlatform, NotificationsComeOncePerChange)
{
    platform::HeadlessPlatform headless;
    platform::Platform p = headless.platform();
    std::vector<std::string> heard;
    int owner = 0;
    p.screen.sizeChanged().add(&owner, [&](int w, int h) { heard.push_back(std::to_string(w) + "x" + std::to_string(h)); });
    p.activity.deactivated().add(&owner, [&] { heard.push_back("background"); });
    p.activity.activated().add(&owner, [&] { heard.push_back("foreground"); });

    headless.screen.resize(800, 600); // no change
    headless.screen.resize(960, 540);
    headless.activity.enterForeground(); // active already
    headless.activity.enterBackground();
    headless.activity.enterBackground();
    EXPECT_FALSE(p.activity.isActive());
    headless.activity.enterForeground();
    EXPECT_EQ(heard, (std::vector<std::string>{"960x540", "background", "foreground"}));
    EXPECT_EQ(p.screen.width(), 960);

    headless.clock.advance(0.5);
    headless.clock.advance(-1); // time never goes back
    EXPECT_DOUBLE_EQ(p.clock.now(), 0.5);
}

} // namespace
