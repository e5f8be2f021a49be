// The frame renderer: what it draws again after each kind of change, and that drawing only the
// damaged areas gives the same frame as drawing everything.
#include "RenderFixtures.h"

#include "render/DamageRegion.h"
#include "render/Renderer.h"
#include "runtime/TextField.h"

#include <gtest/gtest.h>

#include <random>

using namespace rendertest;
using render::FrameUpdate;
using render::PixelRect;
using render::Renderer;
using runtime::Rgb;

namespace {

constexpr int W = 120, H = 80;

// The expected frame for the tests below: a new renderer has no earlier frame and no cached
// bitmaps to reuse, so it has to draw everything. The frame is returned by value because the
// renderer ends with this function.
runtime::Bitmap drawnAfresh(const runtime::DisplayObject& root)
{
    Renderer fresh;
    EXPECT_EQ(fresh.render(root, W, H).outcome, FrameUpdate::Outcome::Drawn);
    return fresh.frame();
}

// Two drawings of one frame are alike to rounding: layers composited through different groups
// and copies differ by a few steps. And cairo samples an antialiased edge a little differently
// where a clip cuts the shape, so an edge crossing a redrawn area's border may differ by more
// from the same edge drawn unclipped. Anything missed or drawn twice differs far more, or over far
// more pixels.
::testing::AssertionResult sameFrame(const runtime::Bitmap& a, const runtime::Bitmap& b)
{
    // A pixel may differ by up to 4 steps unnoticed. From 5 to 32 it counts as jittered, and 120 *
    // 80 / 100 = 96 such pixels are allowed; a single difference of 33 fails at once.
    constexpr int edgeJitter = 32, quiet = 4, maxJitteredPixels = W * H / 100;
    if (a.width != b.width || a.height != b.height)
        return ::testing::AssertionFailure() << "sizes differ";
    int jittered = 0;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x) {
            int d = 0;
            for (int shift = 0; shift < 32; shift += 8)
                d = std::max(d, std::abs(int((a.at(x, y) >> shift) & 0xff) - int((b.at(x, y) >> shift) & 0xff)));
            if (d > edgeJitter)
                return ::testing::AssertionFailure() << "pixel " << x << "," << y << " differs: " << std::hex << a.at(x, y)
                                                     << " against " << b.at(x, y);
            jittered += d > quiet;
        }
    if (jittered > maxJitteredPixels)
        return ::testing::AssertionFailure() << jittered << " pixels differ slightly";
    return ::testing::AssertionSuccess();
}

// An area lies inside the limit exactly when cutting it to the limit changes nothing. An empty
// list gives false, so a frame that redrew nothing cannot pass for one that redrew little.
bool within(const std::vector<PixelRect>& areas, PixelRect limit)
{
    for (const PixelRect& r : areas)
        if (r.intersected(limit) != r)
            return false;
    return !areas.empty();
}

// A screen like a small dressed figure: a gradient backdrop, a body, a masked garment with an
// overlay pattern, and a button row.
struct Scene {
    std::shared_ptr<runtime::Container> root = runtime::Container::create();
    std::shared_ptr<runtime::Shape> backdrop = rect(0, 0, W, H, linear({0, 0}, {0, H}, {{0, {250, 230, 240, 1}}, {255, {120, 140, 200, 1}}}));
    std::shared_ptr<runtime::Shape> body = ellipse(40, 5, 40, 70, solid(240, 200, 170));
    std::shared_ptr<runtime::Container> garment = container({rect(38, 30, 44, 30, solid(200, 60, 90))});
    std::shared_ptr<runtime::Shape> garmentMask = ellipse(36, 28, 48, 34, solid(0, 0, 0));
    std::shared_ptr<runtime::Shape> pattern = rect(38, 30, 44, 30, linear({38, 0}, {82, 0}, {{0, {255, 255, 255, 1}}, {255, {0, 0, 0, 1}}}));
    std::shared_ptr<runtime::Container> buttons = container({ellipse(4, 60, 14, 14, solid(90, 180, 90)), ellipse(100, 60, 14, 14, solid(90, 90, 180))});
    std::shared_ptr<runtime::TextField> message = runtime::TextField::create(messageText());

