// Pictures: making them, reading pixels, PNG, and showing them through a picture object.
#include "ReferencePicture.h"
#include "RenderFixtures.h"

#include "render/Picture.h"
#include "runtime/PictureObject.h"

#include <gtest/gtest.h>

using namespace rendertest;
using render::Picture;
using render::PictureError;
using render::PictureFill;
using runtime::Rgb;

namespace {

// For sizes that are expected to work; the caller owns the picture moved out of the result. The
// check is EXPECT_TRUE because gtest's ASSERT macros do not compile in a function that returns a
// value.
Picture picture(int w, int h, PictureFill fill = PictureFill::OpaqueWhite)
{
    auto made = Picture::create(w, h, fill);
    EXPECT_TRUE(made);
    return std::move(*made.picture);
}

} // namespace

TEST(Picture, SizesThatCannotBeMadeFailAsValues)
{
    // 32767 is the longest side that works and 32768 the first that fails. 20000x20000 has two
    // allowed sides and fails on its area: 400 million pixels, 1.6 GB at four bytes each.
    struct Case {
        int w, h;
        std::optional<PictureError> error;
    } cases[] = {
        {1, 1, std::nullopt},          {0, 10, PictureError::TooSmall},      {10, 0, PictureError::TooSmall},
        {-3, 10, PictureError::TooSmall}, {32767, 1, std::nullopt},       {32768, 1, PictureError::TooLarge},
        {1, 40000, PictureError::TooLarge}, {20000, 20000, PictureError::TooLarge},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        auto made = Picture::create(c.w, c.h, PictureFill::TransparentBlack);
        EXPECT_EQ(made.error, c.error);
        EXPECT_EQ(bool(made), !c.error);
        if (made) {
            EXPECT_EQ(made.picture->width(), c.w);
            EXPECT_EQ(made.picture->height(), c.h);
        }
    }
}

TEST(Picture, StartsOpaqueWhiteOrTransparentBlackAndReadsBlackOutside)
{
    Picture white = picture(3, 2, PictureFill::OpaqueWhite);
    Picture clear = picture(3, 2, PictureFill::TransparentBlack);
    EXPECT_EQ(white.argb(2, 1), 0xffffffffu);
    EXPECT_EQ(white.pixel(0, 0), (Rgb{255, 255, 255}));
    EXPECT_EQ(clear.argb(2, 1), 0u);
    EXPECT_EQ(clear.pixel(2, 1), (Rgb{0, 0, 0}));
    // One step past each edge, then a point where y * width is 3 * 2^30, too large for a 32-bit
    // int, so bounds have to be checked before an index is worked out. The white picture is asked
    // because the clear one reads black inside as well.
    for (auto [x, y] : {std::pair{-1, 0}, {0, -1}, {3, 0}, {0, 2}, {1 << 30, 1 << 30}})
        EXPECT_EQ(white.pixel(x, y), (Rgb{0, 0, 0})) << x << "," << y;
}

TEST(Picture, PixelReadsStraightColourOfTranslucentPixels)
{
    Picture p = picture(4, 4, PictureFill::TransparentBlack);
    // At half opacity 200 is stored premultiplied as about 100, and pixel() has to divide the
    // opacity out again. One step of rounding in the stored value becomes two in the result, hence
    // the tolerance of 2.
    ASSERT_TRUE(p.drawScreen(*rect(0, 0, 4, 4, solid(200, 100, 50, 0.5))));
    Rgb c = p.pixel(1, 1);
    EXPECT_NEAR(c.r, 200, 2);
    EXPECT_NEAR(c.g, 100, 2);
    EXPECT_NEAR(c.b, 50, 2);
}

TEST(Picture, DrawsAtAScaleAndOffset)
{
    auto square = rect(0, 0, 2, 2, solid(0, 0, 0));
    Picture p = picture(10, 10);
    // The scale applies before the offset: the square runs in x from 0 * 3 + 2 = 2 up to 2 * 3 + 2
    // = 8, and in y from 1 up to 7. Its first pixel is (2, 1), its last (7, 6).
    ASSERT_TRUE(p.drawScreen(*square, {.scale = 3, .offsetX = 2, .offsetY = 1}));
    EXPECT_EQ(p.pixel(1, 3), (Rgb{255, 255, 255}));
    EXPECT_EQ(p.pixel(2, 1), (Rgb{0, 0, 0}));
    EXPECT_EQ(p.pixel(7, 6), (Rgb{0, 0, 0}));
    EXPECT_EQ(p.pixel(8, 7), (Rgb{255, 255, 255}));
}

