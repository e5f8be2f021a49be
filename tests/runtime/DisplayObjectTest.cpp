/*
 * Pins down how display objects measure themselves, convert points and bounds between coordinate
 * spaces, and keep their order in a tree of containers. The size tests build objects with known
 * numbers and compare what the parent sees once outline, scale and rotation are applied. The
 * container test is one long sequence in which later checks depend on the child order left by
 * earlier steps. Where a call is meant to be refused, a diagnostic sink collects the messages so
 * that the reports can be counted.
 */
#include "runtime/Container.h"
#include "runtime/Diagnostics.h"
#include "runtime/PictureObject.h"
#include "runtime/Shape.h"
#include "runtime/TextField.h"

#include "TestShapes.h"

#include <gtest/gtest.h>

using namespace runtime;
using testing_shapes::box;
using testing_shapes::container;

namespace {

// The empty flag is checked apart from the numbers, and the tolerance absorbs the rounding that
// rotations bring in.
void expectRect(const Rect& r, double x, double y, double w, double h)
{
    EXPECT_FALSE(r.empty);
    EXPECT_NEAR(r.x, x, 1e-9);
    EXPECT_NEAR(r.y, y, 1e-9);
    EXPECT_NEAR(r.width, w, 1e-9);
    EXPECT_NEAR(r.height, h, 1e-9);
}

} // namespace

TEST(DisplayObjectSize, WidthAndHeightAsTheParentSeesThem)
{
    struct Case {
        const char* what;
        double w, h, stroke, scaleX, scaleY, rotation;
        double width, height;
    };
    // The outline widens the box before scale and rotation apply: 40 by 20 with a stroke of 2 is
    // 42 by 22, and scales of 2 and 0.5 turn that into 84 by 11.
    const Case cases[] = {
        {"plain", 40, 20, 0, 1, 1, 0, 40, 20},
        {"1-unit outline of 41 by 29 measures 42 by 30", 41, 29, 1, 1, 1, 0, 42, 30},
        {"scaled, stroke scales with it", 40, 20, 2, 2, 0.5, 0, 84, 11},
        {"negative scale measures the same", 40, 20, 0, -1, -2, 0, 40, 40},
        {"quarter turn swaps the sides", 40, 20, 0, 1, 1, 90, 20, 40},
        {"half turn", 40, 20, 0, 1, 1, 180, 40, 20},
        {"eighth turn of a square", 10, 10, 0, 1, 1, 45, 10 * std::sqrt(2.0), 10 * std::sqrt(2.0)},
        {"scale 0 has no width", 40, 20, 0, 0, 1, 0, 0, 20},
        // The line reaches half its width past every side, so it turns with the shape.
        {"outline turned a quarter", 41, 29, 1, 1, 1, 90, 30, 42},
        {"outline of a square turned an eighth", 9, 9, 1, 1, 1, 45, 10 * std::sqrt(2.0), 10 * std::sqrt(2.0)},
        {"outline scaled and turned a quarter", 41, 29, 1, 2, 0.5, -90, 15, 84},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto s = box(c.w, c.h, 0, 0, c.stroke);
        s->setScaleX(c.scaleX);
        s->setScaleY(c.scaleY);
        s->setRotation(c.rotation);
        EXPECT_NEAR(s->width(), c.width, 1e-9);
        EXPECT_NEAR(s->height(), c.height, 1e-9);
    }
}

TEST(DisplayObjectSize, ContainerCountsEveryChildWithItsTransform)
{
    auto c = container("c");
    c->addChild(box(10, 10, 0, 0));
    auto far = box(10, 10);
    far->setPosition(100, 50);
    far->setRotation(90); // covers x 90..100, y 50..60
    c->addChild(far);
    auto hidden = box(5, 5, -20, -20);
    hidden->setVisible(false); // still part of the bounds
    c->addChild(hidden);
    // Left and top come from the hidden box at -20, right and bottom from the turned box at 100
    // and 60, hence 120 by 80.
    expectRect(c->localBounds(), -20, -20, 120, 80);
    c->setScale(0.5);
    EXPECT_NEAR(c->width(), 60, 1e-9);
    EXPECT_TRUE(Container::create()->localBounds().empty);
    EXPECT_EQ(Container::create()->width(), 0);
}

TEST(DisplayObjectSize, SettingWidthOrHeightSetsTheScale)
{
    auto s = box(40, 20, 0, 0, 0);
    s->setWidth(100);
    EXPECT_NEAR(s->scaleX(), 2.5, 1e-12);
    EXPECT_NEAR(s->width(), 100, 1e-9);
    s->setHeight(10);
    EXPECT_NEAR(s->scaleY(), 0.5, 1e-12);
    // A mirrored object stays mirrored.
    s->setScaleX(-1);
    // The mirrored object measures 40, so reaching 80 doubles the current scale of -1 and keeps
    // its sign.
    s->setWidth(80);
    EXPECT_NEAR(s->scaleX(), -2, 1e-12);
    // Rotated a quarter turn, the width the parent sees is the object's own height.
    auto r = box(40, 20);
    r->setRotation(90);
    // The parent sees the own height of 20 as the width, so growing it to 60 puts a factor of 3 on
    // scaleY.
    r->setWidth(60);
    EXPECT_NEAR(r->width(), 60, 1e-9);
    EXPECT_NEAR(r->scaleY(), 3, 1e-9) << "quarter turn: the parent's width is the own height";
    // An object with no width cannot be given one: the scale stays.
    std::vector<std::string> lines;
    setDiagnosticSink([&](const std::string& l) { lines.push_back(l); });
    auto empty = Container::create();
    empty->setWidth(10);
    // The sink holds a reference to the local vector, so it has to be taken out before that vector
    // goes out of scope.
    setDiagnosticSink(nullptr);
    EXPECT_EQ(empty->scaleX(), 1);
    EXPECT_EQ(lines.size(), 1u);
}

