// Text is checked by where ink lands, not against pictures: font versions differ between
// machines.
#include "render/Picture.h"
#include "runtime/TextField.h"

#include <gtest/gtest.h>

using render::Picture;
using render::PictureFill;

namespace {

// The picture starts opaque white and the field is drawn over it, so dark pixels in the result
// come from the field. Each call makes a new picture, which lets a test compare two drawings of
// the same field.
Picture drawn(const runtime::TextField& field, int w, int h)
{
    auto made = Picture::create(w, h, PictureFill::OpaqueWhite);
    EXPECT_TRUE(made);
    Picture p = std::move(*made.picture);
    EXPECT_TRUE(p.drawScreen(field));
    return p;
}

// Red alone decides, since on white a black glyph pulls all channels down together. A pale edge
// pixel with red 128 or more does not count as ink.
bool inked(const Picture& p, int x, int y) { return p.pixel(x, y).r < 128; }

// The rows and columns that carry ink: {left, top, right, bottom}, or all -1 for none.
std::array<int, 4> inkBox(const Picture& p)
{
    std::array<int, 4> box{-1, -1, -1, -1};
    for (int y = 0; y < p.height(); ++y)
        for (int x = 0; x < p.width(); ++x)
            if (inked(p, x, y)) {
                if (box[0] < 0 || x < box[0]) box[0] = x;
                // Rows are scanned from the top, so the first inked row is the top edge and the
                // last one seen is the bottom. Columns need a minimum and a maximum, because a
                // lower row may reach further either way.
                if (box[1] < 0) box[1] = y;
                box[2] = std::max(box[2], x);
                box[3] = y;
            }
    return box;
}

runtime::TextDef text(std::string s, double width, double height, bool multiline = false)
{
    runtime::TextDef d;
    d.text = std::move(s);
    d.size = 16;
    d.width = width;
    d.height = height;
    d.multiline = multiline;
    return d;
}

} // namespace

TEST(Text, InkStaysInsideTheBox)
{
    auto field = runtime::TextField::create(text("Hello, a long line that does not fit", 80, 24));
    field->setPosition(10, 10);
    Picture p = drawn(*field, 120, 50);
    auto box = inkBox(p);
    // An empty box is all -1 and would pass the two upper bounds below, so ink has to be proved
    // first.
    ASSERT_GE(box[0], 0) << "no text drawn";
    EXPECT_GE(box[0], 10);
    EXPECT_GE(box[1], 10);
    // The field sits at 10, 10 and measures 80 by 24, so the first column outside it is 90 and the
    // first row outside it is 34.
    EXPECT_LT(box[2], 90);
    EXPECT_LT(box[3], 34);
}

TEST(Text, MultiLineFieldsWrapAndSingleLineFieldsDoNot)
{
    const std::string words = "one two three four five six";
    Picture single = drawn(*runtime::TextField::create(text(words, 70, 80)), 100, 80);
    Picture multi = drawn(*runtime::TextField::create(text(words, 70, 80, true)), 100, 80);
    auto one = inkBox(single), many = inkBox(multi);
    ASSERT_GE(one[0], 0);
    ASSERT_GE(many[0], 0);
    EXPECT_LT(one[3] - one[1], 20);
    EXPECT_GT(many[3] - many[1], 40);
}

TEST(Text, AFocusedEditableFieldShowsACaretAfterItsText)
{
    auto def = text("ab", 100, 24, true);
    def.editable = true;
    auto field = runtime::TextField::create(def);
    Picture before = drawn(*field, 100, 24);
    field->setFocused(true);
    Picture focused = drawn(*field, 100, 24);

    // The caret is the only new ink, a thin upright line right of the text.
    int textRight = inkBox(before)[2];
    // A column counts once however many of its rows gained ink, so the count is the caret's width.
    int newColumns = 0, firstNew = -1;
    for (int x = 0; x < 100; ++x) {
        bool added = false;
        for (int y = 0; y < 24; ++y)
            added = added || (inked(focused, x, y) && !inked(before, x, y));
        if (added) {
            ++newColumns;
            if (firstNew < 0)
                firstNew = x;
        }
    }
    EXPECT_GE(newColumns, 1);
    EXPECT_LE(newColumns, 2);
    EXPECT_GE(firstNew, textRight - 1);
    EXPECT_LE(firstNew, textRight + 4);

    // An empty focused field still shows where typing goes.
    field->setText("");
    auto caretOnly = inkBox(drawn(*field, 100, 24));
    EXPECT_GE(caretOnly[0], 0);
    EXPECT_LE(caretOnly[2] - caretOnly[0], 1);
}

TEST(Text, CentredAndRightAlignedTextMovesRight)
{
    auto left = text("mm", 100, 24), centre = left, right = left;
    centre.align = runtime::TextDef::Align::Center;
    right.align = runtime::TextDef::Align::Right;
    int l = inkBox(drawn(*runtime::TextField::create(left), 100, 24))[0];
    int c = inkBox(drawn(*runtime::TextField::create(centre), 100, 24))[0];
    int r = inkBox(drawn(*runtime::TextField::create(right), 100, 24))[0];
    EXPECT_LT(l, c);
    EXPECT_LT(c, r);
    // Centring shifts the text by half the free width and right alignment by all of it, so c - l
    // should be half of r - l; 2 pixels are left for rounding.
    EXPECT_NEAR(c - l, (r - l) / 2, 2);
}
