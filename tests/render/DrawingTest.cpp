// Drawing of the display tree's effects, each a fixture of a few shapes drawn into a picture and
// compared with a reference picture, and checked at the pixels that show the effect.
#include "ReferencePicture.h"
#include "RenderFixtures.h"

#include "render/Picture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

using namespace rendertest;
using render::Picture;
using render::PictureFill;
using runtime::BlendMode;
using runtime::Rgb;

namespace {

Picture picture(int w, int h, PictureFill fill = PictureFill::OpaqueWhite)
{
    auto made = Picture::create(w, h, fill);
    EXPECT_TRUE(made);
    return std::move(*made.picture);
}

unsigned alphaAt(const Picture& p, int x, int y) { return p.argb(x, y) >> 24; }

void expectNear(Rgb actual, Rgb expected, int tolerance, const char* what)
{
    SCOPED_TRACE(what);
    EXPECT_NEAR(actual.r, expected.r, tolerance);
    EXPECT_NEAR(actual.g, expected.g, tolerance);
    EXPECT_NEAR(actual.b, expected.b, tolerance);
}

// Hard light of layer s over backdrop b, both 0..1, as the usual definition has it.
double hardLight(double s, double b) { return s <= 0.5 ? 2 * s * b : 1 - 2 * (1 - s) * (1 - b); }

} // namespace

TEST(Drawing, TintedShapeOverGradientKeepsItsOpacityEdges)
{
    // A disc whose radial fill fades from opaque to clear, tinted red, over a horizontal
    // grey-to-blue gradient: red everywhere the disc is, mixed with the gradient by the disc's own
    // opacity.
    auto background = rect(0, 0, 64, 48, linear({0, 0}, {64, 0}, {{0, {200, 200, 200, 1}}, {255, {0, 0, 255, 1}}}));
    auto disc = ellipse(12, 4, 40, 40, radial({32, 24}, 20, {{0, {0, 255, 0, 1}}, {128, {0, 255, 0, 1}}, {255, {0, 255, 0, 0}}}));
    disc->setTint(Rgb{255, 0, 0});
    auto scene = container({background, disc});

    Picture p = picture(64, 48);
    ASSERT_TRUE(p.drawScreen(*scene));
    EXPECT_TRUE(matchesReference(*p.bitmap(), "tint-over-gradient"));

    expectNear(p.pixel(32, 24), {255, 0, 0}, 1, "the opaque middle is the tint");
    Rgb edge = p.pixel(32, 42); // near the clear rim: mostly gradient, partly red
    EXPECT_GT(edge.r, 120);
    EXPECT_GT(edge.b, 40);
    EXPECT_LT(edge.g, 200);
    expectNear(p.pixel(2, 24), {192, 192, 202}, 3, "outside the disc the gradient shows untouched");
}

TEST(Drawing, BlackIsATintAndATintKeepsTranslucency)
{
    auto shape = rect(0, 0, 10, 10, solid(255, 255, 0, 0.5));
    shape->setTint(Rgb{0, 0, 0});
    Picture p = picture(10, 10, PictureFill::TransparentBlack);
    ASSERT_TRUE(p.drawScreen(*shape));
    EXPECT_NEAR(alphaAt(p, 5, 5), 128, 1);
    EXPECT_EQ(p.argb(5, 5) & 0xffffff, 0u);
}

struct BlendCase {
    const char* name;
    BlendMode mode;
    Rgb backdrop;
    Rgb layer;
};

class BlendOverKnownColours : public ::testing::TestWithParam<BlendCase> {};

TEST_P(BlendOverKnownColours, GiveTheUsualFormulasResult)
{
    const BlendCase& c = GetParam();
    auto below = rect(0, 0, 8, 8, solid(c.backdrop.r, c.backdrop.g, c.backdrop.b));
    auto layer = rect(0, 0, 8, 8, solid(c.layer.r, c.layer.g, c.layer.b));
    layer->setBlendMode(c.mode);
    auto scene = container({below, layer});
    Picture p = picture(8, 8);
    ASSERT_TRUE(p.drawScreen(*scene));

    auto expected = [&](std::uint8_t s, std::uint8_t b) {
        double sv = s / 255.0, bv = b / 255.0;
        double v = c.mode == BlendMode::HardLight ? hardLight(sv, bv) : hardLight(bv, sv);
        return static_cast<std::uint8_t>(std::lround(v * 255));
    };
    Rgb want{expected(c.layer.r, c.backdrop.r), expected(c.layer.g, c.backdrop.g), expected(c.layer.b, c.backdrop.b)};
    expectNear(p.pixel(4, 4), want, 2, c.name);
}

