/*
 * Renders small scores into stereo audio and checks the properties a seamless loop needs: exact
 * length, a fixed peak, and notes that wrap round either end. Each test starts from the same
 * two-second score and changes only what it is about. The last test also sends two renderings
 * through the Ogg encoder to show that equal input gives equal bytes.
 */
#include "music/Dsp.h"
#include "music/Mastering.h"
#include "music/OggEncoder.h"
#include "music/Renderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace music {
namespace {

// Four harp notes start at 0, 0.5, 1 and 1.5 s and move from left to right. The last one ends at
// 1.5 + 0.45 = 1.95 s, so no written duration crosses the loop end unless a test changes it.
Score shortLoop()
{
    Score score;
    score.loopSeconds = 2.0;
    score.seed = 11;
    PartScore harp;
    harp.instrument = "harp";
    harp.level = 0.6;
    harp.reverbSend = 0.5;
    for (int i = 0; i < 4; ++i) {
        NoteEvent note;
        note.start = 0.5 * i;
        note.duration = 0.45;
        note.pitch = 60 + 4 * i;
        note.pan = -0.5 + 0.3 * i;
        harp.notes.push_back(note);
    }
    score.parts.push_back(harp);
    return score;
}

// Largest absolute sample of both channels in the half-open range from..to; an empty range gives
// 0. The caller must keep to within the buffer, as the indices are not checked.
double peak(const StereoBuffer& audio, std::size_t from, std::size_t to)
{
    double result = 0.0;
    for (std::size_t i = from; i < to; ++i) {
        result = std::max({result, static_cast<double>(std::abs(audio.left[i])), static_cast<double>(std::abs(audio.right[i]))});
    }
    return result;
}

TEST(Renderer, TheLoopIsExactlyItsLengthAndPeaksAtTheCeiling)
{
    std::string error;
    const auto audio = Renderer::render(shortLoop(), error);
    ASSERT_TRUE(audio) << error;
    EXPECT_EQ(audio->frames(), static_cast<std::size_t>(2 * kSampleRate));
    // Decibels become an amplitude by 10^(dB / 20); -6 dB, for example, would be about 0.5. The
    // check is two-sided, so a result that is too quiet fails as well.
    EXPECT_NEAR(peak(*audio, 0, audio->frames()), std::pow(10.0, Mastering::kCeilingDb / 20.0), 1e-4);
}

TEST(Renderer, ANoteRingingPastTheEndGoesOnAtTheStart)
{
    Score score = shortLoop();
    score.parts[0].notes.resize(1);
    // The note runs to 1.9 + 0.6 = 2.5 s, so its last half second belongs at the start of the
    // loop.
    score.parts[0].notes[0].start = 1.9; // 0.1 s before the loop ends, rings for longer
    score.parts[0].notes[0].duration = 0.6;
    std::string error;
    const auto audio = Renderer::render(score, error);
    ASSERT_TRUE(audio) << error;
    const std::size_t frames = audio->frames();
    const auto tenth = static_cast<std::size_t>(0.1 * kSampleRate);
    // Before the note: silence (a little room sound at most); after it: its ring.
    EXPECT_LT(peak(*audio, frames / 2, frames / 2 + tenth), 0.02);
    EXPECT_GT(peak(*audio, 0, tenth), 0.2);
    // And the join itself is as smooth as the samples on either side of it.
    double steps = 0.0;
    // Finds the largest step between neighbouring samples among the last 64 frames. The jump from
    // the last frame back to the first may be at most one and a half times that, otherwise the
    // repeat would click.
    for (std::size_t i = frames - 64; i + 1 < frames; ++i) {
        steps = std::max(steps, static_cast<double>(std::abs(audio->left[i + 1] - audio->left[i])));
    }
    EXPECT_LE(std::abs(audio->left[0] - audio->left[frames - 1]), 1.5 * steps + 1e-6);
}

TEST(Renderer, NotesBeforeTheStartWrapToTheEnd)
{
    // Humanised timing may put a downbeat a few milliseconds early.
    Score early = shortLoop();
    early.parts[0].notes.resize(1);
    early.parts[0].notes[0].start = -0.004;
    Score late = early;
    late.parts[0].notes[0].start = 2.0 - 0.004;
    std::string error;
    const auto a = Renderer::render(early, error);
    const auto b = Renderer::render(late, error);
    ASSERT_TRUE(a && b);
    // Compared sample for sample without a tolerance: a start of -0.004 s must land on the same
    // frames as 1.996 s.
    EXPECT_EQ(a->left, b->left);
}

TEST(Renderer, UnknownInstrumentIsAnError)
{
    Score score = shortLoop();
    score.parts[0].instrument = "theremin";
    std::string error;
    EXPECT_FALSE(Renderer::render(score, error).has_value());
    EXPECT_EQ(error, "unknown instrument 'theremin'");
}

TEST(Renderer, TheSameScoreGivesTheSameBytes)
{
    std::string error;
    const auto once = Renderer::render(shortLoop(), error);
    const auto again = Renderer::render(shortLoop(), error);
    ASSERT_TRUE(once && again);
    OggSettings settings;
    // An Ogg stream's serial number is written into each page, so both encodings need the same one
    // to be comparable byte by byte.
    settings.serial = 7;
    const auto a = encodeOggVorbis(*once, settings);
    const auto b = encodeOggVorbis(*again, settings);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(*a, *b);
    // Keeps two equally empty results from passing as equal.
    EXPECT_GT(a->size(), 1000u);
}

} // namespace
} // namespace music
