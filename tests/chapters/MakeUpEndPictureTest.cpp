#include "MakeUpFixture.h"

#include "render/Picture.h"
#include "runtime/PictureObject.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace makeup_fixture;

namespace {

struct Layout {
    std::string key;
    double f, ox, oy, poseX;
};

// One module of each end-picture group.
const Layout layouts[] = {{"varnel", 2, -290, -40, 330}, {"brasko", 2, -263, -20, 368}, {"imbrel", 2.6, -343, -40, 368}};

// The fixture's figure reaches from 60 units left of its origin to its tap zone's right edge:
// 410 by 600 units in all.
constexpr double ownWidth = 410, ownHeight = 600;

std::shared_ptr<runtime::PictureObject> endPicture(const Harness& h)
{
    auto toDraw = std::dynamic_pointer_cast<runtime::Container>(h.at("makeup/end2/toDraw"));
    return toDraw ? std::dynamic_pointer_cast<runtime::PictureObject>(toDraw->children().back()) : nullptr;
}

// A pixel of the picture as 0xAARRGGBB, not premultiplied for opaque pixels.
std::uint32_t pixel(const runtime::Bitmap& b, double x, double y) { return b.at(static_cast<int>(x), static_cast<int>(y)); }
std::uint32_t opaque(std::uint32_t rgb) { return 0xff000000u | rgb; }

class EndPictureOf : public ::testing::TestWithParam<Layout> {};

} // namespace

// The picture is F times what the figure reports at scale F (F squared times her own size),
// drawn from her own origin through F and shown at 0.6 from the module's offset; the live figure
// stands small beside it.
TEST_P(EndPictureOf, ThePictureAndThePoseFollowTheModulesLayout)
{
    const Layout& l = GetParam();
    Harness h;
    h.open(l.key);
    h.storeOutfitAndHair();
    h.enterMakeUp();
    h.wait(0.6);
    h.tap("makeup/but_2");
    h.wait(1);
    h.tap("makeup/buttons/b3");
    for (int i = 0; i < 5; ++i)
        h.tap("makeup/bodyMc/zone"); // full opacity
    h.tap("makeup/but_4");
    h.wait(2.5);
    h.tap("makeup/buttons/b2");
    h.tap("makeup/bodyMc/zone"); // from full to transparent
    h.tap("makeup/doneButton");
    ASSERT_EQ(h.lookOf("makeup/bodyMc/cat_2"), 3);

    EXPECT_FALSE(h.shows("makeup/end2/toDraw/placeholder"));
    auto shown = endPicture(h);
    ASSERT_TRUE(shown);
    const runtime::Bitmap& b = *shown->bitmap();
    EXPECT_EQ(b.width, static_cast<int>(std::floor(l.f * l.f * ownWidth)));
    EXPECT_EQ(b.height, static_cast<int>(std::floor(l.f * l.f * ownHeight)));
    EXPECT_TRUE(shown->smoothing());
    EXPECT_DOUBLE_EQ(shown->scaleX(), 0.6);
    EXPECT_DOUBLE_EQ(shown->scaleY(), 0.6);
    EXPECT_DOUBLE_EQ(shown->x(), l.ox);
    EXPECT_DOUBLE_EQ(shown->y(), l.oy);

    // Own point (x, y) at pixel (F x, F y).
    EXPECT_EQ(pixel(b, l.f * 5, l.f * 5), opaque(0xffccdd)) << "her own origin at the corner, nothing from her left";
    EXPECT_EQ(pixel(b, l.f * 100, l.f * 300), opaque(0xffccdd));
    EXPECT_EQ(pixel(b, l.f * 35, l.f * 35), opaque(shadeColour(2, 3))) << "the shade at full opacity";
    EXPECT_EQ(pixel(b, l.f * 115, l.f * 35), opaque(0xffccdd)) << "a layer tapped to transparent";
    EXPECT_EQ(pixel(b, l.f * 325, l.f * 115), 0u) << "the hidden tap zone is not drawn";
    EXPECT_EQ(pixel(b, b.width - 2, b.height - 2), 0u) << "the rest stays transparent";

    // Her own origin shows at the offset, her own size at 0.6 F.
    runtime::Point corner = h.at("makeup/end2/toDraw")->matrixTo(nullptr).inverted()->apply(shown->localToGlobal({l.f * 300, l.f * 600}));
    EXPECT_NEAR(corner.x, l.ox + 0.6 * l.f * 300, 1e-6);
    EXPECT_NEAR(corner.y, l.oy + 0.6 * l.f * 600, 1e-6);

    auto body = h.at("makeup/bodyMc");
    EXPECT_DOUBLE_EQ(body->scaleX(), 0.73);
    EXPECT_DOUBLE_EQ(body->scaleY(), 0.73);
    EXPECT_DOUBLE_EQ(body->x(), l.poseX);
    EXPECT_DOUBLE_EQ(body->y(), 97);
}

// Done before the zoom ends: the zoom stops, the figure stays in its pose, and the picture is
// the one any other moment gives.
TEST_P(EndPictureOf, DoneDuringTheZoomStopsItAndDrawsTheSamePicture)
{
    const Layout& l = GetParam();
    std::vector<std::uint32_t> pictures[2];
    for (double at : {0.2, 2.0}) {
        Harness h;
        h.open(l.key);
        h.storeOutfitAndHair();
        h.enterMakeUp();
        h.wait(at);
        h.tap("makeup/doneButton");
        h.wait(1);
        auto body = h.at("makeup/bodyMc");
        EXPECT_DOUBLE_EQ(body->scaleX(), 0.73);
        EXPECT_DOUBLE_EQ(body->x(), l.poseX);
        EXPECT_DOUBLE_EQ(body->y(), 97);
        auto shown = endPicture(h);
        ASSERT_TRUE(shown);
        pictures[at < 1 ? 0 : 1] = shown->bitmap()->pixels;
    }
    EXPECT_TRUE(pictures[0] == pictures[1]);
}

INSTANTIATE_TEST_SUITE_P(Groups, EndPictureOf, ::testing::ValuesIn(layouts), [](const auto& info) { return info.param.key; });

// A figure too large for any picture: the placeholder stays, and the end screen still comes
// with its buttons, so the player is never left without a way on.
TEST(EndPicture, APictureThatCannotBeMadeLeavesThePlaceholderAndTheEndScreenComes)
{
    frame::ModuleSettings settings = settingsFor("zorath");
    ArtOptions art = artFor(settings);
    art.figureWidth = 20000;
    Harness h;
    h.open(settings, moduleArt(art));
    h.storeOutfitAndHair();
    h.enterMakeUp();
    DiagnosticLog log;
    h.tap("makeup/doneButton");
    EXPECT_TRUE(log.mentions("no end picture"));
    EXPECT_TRUE(h.shows("makeup/end2/toDraw/placeholder"));
    EXPECT_FALSE(endPicture(h));
    for (const char* shown : {"end1", "end2", "end3", "moreButton", "saveButton", "replayButton", "homeButton"})
        EXPECT_TRUE(h.shows(std::string("makeup/") + shown)) << shown;
    EXPECT_FALSE(h.shows("makeup/doneButton"));
    EXPECT_DOUBLE_EQ(h.at("makeup/bodyMc")->scaleX(), 0.73);
    h.tap("makeup/replayButton");
    EXPECT_EQ(h.game().currentPlace(), frame::places::Chapter);
}
