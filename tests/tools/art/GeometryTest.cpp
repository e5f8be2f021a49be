/*
 * Checks polygon clipping and reduction by comparing areas, the path builder by its rounded
 * coordinates, and the text outliner by where its outline lands.
 */
#include "artgen/PathBuilder.h"
#include "artgen/Polygon.h"
#include "artgen/TextOutliner.h"

#include <gtest/gtest.h>

namespace artgen {
namespace {

// Shoelace sum, with the modulo joining the last point to the first. The absolute value makes
// winding irrelevant: a 10 by 10 square sums to 200 either way and gives 100.
double area(const Polygon& p)
{
    double a = 0;
    for (std::size_t i = 0; i < p.size(); ++i)
        a += p[i].x * p[(i + 1) % p.size()].y - p[(i + 1) % p.size()].x * p[i].y;
    return std::abs(a) / 2;
}

TEST(Polygon, ClipsToAConvexRegion)
{
    Polygon square{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    Polygon shifted{{5, 5}, {15, 5}, {15, 15}, {5, 15}};
    // The squares share the range 5 to 10 on both axes, hence 25.
    EXPECT_NEAR(area(clipToConvex(square, shifted)), 25, 1e-9);
    EXPECT_NEAR(area(clipToConvex(square, Polygon(shifted.rbegin(), shifted.rend()))), 25, 1e-9) << "either winding";
    EXPECT_TRUE(clipToConvex(square, translated(square, {20, 0})).empty());
    // A concave subject (an L) keeps its notch.
    Polygon ell{{0, 0}, {10, 0}, {10, 4}, {4, 4}, {4, 10}, {0, 10}};
    // The L measures 10 * 4 + 4 * 6 = 64; a filled notch would give more.
    EXPECT_NEAR(area(clipToConvex(ell, Polygon{{-1, -1}, {20, -1}, {20, 20}, {-1, 20}})), 64, 1e-9);
}

TEST(Polygon, ReducedOutlinesKeepTheirShape)
{
    Polygon circle = sampleEllipse({0, 0}, 50, 30, 200);
    Polygon fewer = reduced(circle, 0.12);
    EXPECT_LT(fewer.size(), circle.size() / 2);
    EXPECT_NEAR(area(fewer), area(circle), area(circle) * 0.01);
}

TEST(PathBuilder, RoundsToATenthThroughItsTransform)
{
    PathBuilder b(runtime::Matrix::translation(0.04, 100));
    b.moveTo({1.234, -0.02});
    const auto& p = b.path().commands.at(0).p[0];
    // Rounding follows the transform: 1.234 + 0.04 = 1.274 becomes 1.3, while rounding first would
    // give 1.2. Likewise 99.98 becomes 100.
    EXPECT_DOUBLE_EQ(p.x, 1.3);
    EXPECT_DOUBLE_EQ(p.y, 100);
}

TEST(TextOutliner, OutlinesTheWholeTextAtItsAnchor)
{
    TextOutliner text;
    TextStyle style;
    style.font = "Quicksand Bold";
    style.size = 24;
    // A long line once lost every glyph past the drawing surface's edge.
    TextOutline o = text.outline("Twelve girls, outfits, hair and make-up for everyone", style, {400, 200});
    ASSERT_FALSE(o.path.commands.empty());
    Rect drawn = o.path.controlBounds();
    EXPECT_GT(drawn.width, o.logical.width * 0.9);
    EXPECT_NEAR(drawn.x + drawn.width / 2, 400, 6);
    EXPECT_NEAR(o.logical.y + o.logical.height / 2, 200, 0.01);
    EXPECT_TRUE(text.outline("", style, {0, 0}).path.commands.empty());
}

} // namespace
} // namespace artgen
