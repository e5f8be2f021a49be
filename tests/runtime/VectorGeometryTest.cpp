#include "runtime/VectorGeometry.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace runtime;

namespace {

Fill solid(double alpha = 1.0)
{
    Fill f;
    f.kind = Fill::Kind::Solid;
    f.color = {10, 20, 30, alpha};
    return f;
}

Path parsed(const std::string& data)
{
    std::string error;
    auto p = parseSvgPath(data, &error);
    EXPECT_TRUE(p) << data << ": " << error;
    return p ? *p : Path{};
}

std::shared_ptr<const VectorGeometry> geometryOf(const std::string& data, Fill fill, Stroke stroke = {}, bool evenOdd = false)
{
    std::vector<ShapeItem> items;
    items.push_back({parsed(data), std::move(fill), stroke, evenOdd});
    return std::make_shared<const VectorGeometry>(std::move(items));
}

void expectRect(const Rect& r, double x, double y, double w, double h)
{
    EXPECT_FALSE(r.empty);
    EXPECT_NEAR(r.x, x, 1e-6);
    EXPECT_NEAR(r.y, y, 1e-6);
    EXPECT_NEAR(r.width, w, 1e-6);
    EXPECT_NEAR(r.height, h, 1e-6);
}

} // namespace

TEST(VectorGeometry, BoundsIncludeHalfTheStrokeOnEachSide)
{
    // A 1-unit outline of a 41 by 29 rectangle measures 42 by 30.
    auto g = VectorGeometry::rectangle(Rect::fromEdges(0, 0, 41, 29), Fill{}, Stroke{1, {0, 0, 0, 1}});
    expectRect(g->bounds(), -0.5, -0.5, 42, 30);
    // Without a stroke the fill's own edges are the bounds; a drawing of nothing has none.
    expectRect(VectorGeometry::rectangle(Rect::fromEdges(2, 3, 12, 8), solid())->bounds(), 2, 3, 10, 5);
    EXPECT_TRUE(VectorGeometry::rectangle(Rect::fromEdges(0, 0, 10, 10), Fill{})->bounds().empty);
}

TEST(VectorGeometry, CurveBoundsAreTightNotTheControlPoints)
{
    // A quarter-circle arc's control points stick out beyond the curve itself.
    auto arc = geometryOf("M 0 0 C 0 -20 20 -20 20 0 Z", solid());
    expectRect(arc->bounds(), 0, -15, 20, 15);
    auto quad = geometryOf("M 0 0 Q 10 -20 20 0 Z", solid());
    expectRect(quad->bounds(), 0, -10, 20, 10);
    auto circle = VectorGeometry::ellipse(Rect::fromEdges(-5, -5, 5, 5), solid(), Stroke{2, {}});
    expectRect(circle->bounds(), -6, -6, 12, 12);
}

TEST(VectorGeometry, HitTestByGeometry)
{
    // A square with a square hole, drawn with both subpaths clockwise: the nonzero rule fills the
    // hole, even-odd leaves it open.
    const std::string donut = "M0 0 H30 V30 H0 Z M10 10 H20 V20 H10 Z";
    struct Case {
        const char* what;
        std::shared_ptr<const VectorGeometry> geometry;
        Point p;
        bool hit;
    };
    Stroke thin{2, {0, 0, 0, 1}};
    const Case cases[] = {
        {"inside a solid fill", VectorGeometry::rectangle(Rect::fromEdges(0, 0, 10, 10), solid()), {5, 5}, true},
        {"outside a solid fill", VectorGeometry::rectangle(Rect::fromEdges(0, 0, 10, 10), solid()), {11, 5}, false},
        {"a wholly transparent fill still takes the hit", VectorGeometry::rectangle(Rect::fromEdges(0, 0, 10, 10), solid(0.0)), {5, 5}, true},
        {"nonzero fills the hole", geometryOf(donut, solid()), {15, 15}, true},
        {"even-odd leaves the hole open", geometryOf(donut, solid(), {}, true), {15, 15}, false},
        {"even-odd still fills the ring", geometryOf(donut, solid(), {}, true), {5, 15}, true},
        {"stroke-only: on the band", VectorGeometry::rectangle(Rect::fromEdges(0, 0, 20, 20), Fill{}, thin), {20.9, 10}, true},
        {"stroke-only: inside the outline is empty", VectorGeometry::rectangle(Rect::fromEdges(0, 0, 20, 20), Fill{}, thin), {10, 10}, false},
        {"stroke-only: past the band", VectorGeometry::rectangle(Rect::fromEdges(0, 0, 20, 20), Fill{}, thin), {21.5, 10}, false},
        {"stroke of an open path has no closing edge", geometryOf("M0 0 L20 0 L20 20", Fill{}, thin), {10, 10}, false},
        {"an open path's fill closes itself", geometryOf("M0 0 L20 0 L20 20", solid()), {15, 5}, true},
        // The circle's edge passes x = 10*cos(45deg) = 7.07 on the diagonal.
        {"inside a circle near its curve", VectorGeometry::ellipse(Rect::fromEdges(-10, -10, 10, 10), solid()), {6.9, 6.9}, true},
        {"the corner of a circle's box is outside it", VectorGeometry::ellipse(Rect::fromEdges(-10, -10, 10, 10), solid()), {7.3, 7.3}, false},
        {"inside a rounded corner's box but outside the curve", VectorGeometry::roundedRectangle(Rect::fromEdges(0, 0, 40, 40), 10, solid()), {1, 1}, false},
        {"inside a rounded rectangle", VectorGeometry::roundedRectangle(Rect::fromEdges(0, 0, 40, 40), 10, solid()), {4, 4}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.geometry->hitTest(c.p), c.hit);
    }
}