    static runtime::TextDef messageText()
    {
        runtime::TextDef d;
        d.text = "hi";
        d.size = 10;
        d.width = 30;
        d.height = 14;
        d.multiline = true;
        d.editable = true;
        return d;
    }

    Scene()
    {
        // Overlay mixes with what lies below, so redrawing part of the pattern is right only if
        // the layers under it are drawn again there first.
        pattern->setBlendMode(runtime::BlendMode::Overlay);
        pattern->setAlpha(0.6);
        message->setPosition(85, 2);
        // The order fixes the child indices: backdrop 0, body 1, garment 2, garmentMask 3, pattern
        // 4, buttons 5, message 6. The "order" change below relies on it when it lifts the body to
        // index 5, above the buttons.
        for (auto& o : std::vector<runtime::DisplayObjectPtr>{backdrop, body, garment, garmentMask, pattern, buttons, message})
            root->addChild(o);
        // The mask is an ordinary child of the root as well as the garment's mask, so the tests
        // can move it by itself.
        garment->setMask(garmentMask);
    }
};

} // namespace

TEST(Renderer, AnUnchangedScreenDrawsNothing)
{
    Scene s;
    Renderer r;
    FrameUpdate first = r.render(*s.root, W, H);
    ASSERT_EQ(first.outcome, FrameUpdate::Outcome::Drawn);
    EXPECT_EQ(first.areas, (std::vector<PixelRect>{{0, 0, W, H}}));
    // A copy, so that the counters can be compared after more frames. The outcome alone would not
    // show painting that was done and then reported as nothing.
    auto drawnSoFar = r.stats();
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(r.render(*s.root, W, H).outcome, FrameUpdate::Outcome::NothingToDo);
    EXPECT_EQ(r.stats().framesDrawn, drawnSoFar.framesDrawn);
    EXPECT_EQ(r.stats().primitivesPainted, drawnSoFar.primitivesPainted);
}

TEST(Renderer, ATintChangeRedrawsOnlyThatGarmentsArea)
{
    Scene s;
    Renderer r;
    ASSERT_EQ(r.render(*s.root, W, H).outcome, FrameUpdate::Outcome::Drawn);
    s.garment->childAt(0)->setTint(Rgb{30, 90, 200});
    FrameUpdate u = r.render(*s.root, W, H);
    ASSERT_EQ(u.outcome, FrameUpdate::Outcome::Drawn);
    // The limit is the box of the garment's mask, 36 + 48 = 84 and 28 + 34 = 62, which is two
    // pixels wider on each side than the garment itself.
    EXPECT_TRUE(within(u.areas, PixelRect::fromEdges(36, 28, 84, 62))) << u.areas.size() << " areas, first " << u.areas[0].x
                                                                        << "," << u.areas[0].y << " " << u.areas[0].width
                                                                        << "x" << u.areas[0].height;
    // A small area is not enough: the pattern above the garment has to be blended again over the
    // new colour.
    EXPECT_TRUE(sameFrame(r.frame(), drawnAfresh(*s.root)));
}