INSTANTIATE_TEST_SUITE_P(Drawing, BlendOverKnownColours,
                         ::testing::Values(
                             // hard light: a light layer screens, a dark one multiplies, white and black win
                             BlendCase{"hardLightLight", BlendMode::HardLight, {40, 120, 200}, {230, 200, 180}},
                             BlendCase{"hardLightDark", BlendMode::HardLight, {40, 120, 200}, {20, 60, 100}},
                             BlendCase{"hardLightWhiteBlack", BlendMode::HardLight, {90, 90, 90}, {255, 0, 255}},
                             BlendCase{"hardLightMidGrey", BlendMode::HardLight, {10, 128, 250}, {128, 128, 128}},
                             // overlay: the backdrop decides which half of the formula applies
                             BlendCase{"overlayDarkBackdrop", BlendMode::Overlay, {30, 60, 100}, {200, 100, 20}},
                             BlendCase{"overlayLightBackdrop", BlendMode::Overlay, {160, 200, 250}, {200, 100, 20}},
                             BlendCase{"overlayOverBlackAndWhite", BlendMode::Overlay, {0, 255, 0}, {77, 77, 200}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Drawing, BlendedGroupIsBlendedOnceAsAWhole)
{
    // Two overlapping squares in one overlay group: where they overlap the group shows the top
    // square, and the group is then overlaid on the backdrop once, not square by square.
    auto backdrop = rect(0, 0, 48, 24, solid(60, 120, 180));
    auto group = container({rect(4, 4, 24, 16, solid(250, 40, 40)), rect(20, 4, 24, 16, solid(40, 250, 40))});
    group->setBlendMode(BlendMode::Overlay);
    auto scene = container({backdrop, group});
    Picture p = picture(48, 24);
    ASSERT_TRUE(p.drawScreen(*scene));
    EXPECT_TRUE(matchesReference(*p.bitmap(), "overlay-group"));

    Rgb overlap = p.pixel(24, 12), greenOnly = p.pixel(36, 12);
    expectNear(overlap, greenOnly, 1, "the overlap is the top square overlaid once");
}

TEST(Drawing, MaskClipsItsObjectAndIsNotDrawn)
{
    // A red square shown through a blue disc of low opacity: only the disc's area of the square
    // shows, in the square's own red, and no blue anywhere.
    auto square = rect(0, 0, 40, 40, solid(220, 0, 0));
    auto mask = ellipse(10, 10, 20, 20, solid(0, 0, 255, 0.3));
    auto scene = container({square, mask});
    square->setMask(mask);
    Picture p = picture(40, 40);
    ASSERT_TRUE(p.drawScreen(*scene));
    EXPECT_TRUE(matchesReference(*p.bitmap(), "mask"));

    expectNear(p.pixel(20, 20), {220, 0, 0}, 0, "inside the mask");
    expectNear(p.pixel(3, 3), {255, 255, 255}, 0, "outside the mask nothing is drawn");
    for (int x = 0; x < 40; ++x)
        for (int y = 0; y < 40; ++y)
            ASSERT_LE(p.pixel(x, y).b, p.pixel(x, y).g) << "the mask's colour shows at " << x << "," << y;
}

TEST(Drawing, AMaskDoesNotChangeHowItsContentBlends)
{
    // A garment with an overlay pattern that reaches past the garment onto the backdrop: through
    // a mask, every pixel inside the mask is what it is without one.
    auto makeScene = [](bool masked) {
        auto backdrop = rect(0, 0, 40, 20, solid(40, 90, 200));
        auto pattern = rect(10, 0, 30, 20, solid(230, 230, 60));
        pattern->setBlendMode(BlendMode::Overlay);
        auto holder = container({rect(0, 0, 20, 20, solid(200, 40, 40)), pattern});
        auto mask = rect(2, 2, 36, 16, solid(0, 0, 0));
        auto scene = container({backdrop, holder, mask});
        if (masked)
            holder->setMask(mask);
        else
            mask->setVisible(false);
        return scene;
    };
    Picture with = picture(40, 20), without = picture(40, 20);
    ASSERT_TRUE(with.drawScreen(*makeScene(true)));
    ASSERT_TRUE(without.drawScreen(*makeScene(false)));
    for (int x : {5, 15, 30})
        expectNear(with.pixel(x, 10), without.pixel(x, 10), 1, "inside the mask");
    expectNear(with.pixel(30, 0), {40, 90, 200}, 0, "outside the mask only the backdrop");
}

TEST(Drawing, MaskOfSeveralShapesShowsTheirUnion)
{
    auto square = rect(0, 0, 40, 20, solid(0, 0, 0));
    auto mask = container({rect(0, 0, 10, 20, solid(1, 1, 1)), rect(30, 0, 10, 20, solid(1, 1, 1))});
    auto scene = container({square, mask});
    square->setMask(mask);
    Picture p = picture(40, 20);
    ASSERT_TRUE(p.drawScreen(*scene));
    EXPECT_EQ(p.pixel(5, 10), (Rgb{0, 0, 0}));
    EXPECT_EQ(p.pixel(35, 10), (Rgb{0, 0, 0}));
    EXPECT_EQ(p.pixel(20, 10), (Rgb{255, 255, 255}));
}

TEST(Drawing, GroupOpacityIsNotTheOpacityOfEachShape)
{
    // Two overlapping opaque squares at half opacity as a group: the overlap looks like the top
    // square alone. Drawn one by one at half opacity, the overlap would be darker.
    auto group = container({rect(4, 4, 24, 24, solid(0, 0, 0)), rect(16, 16, 24, 24, solid(0, 0, 0))});
    group->setAlpha(0.5);
    Picture p = picture(44, 44);
    ASSERT_TRUE(p.drawScreen(*group));
    EXPECT_TRUE(matchesReference(*p.bitmap(), "group-opacity"));

    Rgb single = p.pixel(8, 8), overlap = p.pixel(20, 20);
    EXPECT_NEAR(single.r, 127, 1);
    EXPECT_EQ(overlap, single);
}

TEST(Drawing, ObjectDrawnAloneIgnoresItsOwnPlacementTintAndBlending)
{
    // The part sits at (30, 20), scaled, turned, half transparent, tinted, overlaid; its
    // children have their own tint and blending. Drawn alone, only the children's own looks
    // count, with the part's origin at the picture's corner, and whatever lies left of or above
    // the origin is cut.
    auto left = rect(-10, 2, 20, 10, solid(0, 0, 200));           // half of it left of the origin
    auto tinted = rect(14, 2, 10, 10, solid(0, 0, 200));
    tinted->setTint(Rgb{0, 160, 0});
    auto lit = rect(2, 14, 20, 8, solid(64, 64, 64));
    lit->setBlendMode(BlendMode::HardLight);
    auto under = rect(2, 14, 10, 8, solid(200, 50, 50));
    auto part = container({under, left, tinted, lit});
    part->setPosition(30, 20);
    part->setScale(3);
    part->setRotation(30);
    part->setAlpha(0.5);
    part->setTint(Rgb{255, 0, 255});
    part->setBlendMode(BlendMode::Overlay);
    auto screen = container({part});

    Picture p = picture(28, 26);
    ASSERT_TRUE(p.drawObject(*part));
    EXPECT_TRUE(matchesReference(*p.bitmap(), "drawn-alone"));
    expectNear(p.pixel(5, 6), {0, 0, 200}, 0, "the right half of the cut rectangle");
    expectNear(p.pixel(18, 6), {0, 160, 0}, 0, "the child's own tint");
    // Dark grey in hard light multiplies what lies below by twice its value.
    expectNear(p.pixel(6, 18), {100, 25, 25}, 2, "the child's own blending over its sibling");
    expectNear(p.pixel(16, 18), {128, 128, 128}, 2, "the child's own blending over the picture");

    // At an offset the cut still falls at the object's origin.
    Picture shifted = picture(40, 40);
    ASSERT_TRUE(shifted.drawObject(*part, {.scale = 1, .offsetX = 12, .offsetY = 12}));
    expectNear(shifted.pixel(8, 18), {255, 255, 255}, 0, "left of the origin stays as it was");
    expectNear(shifted.pixel(14, 18), {0, 0, 200}, 0, "right of it the rectangle shows");
}

TEST(Drawing, HiddenChildrenAreNotDrawnButAHiddenObjectDrawnAloneIs)
{
    auto shown = rect(0, 0, 10, 10, solid(0, 0, 0));
    auto hidden = rect(10, 0, 10, 10, solid(0, 0, 0));
    hidden->setVisible(false);
    auto part = container({shown, hidden});
    part->setVisible(false);

    Picture alone = picture(20, 10);
    ASSERT_TRUE(alone.drawObject(*part));
    EXPECT_EQ(alone.pixel(5, 5), (Rgb{0, 0, 0}));
    EXPECT_EQ(alone.pixel(15, 5), (Rgb{255, 255, 255}));

    Picture screen = picture(20, 10);
    ASSERT_TRUE(screen.drawScreen(*container({part})));
    EXPECT_EQ(screen.pixel(5, 5), (Rgb{255, 255, 255}));
}

TEST(Drawing, GradientStopsSitOnTheRatioAxis)
{
    // Stops at ratios 51 and 204 of an axis from x = 0 to x = 100: the end colours continue
    // before 20 and after 80, and the middle lies halfway.
    auto bar = rect(0, 0, 100, 4, linear({0, 0}, {100, 0}, {{51, {255, 0, 0, 1}}, {204, {0, 0, 255, 1}}}));
    Picture p = picture(100, 4);
    ASSERT_TRUE(p.drawScreen(*bar));
    expectNear(p.pixel(5, 2), {255, 0, 0}, 0, "before the first stop");
    expectNear(p.pixel(95, 2), {0, 0, 255}, 0, "after the last stop");
    expectNear(p.pixel(50, 2), {125, 0, 130}, 3, "halfway between the stops");
}

TEST(Drawing, StrokesAreCentredOnThePath)
{
    runtime::Stroke stroke{4, {0, 0, 0, 1}};
    auto framed = runtime::Shape::create(runtime::VectorGeometry::rectangle(runtime::Rect::fromEdges(10, 10, 30, 30), {}, stroke));
    Picture p = picture(40, 40);
    ASSERT_TRUE(p.drawScreen(*framed));
    EXPECT_EQ(p.pixel(9, 20), (Rgb{0, 0, 0}));   // outside half
    EXPECT_EQ(p.pixel(11, 20), (Rgb{0, 0, 0}));  // inside half
    EXPECT_EQ(p.pixel(20, 20), (Rgb{255, 255, 255}));
    EXPECT_EQ(p.pixel(6, 20), (Rgb{255, 255, 255}));
}

TEST(Drawing, FigureDrawnAloneThroughAScaleKeepsItsPartsOpacityMasksAndBlending)
{
    // A small figure as the end picture takes it: a body, a garment holder shown through a mask
    // with a pattern overlaid on the garment, a make-up layer at 0.4, one tapped back to 0, and a
    // hidden tap zone. The figure stands elsewhere on its screen at another scale; drawn alone
    // at scale 2 into a clear picture, a point (x, y) of its own lands on pixel (2x, 2y).
    auto body = rect(0, 0, 20, 30, solid(240, 200, 170));
    auto pattern = rect(0, 10, 20, 10, solid(230, 230, 60));
    pattern->setBlendMode(BlendMode::Overlay);
    auto holder = container({rect(0, 10, 20, 10, solid(200, 0, 0)), pattern});
    auto holderMask = rect(0, 12, 10, 6, solid(0, 255, 255));
    auto shade = rect(4, 2, 6, 4, solid(0, 0, 255));
    shade->setAlpha(0.4);
    auto wiped = rect(12, 2, 6, 4, solid(0, 0, 0));
    wiped->setAlpha(0);
    auto zone = rect(0, 0, 20, 30, solid(0, 255, 0));
    zone->setVisible(false);
    auto figure = container({body, holder, holderMask, shade, wiped, zone});
    holder->setMask(holderMask);
    figure->setPosition(330, 97);
    figure->setScale(0.73);
    auto screen = container({figure});
    screen->setPosition(-40, 15);

    Picture p = picture(48, 64, PictureFill::TransparentBlack);
    ASSERT_TRUE(p.drawObject(*figure, {.scale = 2, .offsetX = 0, .offsetY = 0, .smoothing = true}));

    expectNear(p.pixel(4, 50), {240, 200, 170}, 0, "the body");
    // Red under a light pattern in overlay: the red brightens, the rest stays dark.
    expectNear(p.pixel(10, 30), {244, 0, 0}, 2, "the garment with its pattern, inside the mask");
    expectNear(p.pixel(30, 30), {240, 200, 170}, 0, "the garment outside its mask is not drawn");
    expectNear(p.pixel(10, 22), {240, 200, 170}, 0, "nor is the mask itself");
    expectNear(p.pixel(12, 6), {144, 120, 204}, 2, "a make-up layer at 0.4 over the body");
    expectNear(p.pixel(28, 6), {240, 200, 170}, 0, "a make-up layer at 0 shows nothing");
    EXPECT_EQ(alphaAt(p, 39, 59), 255u) << "the body's last pixel, at twice its size";
    EXPECT_EQ(p.argb(41, 30), 0u) << "beyond the figure the picture stays clear";
    EXPECT_EQ(p.argb(20, 61), 0u);
}

namespace {

// Red, green and blue of a gradient at a ratio, the end colours continuing past the ends.
Rgb gradientAt(const std::vector<runtime::GradientStop>& stops, double ratio)
{
    std::size_t i = 1;
    while (i + 1 < stops.size() && ratio > stops[i].ratio)
        ++i;
    const runtime::Rgba &a = stops[i - 1].color, &b = stops[i].color;
    double t = std::clamp((ratio - stops[i - 1].ratio) / (stops[i].ratio - stops[i - 1].ratio), 0.0, 1.0);
    auto mix = [t](std::uint8_t from, std::uint8_t to) { return static_cast<std::uint8_t>(std::lround(from + t * (to - from))); };
    return {mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b)};
}

} // namespace

TEST(Drawing, ColourFieldDrawnAloneMixesItsTwoLayersByHardLight)
{
    // The colour picker's field: a hue square, and over it a brightness square turned a quarter
    // and moved back over it, in hard light; both stretched unevenly, in an area with art of its
    // own that is itself scaled in its panel. Drawn alone at scale 1 into a white picture as large
    // as the area measures in the panel, each pixel under the pointer is hard light of the
    // brightness over the hue at that point.
    const std::vector<runtime::GradientStop> hue{
        {134, {255, 255, 255, 1}}, {145, {255, 0, 0, 1}},   {156, {255, 255, 0, 1}}, {167, {136, 255, 0, 1}},
        {178, {0, 255, 0, 1}},     {189, {0, 255, 136, 1}}, {200, {0, 255, 255, 1}}, {211, {0, 136, 255, 1}},
        {222, {0, 0, 255, 1}},     {233, {136, 0, 255, 1}}, {244, {255, 0, 255, 1}}, {255, {255, 0, 136, 1}}};
    const std::vector<runtime::GradientStop> brightness{{110, {255, 255, 255, 1}}, {255, {0, 0, 0, 1}}};
    auto hueLayer = container({rect(0, 0, 100, 100, linear({0, 0}, {100, 0}, hue))});
    auto brightnessLayer = container({rect(0, 0, 100, 100, linear({0, 0}, {100, 0}, brightness))});
    brightnessLayer->setRotation(90);
    brightnessLayer->setX(100);
    brightnessLayer->setBlendMode(BlendMode::HardLight);
    auto field = container({hueLayer, brightnessLayer});
    field->setScaleX(1.4095);
    field->setScaleY(0.815);
    auto area = container({rect(0, 0, 150, 90, solid(90, 60, 30)), field});
    area->setScale(1.1);
    area->setPosition(20, 30);
    auto panel = container({area});

    const int w = static_cast<int>(area->width()), h = static_cast<int>(area->height());
    ASSERT_EQ(w, 165);
    ASSERT_EQ(h, 99);
    Picture p = picture(w, h);
    ASSERT_TRUE(p.drawObject(*area));

    int checked = 0;
    for (int y = 2; y < 80; y += 7)
        for (int x = 2; x < 140; x += 9) {
            // The pixel's centre in the square's units.
            double sx = (x + 0.5) / 1.4095, sy = (y + 0.5) / 0.815;
            Rgb below = gradientAt(hue, sx * 2.55), layer = gradientAt(brightness, sy * 2.55);
            auto mix = [](std::uint8_t s, std::uint8_t b) {
                return static_cast<std::uint8_t>(std::lround(hardLight(s / 255.0, b / 255.0) * 255));
            };
            Rgb want{mix(layer.r, below.r), mix(layer.g, below.g), mix(layer.b, below.b)};
            expectNear(p.pixel(x, y), want, 3, ("at " + std::to_string(x) + "," + std::to_string(y)).c_str());
            ++checked;
        }
    EXPECT_GT(checked, 150);
    expectNear(p.pixel(5, 5), {255, 255, 255}, 0, "white at the top left");
    expectNear(p.pixel(98, 58), {0, 255, 0}, 3, "pure green half-way down");
    expectNear(p.pixel(145, 40), {90, 60, 30}, 0, "beside the field, the area's own art");
    expectNear(p.pixel(160, 40), {255, 255, 255}, 0, "beyond the art, the picture's white");
    expectNear(p.pixel(165, 40), {0, 0, 0}, 0, "outside the picture, black");
}