TEST(SvgPath, CommandsAbsoluteAndRelative)
{
    struct Case {
        const char* data;
        std::size_t commands;
        Point end; // where the last drawing command ends
    };
    const Case cases[] = {
        {"M10 10 L20 20", 2, {20, 20}},
        {"m10 10 l5 5 5 5", 3, {20, 20}},           // repeated pairs repeat the command
        {"M10 10 20 20 30 10", 3, {30, 10}},        // pairs after a move are lines
        {"m10 10 10 0", 2, {20, 10}},               // ... relative after a relative move
        {"M0 0 H10 V20 h-5 v-5", 5, {5, 15}},
        {"M0 0 C0 10 10 10 10 0 S20 -10 20 0", 3, {20, 0}},
        {"M0 0 c0 10 10 10 10 0 s10 -10 10 0", 3, {20, 0}},
        {"M0 0 Q5 10 10 0 T20 0", 3, {20, 0}},
        {"M0 0 q5 10 10 0 t10 0", 3, {20, 0}},
        {"M1-2.5.5 3e1,4E-1-7", 3, {0.4, -7}},        // compact numbers: signs and dots separate them
        {"M0,0L10,0", 2, {10, 0}},
        {"  M 0 0\n L 1 1  ", 2, {1, 1}},
        {"M0 0 A10 10 0 0 1 20 0", 3, {20, 0}},     // half a circle: two quarter cubics
        {"M0 0 a10 10 0 1 1 0 20", 3, {0, 20}},
        {"M0 0 A10 10 0 0110 10", 2, {10, 10}},     // flags written without separators
        {"M0 0 A0 5 0 0 1 10 10", 2, {10, 10}},     // a zero radius is a straight line
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.data);
        Path p = parsed(c.data);
        ASSERT_EQ(p.commands.size(), c.commands);
        const PathCommand& last = p.commands.back();
        Point end = last.kind == PathCommand::Kind::CubicTo ? last.p[2] : last.kind == PathCommand::Kind::QuadTo ? last.p[1] : last.p[0];
        EXPECT_NEAR(end.x, c.end.x, 1e-9);
        EXPECT_NEAR(end.y, c.end.y, 1e-9);
    }
}

TEST(SvgPath, SmoothCurvesReflectThePreviousControlPoint)
{
    Path s = parsed("M0 0 C0 10 10 10 10 0 S20 -10 20 0");
    EXPECT_EQ(s.commands[2].p[0], (Point{10, -10}));
    // After anything but a cubic the first control point is the current point.
    Path plain = parsed("M0 0 L10 0 S20 -10 20 0");
    EXPECT_EQ(plain.commands[2].p[0], (Point{10, 0}));
    Path t = parsed("M0 0 Q5 10 10 0 T20 0 T30 0");
    EXPECT_EQ(t.commands[2].p[0], (Point{15, -10}));
    EXPECT_EQ(t.commands[3].p[0], (Point{25, 10}));
}

TEST(SvgPath, ArcsBecomeCubicsOnTheCircle)
{
    Path p = parsed("M0 0 A10 10 0 0 1 20 0");
    auto g = std::make_shared<const VectorGeometry>(std::vector<ShapeItem>{{p, solid(), {}, false}});
    // Sweep flag 1 from (0,0) to (20,0) runs through negative y (y points down): the upper half.
    expectRect(g->bounds(), 0, -10, 20, 10);
    // Radii too small for the endpoints are scaled up until they fit.
    Path small = parsed("M0 0 A1 1 0 0 0 20 0");
    auto g2 = std::make_shared<const VectorGeometry>(std::vector<ShapeItem>{{small, solid(), {}, false}});
    expectRect(g2->bounds(), 0, 0, 20, 10);
}

TEST(SvgPath, CloseReturnsToTheSubpathStart)
{
    Path p = parsed("M10 10 l10 0 z l0 10");
    ASSERT_EQ(p.commands.size(), 5u);
    EXPECT_EQ(p.commands[2].kind, PathCommand::Kind::Close);
    // Drawing on after a close starts again where the closed subpath began.
    EXPECT_EQ(p.commands[3].kind, PathCommand::Kind::MoveTo);
    EXPECT_EQ(p.commands[3].p[0], (Point{10, 10}));
    EXPECT_EQ(p.commands[4].p[0], (Point{10, 20}));
}

TEST(SvgPath, BadDataIsAClearError)
{
    struct Case {
        const char* data;
        const char* message;
    };
    const Case cases[] = {
        {"L10 10", "must begin with a move"},
        {"10 10", "must begin with a move"},
        {"M10", "expected a number for 'M'"},
        {"M10 10 L", "expected a number for 'L'"},
        {"M0 0 C1 2 3 4 5", "expected a number for 'C'"},
        {"M0 0 X 10", "unknown command 'X'"},
        {"M0 0 A10 10 0 2 1 5 5", "expected a flag"},
        {"M0 0 L1e999 0", "number out of range"},
        {"M0 0 L1e300 0", "number out of range"},
        {"M0 0 Z 5 5", "cannot follow a close"},
        {"M0 0 L10 ., 5", "expected a number"},
        {"M0 0 L--5 5", "expected a number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.data);
        std::string error;
        EXPECT_FALSE(parseSvgPath(c.data, &error));
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
        EXPECT_NE(error.find("at character"), std::string::npos) << error;
    }
    std::string error;
    ASSERT_TRUE(parseSvgPath("", &error));
    EXPECT_TRUE(parseSvgPath("", &error)->commands.empty());
}