TEST(Renderer, EachKindOfChangeGivesTheFrameDrawnAfresh)
{
    struct Change {
        const char* name;
        std::function<void(Scene&)> apply;
    };
    // Each entry has to alter the picture, since the loop below expects the frame after it to be
    // drawn. The name appears in the failure message.
    const Change changes[] = {
        {"move", [](Scene& s) { s.body->setX(-12.5); }},
        {"scale and turn", [](Scene& s) { s.buttons->setScale(0.8); s.buttons->setRotation(4); }},
        {"opacity", [](Scene& s) { s.garment->setAlpha(0.3); }},
        {"hide", [](Scene& s) { s.pattern->setVisible(false); }},
        {"blend", [](Scene& s) { s.pattern->setBlendMode(runtime::BlendMode::HardLight); }},
        {"mask moves", [](Scene& s) { s.garmentMask->setX(10); }},
        {"mask removed", [](Scene& s) { s.garment->setMask(nullptr); }},
        {"child added", [](Scene& s) { s.buttons->addChild(rect(50, 70, 10, 8, solid(0, 0, 0))); }},
        {"child removed", [](Scene& s) { s.buttons->removeChildAt(0); }},
        {"order", [](Scene& s) { s.root->setChildIndex(s.body.get(), 5); }},
        {"geometry", [](Scene& s) { s.body->setGeometry(runtime::VectorGeometry::rectangle(runtime::Rect::fromEdges(1, 1, 9, 9), solid(9, 9, 9))); }},
        {"root moves", [](Scene& s) { s.root->setPosition(3, 2); }},
        {"text typed", [](Scene& s) { s.message->insertText("!"); }},
        {"caret shown", [](Scene& s) { s.message->setFocused(true); }},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.name);
        // A new scene and renderer for each entry keep one change from hiding a mistake in
        // another.
        Scene s;
        Renderer r;
        // This frame gives the renderer something to compare with; without it the next one would
        // be a first frame, drawn whole whatever the change.
        ASSERT_EQ(r.render(*s.root, W, H).outcome, FrameUpdate::Outcome::Drawn);
        c.apply(s);
        ASSERT_EQ(r.render(*s.root, W, H).outcome, FrameUpdate::Outcome::Drawn);
        EXPECT_TRUE(sameFrame(r.frame(), drawnAfresh(*s.root)));
        // The change must be used up by one frame. A second renderer has drawn the same tree in
        // between, and that must not look like a change to this one.
        EXPECT_EQ(r.render(*s.root, W, H).outcome, FrameUpdate::Outcome::NothingToDo);
    }
}

TEST(Renderer, TypingRedrawsOnlyTheTextBox)
{
    Scene s;
    Renderer r;
    ASSERT_EQ(r.render(*s.root, W, H).outcome, FrameUpdate::Outcome::Drawn);
    s.message->insertText("?");
    FrameUpdate u = r.render(*s.root, W, H);
    ASSERT_EQ(u.outcome, FrameUpdate::Outcome::Drawn);
    // The field sits at (85, 2) and is 30x14, so it covers 85 to 115 and 2 to 16; the limit allows
    // two pixels around it.
    EXPECT_TRUE(within(u.areas, PixelRect::fromEdges(83, 0, 117, 18)));
}

TEST(Renderer, AMaskElsewhereInTheTreeIsFollowed)
{
    // The mask lives in another branch than its object: moving it changes nothing in the
    // object's own branch, and still changes what the object shows.
    Scene s;
    auto holder = container({});
    auto faraway = ellipse(0, 0, 30, 30, solid(0, 0, 0));
    holder->addChild(faraway);
    s.root->addChild(holder);
    s.buttons->setMask(faraway);
    Renderer r;
    ASSERT_EQ(r.render(*s.root, W, H).outcome, FrameUpdate::Outcome::Drawn);
    // At first the mask covers 0 to 30 both ways and misses both buttons, so neither shows. Moved
    // here it spans 95 to 125 and 55 to 85, and the right button, at 100 to 114 and 60 to 74,
    // comes into view.
    faraway->setPosition(95, 55);
    ASSERT_EQ(r.render(*s.root, W, H).outcome, FrameUpdate::Outcome::Drawn);
    EXPECT_TRUE(sameFrame(r.frame(), drawnAfresh(*s.root)));
}

