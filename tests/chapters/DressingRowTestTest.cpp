/*
 * Checks the row test that decides whether a garment's part can be the colour target, on small
 * parts built here in code, without a stage or a module. A part is a clip holding a shape with a
 * fill, sometimes with one flat stripe laid over it to show which row is read. The result is an
 * optional: true or false for a part that could be drawn, and no value for one too small to give a
 * picture.
 */
#include "module/ColourTargetRow.h"
#include "runtime/Clip.h"
#include "runtime/Shape.h"
#include "runtime/VectorGeometry.h"

#include <gtest/gtest.h>

namespace {

runtime::Fill solid(unsigned rgb)
{
    runtime::Fill f;
    f.kind = runtime::Fill::Kind::Solid;
    // Each cast keeps the low byte, so 0x3366cc splits into 0x33, 0x66 and 0xcc.
    f.color = {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8), static_cast<std::uint8_t>(rgb), 1.0};
    return f;
}

// Black to white along x: no two columns of a row alike.
runtime::Fill ramp(double width)
{
    runtime::Fill f;
    f.kind = runtime::Fill::Kind::Linear;
    f.from = {0, 0};
    f.to = {width, 0};
    f.stops = {{0, {0, 0, 0, 1.0}}, {255, {255, 255, 255, 1.0}}};
    return f;
}

// A part: a clip holding a w by h ramp, with one flat stripe a unit high at row `flatRow`, if any.
std::shared_ptr<runtime::Clip> part(double w, double h, runtime::Fill fill, std::optional<int> flatRow = std::nullopt)
{
    // The stripe is added after the ramp and covers it across the full width, so exactly one row
    // is a single colour. The part then passes only if that row is the one read.
    auto clip = runtime::Clip::create();
    clip->addChild(runtime::Shape::create(runtime::VectorGeometry::rectangle({0, 0, w, h, false}, fill)));
    if (flatRow)
        clip->addChild(runtime::Shape::create(runtime::VectorGeometry::rectangle({0, double(*flatRow), w, 1, false}, solid(0x3366cc))));
    return clip;
}

runtime::Fill clear()
{
    runtime::Fill f = solid(0xff0000);
    f.color.alpha = 0;
    return f;
}

} // namespace

TEST(DressingRowTest, ReadsOneRowOfThePartsOwnPicture)
{
    struct Case {
        const char* what;
        double w, h;
        runtime::Fill fill;
        std::optional<int> flatRow;
        bool passes;
    };
    // The cases pin down the row: the height loses its fraction, and below 25 half of it is used,
    // so 7 gives row 3 and 24.9 gives 24 and then row 12. From 25 up it is row 25 whatever the
    // height, so at 40 a stripe at row 20 does not help.
    const Case cases[] = {
        {"one flat colour", 40, 40, solid(0xcc3366), std::nullopt, true},
        {"every column differs", 40, 40, ramp(40), std::nullopt, false},
        {"a transparent part reads white", 10, 40, clear(), std::nullopt, true},
        {"7 high: row 3", 40, 7, ramp(40), 3, true},
        {"7 high: not row 2", 40, 7, ramp(40), 2, false},
        {"24 high: row 12", 40, 24, ramp(40), 12, true},
        {"24.9 high: row 12", 40, 24.9, ramp(40), 12, true},
        {"26 high: row 25", 40, 26, ramp(40), 25, true},
        {"40 high: row 25", 40, 40, ramp(40), 25, true},
        {"40 high: not row 20", 40, 40, ramp(40), 20, false},
        // Row 25 of a picture with rows 0 to 24 lies outside it and reads black.
        {"25 high", 40, 25, ramp(40), std::nullopt, true},
        {"25.5 high", 40, 25.5, ramp(40), std::nullopt, true},
        {"one unit wide never passes", 1, 40, solid(0x000000), std::nullopt, false},
        // The walk reaches x = 1 beyond the single column, which reads black.
        {"1.5 wide and black", 1.5, 40, solid(0x000000), std::nullopt, true},
        {"1.5 wide and red", 1.5, 40, solid(0xff0000), std::nullopt, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto p = part(c.w, c.h, c.fill, c.flatRow);
        // Compared as an optional, so a part that gave no picture cannot count as one that failed.
        EXPECT_EQ(frame::passesColourTargetRow(*p), std::optional<bool>(c.passes));
    }
}

TEST(DressingRowTest, APartUnderOneUnitGivesNoPicture)
{
    // EXPECT_FALSE asks whether the optional is empty; one holding false would not satisfy it. A
    // side of 0.5 or 0.9 holds no whole pixel.
    EXPECT_FALSE(frame::passesColourTargetRow(*part(0.5, 40, solid(0xcc3366))));
    EXPECT_FALSE(frame::passesColourTargetRow(*part(40, 0.9, solid(0xcc3366))));
}

TEST(DressingRowTest, TheTintAlreadyOnThePartsShapeCounts)
{
    auto p = part(40, 40, ramp(40));
    ASSERT_EQ(frame::passesColourTargetRow(*p), std::optional<bool>(false));
    // The tint makes the ramp one flat colour, so the same part now passes. The answer depends on
    // the part's present state, not just on its art.
    p->childAt(0)->setTint(runtime::ColorTint{10, 20, 30});
    EXPECT_EQ(frame::passesColourTargetRow(*p), std::optional<bool>(true));
}
