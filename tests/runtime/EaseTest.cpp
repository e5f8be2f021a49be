/*
 * Checks the easing curves at fixed points and then by sampling their shape. The table covers both
 * ends, inner values and progress outside 0..1, while the second test scans the curves for
 * overshoot and for steady climbing.
 */
#include "runtime/Ease.h"

#include <gtest/gtest.h>

using runtime::applyEase;
using runtime::Ease;

namespace {

struct EaseCase {
    Ease ease;
    double t;
    double expected;
};

} // namespace

TEST(Ease, EndPointsAndInnerPoints)
{
    // QuadOut values follow from 1 - (1 - t)²: at 0.25 that is 1 - 0.5625 = 0.4375.
    const EaseCase cases[] = {
        {Ease::Linear, 0, 0},       {Ease::Linear, 0.25, 0.25}, {Ease::Linear, 1, 1},
        {Ease::QuadOut, 0, 0},      {Ease::QuadOut, 0.25, 0.4375}, {Ease::QuadOut, 0.5, 0.75},
        {Ease::QuadOut, 1, 1},      {Ease::BackOut, 0, 0},      {Ease::BackOut, 0.5, 1.0876975},
        {Ease::BackOut, 1, 1},
        // Progress outside 0..1 (a step late, a clock that jumped) never runs past the ends.
        {Ease::QuadOut, -0.5, 0},   {Ease::QuadOut, 1.5, 1},    {Ease::BackOut, 2, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "ease " << static_cast<int>(c.ease) << " at " << c.t);
        EXPECT_NEAR(applyEase(c.ease, c.t), c.expected, 1e-6);
    }
}

TEST(Ease, BackOutOvershootsByAboutATenthThenSettles)
{
    double peak = 0;
    double peakAt = 0;
    // A thousand steps place the peak to within 0.001 of progress, fine enough for the tolerance
    // on its height.
    for (int i = 0; i <= 1000; ++i) {
        double v = applyEase(Ease::BackOut, i / 1000.0);
        if (v > peak) {
            peak = v;
            peakAt = i / 1000.0;
        }
    }
    EXPECT_NEAR(peak, 1.1, 1e-3);
    EXPECT_GT(peakAt, 0.5);
    EXPECT_LT(peakAt, 0.8);
    // The quadratic ease never overshoots and only climbs.
    for (int i = 1; i <= 100; ++i)
        EXPECT_LE(applyEase(Ease::QuadOut, (i - 1) / 100.0), applyEase(Ease::QuadOut, i / 100.0));
}
