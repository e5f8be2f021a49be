/*
 * Checks that a matrix inverse undoes a combined transform and that rectangle unions skip empty
 * operands.
 */
#include "runtime/Geometry.h"

#include <gtest/gtest.h>

using runtime::Matrix;
using runtime::Point;
using runtime::Rect;

TEST(Matrix, InverseUndoesTransformAndZeroScaleHasNone)
{
    Matrix m = Matrix::translation(10, 20) * Matrix::rotationDegrees(30) * Matrix::scaling(2, 3);
    auto inv = m.inverted();
    ASSERT_TRUE(inv);
    Point p = inv->apply(m.apply({5, 7}));
    EXPECT_NEAR(p.x, 5, 1e-9);
    EXPECT_NEAR(p.y, 7, 1e-9);
    EXPECT_FALSE(Matrix::scaling(0, 1).inverted());
}

TEST(Rect, UnionIgnoresEmpty)
{
    Rect a = Rect::fromEdges(0, 0, 10, 10);
    EXPECT_EQ(a.united(Rect{}), a);
    EXPECT_EQ(Rect{}.united(a), a);
    // Arguments are edges, not sizes: the union takes the smaller left and top, 0 and -5, and the
    // larger right and bottom, 20 and 10.
    EXPECT_EQ(a.united(Rect::fromEdges(5, -5, 20, 3)), Rect::fromEdges(0, -5, 20, 10));
}