TEST(Picture, PngRoundTripKeepsEveryPixel)
{
    // Opaque and translucent pixels, encoded by us and decoded by cairo's own reader.
    auto scene = container({rect(0, 0, 30, 20, linear({0, 0}, {30, 0}, {{0, {255, 0, 0, 1}}, {255, {0, 0, 255, 0.2}}})),
                            ellipse(5, 5, 10, 10, solid(10, 200, 30, 0.7))});
    for (PictureFill fill : {PictureFill::TransparentBlack, PictureFill::OpaqueWhite}) {
        SCOPED_TRACE(fill == PictureFill::OpaqueWhite ? "opaque" : "translucent");
        Picture p = picture(30, 20, fill);
        ASSERT_TRUE(p.drawScreen(*scene));
        auto png = p.encodePng();
        ASSERT_TRUE(png);
        runtime::Bitmap back = decodePng(*png);
        ASSERT_EQ(back.width, 30);
        ASSERT_EQ(back.height, 20);
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 30; ++x) {
                std::uint32_t a = p.argb(x, y), b = back.at(x, y);
                // Opacity has to survive exactly; the colours compared below are premultiplied on
                // both sides.
                ASSERT_EQ(a >> 24, b >> 24) << x << "," << y;
                // Straight colour in the file loses a little of a faint pixel's precision.
                for (int shift : {0, 8, 16})
                    ASSERT_NEAR(int((a >> shift) & 0xff), int((b >> shift) & 0xff), 1) << x << "," << y;
            }
    }
}

TEST(Picture, ShownThroughAPictureObjectSmoothedOrNot)
{
    // A 2x2 checker shown 8 times larger: nearest keeps hard blocks, smoothing blends their border.
    Picture checker = picture(2, 2, PictureFill::TransparentBlack);
    ASSERT_TRUE(checker.drawScreen(*container({rect(0, 0, 1, 1, solid(0, 0, 0)), rect(1, 1, 1, 1, solid(0, 0, 0))})));
    auto shown = runtime::PictureObject::create(checker.bitmap(), false);
    shown->setScale(8);

    Picture hard = picture(16, 16);
    ASSERT_TRUE(hard.drawScreen(*shown));
    // Pixel 7 has its centre at 7.5 / 8 = 0.94, still in the black first column; pixel 8 falls in
    // the transparent second one and shows the white behind.
    EXPECT_EQ(hard.pixel(7, 4), (Rgb{0, 0, 0}));
    EXPECT_EQ(hard.pixel(8, 4), (Rgb{255, 255, 255}));

    shown->setSmoothing(true);
    Picture soft = picture(16, 16);
    ASSERT_TRUE(soft.drawScreen(*shown));
    EXPECT_GT(soft.pixel(7, 4).r, 20);
    EXPECT_LT(soft.pixel(8, 4).r, 235);
    // The centre lies at 1.5 / 8 = 0.19, outside the first source pixel's own centre at 0.5, so
    // smoothing must not blend in transparency from beyond the picture's edge.
    EXPECT_EQ(soft.pixel(1, 1), (Rgb{0, 0, 0}));

    // Drawing without smoothing overrides the object's smoothing.
    Picture forced = picture(16, 16);
    ASSERT_TRUE(forced.drawScreen(*shown, {.smoothing = false}));
    EXPECT_EQ(forced.pixel(7, 4), (Rgb{0, 0, 0}));
}

TEST(Picture, APictureShownKeepsItsPixelsWhenDrawnIntoAgain)
{
    Picture p = picture(4, 4);
    // Taken before the drawing below, which therefore must not write into pixels already handed
    // out.
    auto shown = p.bitmap();
    ASSERT_TRUE(p.drawScreen(*rect(0, 0, 4, 4, solid(0, 0, 0))));
    EXPECT_EQ(shown->at(1, 1), 0xffffffffu);
    EXPECT_EQ(p.pixel(1, 1), (Rgb{0, 0, 0}));
}

TEST(Picture, DrawingWithAScaleThatIsNotANumberFails)
{
    Picture p = picture(4, 4);
    // The failure must leave the picture usable, since the next line draws into it again. There a
    // scale of 0 shrinks the square to nothing, which counts as a success and leaves the white.
    EXPECT_FALSE(p.drawScreen(*rect(0, 0, 4, 4, solid(0, 0, 0)), {.scale = std::nan("")}));
    EXPECT_TRUE(p.drawScreen(*rect(0, 0, 4, 4, solid(0, 0, 0)), {.scale = 0}));
    EXPECT_EQ(p.pixel(1, 1), (Rgb{255, 255, 255}));
}
