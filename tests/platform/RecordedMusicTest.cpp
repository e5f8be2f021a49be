/*
 * Checks the recording music backend: one piece plays at a time, and failures come back as empty
 * results that are still recorded.
 */
#include "platform/headless/RecordedMusic.h"

#include <gtest/gtest.h>

namespace {

using platform::RecordedMusic;

// Only the four bytes that open an Ogg page, not a playable file; the backend accepts them, while
// empty data is refused.
std::vector<std::uint8_t> someOgg()
{
    return {'O', 'g', 'g', 'S'};
}

TEST(RecordedMusic, OnePieceAtATimeAndOldChannelsStopNothing)
{
    RecordedMusic music;
    auto lineUp = music.load("lineUp", someOgg());
    auto module = music.load("module", someOgg());
    ASSERT_TRUE(lineUp && module);

    auto first = music.play(*lineUp, 499);
    ASSERT_TRUE(first);
    auto second = music.play(*module, 499);
    ASSERT_TRUE(second);
    EXPECT_FALSE(music.isPlaying(*first));
    music.stop(*first); // the line-up's stale channel must not silence the module
    EXPECT_TRUE(music.isPlaying(*second));
    EXPECT_EQ(music.playingName(), "module");

    // Unloading the asset that is playing also ends its channel; the other asset stays loaded.
    music.unload(*module);
    EXPECT_FALSE(music.isPlaying(*second));
    EXPECT_EQ(music.loadedCount(), 1u);
}

TEST(RecordedMusic, FailuresAreAnswersAndAreRecorded)
{
    RecordedMusic music;
    EXPECT_FALSE(music.load("empty", {}));
    auto asset = music.load("song", someOgg());
    ASSERT_TRUE(asset);
    auto playing = music.play(*asset, 3);
    music.setPlaysFail(true);
    EXPECT_FALSE(music.play(*asset, 499));
    EXPECT_FALSE(music.isPlaying(*playing)); // starting ends what played, even when it fails
    music.setLoadsFail(true);
    EXPECT_FALSE(music.load("other", someOgg()));

    const auto& r = music.records();
    // Two loads, two plays and a last load, failed ones included. The play with 3 repeats is
    // therefore at index 2 and the failed one at index 3.
    ASSERT_EQ(r.size(), 5u);
    EXPECT_EQ(r[2].call, RecordedMusic::Call::Play);
    EXPECT_EQ(r[2].repeatCount, 3);
    EXPECT_TRUE(r[2].succeeded);
    EXPECT_FALSE(r[3].succeeded);
    EXPECT_EQ(r[3].repeatCount, 499);
    // Only the successful play counts, although both are recorded.
    EXPECT_EQ(music.playCount(), 1);
}

} // namespace