TEST(DisplayObjectSize, BoundsInAnyAncestorAndPointsBothWays)
{
    auto root = container("root");
    auto outer = container("outer");
    outer->setPosition(100, 100);
    outer->setScale(2);
    auto inner = container("inner");
    inner->setPosition(10, 0);
    inner->setRotation(90);
    auto s = box(10, 5);
    root->addChild(outer);
    outer->addChild(inner);
    inner->addChild(s);
    expectRect(s->boundsIn(s.get()), 0, 0, 10, 5);
    expectRect(s->boundsIn(inner.get()), 0, 0, 10, 5);
    // The quarter turn maps the box's y 0..5 to x 5..10 and its x 0..10 to y 0..10. One level up,
    // outer doubles this and shifts it by 100, which gives 110, 100, 10, 20.
    expectRect(s->boundsIn(outer.get()), 5, 0, 5, 10);
    expectRect(s->boundsIn(root.get()), 110, 100, 10, 20);
    expectRect(s->boundsIn(nullptr), 110, 100, 10, 20);
    // In a sibling's space: through the common space and back down.
    auto other = container("other");
    other->setPosition(110, 100);
    root->addChild(other);
    expectRect(s->boundsIn(other.get()), 0, 0, 10, 20);

    // The corner 10, 0 becomes 10, 10 in outer, then 120, 120 after doubling and shifting.
    Point g = s->localToGlobal({10, 0});
    EXPECT_NEAR(g.x, 120, 1e-9);
    EXPECT_NEAR(g.y, 120, 1e-9);
    auto back = s->globalToLocal(g);
    ASSERT_TRUE(back);
    EXPECT_NEAR(back->x, 10, 1e-9);
    EXPECT_NEAR(back->y, 0, 1e-9);
    outer->setScaleY(0);
    EXPECT_FALSE(s->globalToLocal(g)) << "a scale of 0 on the way leaves no inverse";
}

TEST(DisplayObjectSize, TextAndPictureBoxes)
{
    TextDef def;
    def.width = 120;
    def.height = 30;
    auto t = TextField::create(def);
    expectRect(t->localBounds(), 0, 0, 120, 30);
    auto bitmap = std::make_shared<Bitmap>(Bitmap{16, 8, 64, std::vector<std::uint32_t>(16 * 8)});
    auto pic = PictureObject::create(bitmap, false);
    pic->setScale(2);
    EXPECT_EQ(pic->width(), 32);
    EXPECT_EQ(pic->height(), 16);
    // The point is in the picture's own unscaled space, so it is tested against 16 by 8 and not
    // against the scaled 32 by 16.
    EXPECT_TRUE(pic->hitTestLocal({15.5, 7.5}));
    EXPECT_FALSE(PictureObject::create(nullptr)->hitTestLocal({0, 0}));
}

TEST(ContainerChildren, OrderLookupAndReparenting)
{
    auto c = container("panel");
    auto a = box(1, 1, 0, 0, 0, "a"), b = box(1, 1, 0, 0, 0, "b"), d = box(1, 1, 0, 0, 0, "b");
    c->addChild(a);
    c->addChild(b);
    c->addChildAt(d, 0);
    EXPECT_EQ(c->childAt(0), d);
    EXPECT_EQ(c->childAt(2), b);
    EXPECT_EQ(c->childAt(3), nullptr);
    EXPECT_EQ(c->child("b"), d) << "the first (back-most) child of a name";
    EXPECT_EQ(c->child("zz"), nullptr);
    c->addChild(box(1, 1));
    EXPECT_EQ(c->child(""), nullptr) << "unnamed art is not found by name";
    c->removeChildAt(3);
    // An index past the end is clamped to the last place, so the order goes from d, a, b to a, b,
    // d.
    c->setChildIndex(d.get(), 99);
    EXPECT_EQ(c->indexOf(d.get()), 2);

    std::vector<std::string> lines;
    setDiagnosticSink([&](const std::string& l) { lines.push_back(l); });
    EXPECT_EQ(c->requireChild("missing"), nullptr);
    auto inner = container("inner");
    c->addChild(inner);
    // The refusal leaves inner empty and adds the second diagnostic line, after the one from
    // requireChild.
    inner->addChild(c); // would make a loop
    setDiagnosticSink(nullptr);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("panel"), std::string::npos);
    EXPECT_NE(lines[0].find("missing"), std::string::npos);
    EXPECT_EQ(inner->numChildren(), 0);

    auto deep = box(1, 1, 0, 0, 0, "deep");
    inner->addChild(deep);
    // The lookup path starts below the container it is called on, while path() further down
    // includes that container's own name.
    EXPECT_EQ(c->find("inner/deep"), deep);
    EXPECT_EQ(c->find("inner/nope"), nullptr);
    EXPECT_EQ(c->find("a/deep"), nullptr);
    EXPECT_EQ(deep->path(), "panel/inner/deep");

    // Adding a child elsewhere moves it, even when passed by a reference into its old list.
    auto other = container("other");
    other->addChild(c->children()[0]);
    EXPECT_EQ(other->childAt(0), a);
    EXPECT_EQ(a->parent(), other.get());
    EXPECT_EQ(c->indexOf(a.get()), -1);

    // A child that outlives its container forgets it.
    auto survivor = c->childAt(0);
    // After a has moved away, the survivor is b. This drops the last reference to the panel, which
    // works only because inner refused to take the panel as its child.
    c.reset();
    EXPECT_EQ(survivor->parent(), nullptr);
    EXPECT_EQ(survivor->path(), "b");
}