TEST(Renderer, ACachedSubtreeIsRedrawnAfterAChangeAndNotBefore)
{
    Scene s;
    s.buttons->setCacheAsBitmap(true);
    Renderer r;
    ASSERT_EQ(r.render(*s.root, W, H).outcome, FrameUpdate::Outcome::Drawn);
    // Filling the cache for the first time counts as a redraw, so the numbers below start from 1.
    EXPECT_EQ(r.stats().cacheRedraws, 1u);

    // Changes elsewhere, whole-pixel moves and the subtree's own opacity reuse the bitmap.
    s.body->setTint(Rgb{1, 2, 3});
    ASSERT_EQ(r.render(*s.root, W, H).outcome, FrameUpdate::Outcome::Drawn);
    // Whole pixels matter: the cached bitmap can be copied to its new place without resampling.
    s.buttons->setPosition(-3, 2);
    ASSERT_EQ(r.render(*s.root, W, H).outcome, FrameUpdate::Outcome::Drawn);
    // The subtree's opacity can be applied while the finished bitmap is laid onto the frame, so
    // its pixels stay valid.
    s.buttons->setAlpha(0.5);
    ASSERT_EQ(r.render(*s.root, W, H).outcome, FrameUpdate::Outcome::Drawn);
    // Still 1 after three more frames. drawnAfresh uses a renderer of its own and does not add to
    // these counters.
    EXPECT_EQ(r.stats().cacheRedraws, 1u);
    EXPECT_TRUE(sameFrame(r.frame(), drawnAfresh(*s.root)));

    // A change inside it draws the bitmap again.
    s.buttons->childAt(1)->setTint(Rgb{250, 0, 0});
    ASSERT_EQ(r.render(*s.root, W, H).outcome, FrameUpdate::Outcome::Drawn);
    EXPECT_EQ(r.stats().cacheRedraws, 2u);
    EXPECT_TRUE(sameFrame(r.frame(), drawnAfresh(*s.root)));

    // So does a change of scale, which a bitmap cannot follow sharply.
    s.buttons->setScale(1.2);
    ASSERT_EQ(r.render(*s.root, W, H).outcome, FrameUpdate::Outcome::Drawn);
    EXPECT_EQ(r.stats().cacheRedraws, 3u);
}

TEST(Renderer, ANewScreenSizeDrawsEverything)
{
    Scene s;
    Renderer r;
    ASSERT_EQ(r.render(*s.root, W, H).outcome, FrameUpdate::Outcome::Drawn);
    // The scene is unchanged here, so the new size by itself has to make the old frame useless.
    FrameUpdate u = r.render(*s.root, W / 2, H);
    ASSERT_EQ(u.outcome, FrameUpdate::Outcome::Drawn);
    EXPECT_EQ(u.areas, (std::vector<PixelRect>{{0, 0, W / 2, H}}));
    EXPECT_EQ(r.frame().width, W / 2);
    // A screen without pixels is an ordinary case with nothing to draw, not a failure.
    EXPECT_EQ(r.render(*s.root, 0, 0).outcome, FrameUpdate::Outcome::NothingToDo);
}

TEST(Renderer, RandomChangesAlwaysGiveTheFrameDrawnAfresh)
{
    // Many small changes of every kind, a few at a time, each frame checked against a fresh draw.
    std::mt19937 rng(1234);
    // Gives 0 to n - 1, so n has to be at least 1. The fixed seed repeats the same run with one
    // standard library; the distributions of another may turn it into different numbers.
    auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
    auto real = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); };

    Scene s;
    // Only these three are picked as parents; the shapes added later are leaves. The root is
    // changed through its children and is not moved itself.
    std::vector<std::shared_ptr<runtime::Container>> groups{s.root, s.garment, s.buttons};
    Renderer r;
    ASSERT_EQ(r.render(*s.root, W, H).outcome, FrameUpdate::Outcome::Drawn);
    for (int frame = 0; frame < 150; ++frame) {
        for (int k = 1 + pick(3); k > 0; --k) {
            auto& g = groups[static_cast<std::size_t>(pick(int(groups.size())))];
            // An empty group has no child to change, so it is given one; otherwise one pick in
            // eight adds an ellipse. The index may equal the number of children, which appends.
            if (g->numChildren() == 0 || pick(8) == 0) {
                g->addChildAt(ellipse(real(0, W), real(0, H), real(4, 30), real(4, 30), solid(std::uint8_t(pick(256)), 80, 160, real(0.2, 1))),
                              pick(g->numChildren() + 1));
                continue;
            }
            auto child = g->childAt(pick(g->numChildren()));
            // These three hold the scene together, so they are only shifted sideways, by -2 to 2
            // whole pixels, and are not removed, hidden or reordered. The two groups therefore
            // stay in the tree as parents for later changes.
            if (child == s.garment || child == s.buttons || child == s.garmentMask) {
                if (pick(2))
                    child->setX(child->x() + pick(5) - 2);
                continue;
            }
            switch (pick(8)) {
            case 0: child->setPosition(child->x() + real(-6, 6), child->y() + real(-6, 6)); break;
            case 1: child->setAlpha(real(0, 1)); break;
            case 2: child->setVisible(!child->visible()); break;
            // Two picks in three set a tint, the third takes it away, so going back to untinted is
            // covered too.
            case 3: child->setTint(pick(3) ? std::optional<Rgb>(Rgb{std::uint8_t(pick(256)), 20, 40}) : std::nullopt); break;
            case 4: child->setBlendMode(runtime::BlendMode(pick(3))); break;
            case 5: g->setChildIndex(child.get(), pick(g->numChildren())); break;
            // The last child of a group stays, and the step then does nothing.
            case 6: if (g->numChildren() > 1) g->removeChild(child.get()); break;
            case 7: child->setRotation(real(-20, 20)); break;
            }
        }
        SCOPED_TRACE("frame " + std::to_string(frame));
        // NothingToDo is a fair answer here: a shift may be 0, or the changed child may be hidden.
        ASSERT_NE(r.render(*s.root, W, H).outcome, FrameUpdate::Outcome::Failed);
        // Stops at the first wrong frame. The renderer builds on its previous frame, so later ones
        // could repeat the same mistake.
        ASSERT_TRUE(sameFrame(r.frame(), drawnAfresh(*s.root)));
    }
}

TEST(DamageRegion, MergesWhatLiesCloseAndKeepsFewAreas)
{
    render::DamageRegion d(PixelRect{0, 0, 1000, 1000});
    d.add(PixelRect{10, 10, 20, 20});
    d.add(PixelRect{25, 25, 20, 20}); // overlaps the first
    d.add(PixelRect{500, 500, 10, 10});
    d.add(PixelRect{-50, -50, 10, 10}); // outside the frame
    // The first two cover 10 to 30 and 25 to 45 and become one area from 10 to 45, 35 wide. The
    // third lies too far off to merge, and nothing remains of the fourth once it is cut to the
    // frame.
    auto rects = d.rects();
    ASSERT_EQ(rects.size(), 2u);
    EXPECT_EQ(rects[0], (PixelRect{10, 10, 35, 35}));
    EXPECT_EQ(rects[1], (PixelRect{500, 500, 10, 10}));

    // Twenty specks in a row, x from 0 to 855, join the two areas already there. To keep at most
    // 6, the region has to merge areas that do not touch.
    for (int i = 0; i < 20; ++i)
        d.add(PixelRect{i * 45, 900, 5, 5});
    rects = d.rects();
    EXPECT_LE(rects.size(), 6u);
    // Merging enlarges areas, so a merged one may run into another; the two must then be joined as
    // well, or the shared pixels would be drawn twice.
    for (std::size_t i = 0; i < rects.size(); ++i)
        for (std::size_t j = i + 1; j < rects.size(); ++j)
            EXPECT_FALSE(rects[i].intersects(rects[j]));

    // This area alone is 800 * 700 = 560,000 of the 1,000,000 pixels. Once the region is whole,
    // rects() gives the frame as a single area in place of the collected ones.
    d.add(PixelRect{0, 0, 800, 700}); // most of the frame: the whole frame is cheaper
    EXPECT_TRUE(d.isWhole());
    EXPECT_EQ(d.rects(), (std::vector<PixelRect>{{0, 0, 1000, 1000}}));
}
