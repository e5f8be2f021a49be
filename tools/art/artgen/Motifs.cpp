/*
 * Computes the outlines of the theme emblems and paints them singly or as a wallpaper.
 * addMotifPath holds the silhouettes, and both drawing functions go through it: drawMotif fills
 * one emblem and lays a lighter detail over it, while drawMotifPattern gathers many into one
 * builder before a single fill. Emblem angles are in radians and are turned into degrees only for
 * the matrix.
 */
#include "artgen/Motifs.h"

#include "artgen/FaceArt.h"
#include "artgen/PathBuilder.h"

#include <cmath>

namespace artgen {



// Corners alternate between the two radii, beginning with an outer one at (0, -outer) from the
// centre when rotation is 0. Five points give ten corners, 36 degrees apart.
Polygon starPolygon(Point c, double outer, double inner, int points, double rotation)
{
    Polygon p;
    for (int i = 0; i < points * 2; ++i) {
        double a = rotation - M_PI / 2 + M_PI * i / points;
        double r = i % 2 == 0 ? outer : inner;
        p.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
    }
    return p;
}

Polygon heartPolygon(Point c, double s)
{
    Polygon p;
    for (int i = 0; i < 40; ++i) {
        double t = 2 * M_PI * i / 40;
        double x = 16 * std::pow(std::sin(t), 3);
        double y = -(13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t));
        // The curve's x runs from -16 to 16, so dividing by 16 makes s the half width. The lower
        // tip, at t = pi, has y = 17 and so lands 1.0625 s below the centre.
        p.push_back({c.x + x * s / 16, c.y + y * s / 16});
    }
    return p;
}

void addMotifPath(PathBuilder& b, Theme theme, Point c, double r, double rot)
{
    // Every emblem is drawn in a unit box around (0, 0) and placed by the builder's transform.
    runtime::Matrix saved = b.transform();
    // The factors apply from right to left: scale, turn, move to c, then whatever transform the
    // caller had set. Turning after moving would swing the emblem around the origin instead of its
    // own centre.
    runtime::Matrix place = saved * runtime::Matrix::translation(c.x, c.y) * runtime::Matrix::rotationDegrees(rot * 180 / M_PI) *
                            runtime::Matrix::scaling(r, r);
    b.setTransform(place);
    switch (theme) {
    case Theme::SpringGarden:
    case Theme::RetroSixties: {
        int count = theme == Theme::SpringGarden ? 5 : 8;
        double length = theme == Theme::SpringGarden ? 0.5 : 0.48, width = theme == Theme::SpringGarden ? 0.42 : 0.28;
        for (int i = 0; i < count; ++i) {
            // Each petal's turn starts again from place, so the angles don't add up: five petals
            // stand at 0, 72, 144, 216 and 288 degrees.
            b.setTransform(place * runtime::Matrix::rotationDegrees(360.0 * i / count));
            b.ellipse({0, -length * 1.1}, width, length);
        }
        break;
    }
    case Theme::EveningGala: b.smooth(starPolygon({0, 0}, 1, 0.26, 4), true, 0.35); break;
    case Theme::CityStreet: b.polygon(starPolygon({0, 0}, 1, 0.45, 5)); break;
    case Theme::PopIdol: b.smooth(simplified(heartPolygon({0, 0}, 1), 0.25), true, 0.5); break;
    case Theme::Seaside: {
        Polygon shell;
        for (int i = 0; i <= 12; ++i) {
            // The rim runs from 198 to 342 degrees, over the upper side, and its 13 points
            // alternate between two radii for a scalloped edge. Adding 0.45 brings the topmost
            // point from -1 to -0.55, and the two points after the loop form the base.
            double a = M_PI * (1.1 + 0.8 * i / 12.0);
            double rr = i % 2 == 0 ? 1.0 : 0.88;
            shell.push_back({rr * std::cos(a), rr * std::sin(a) + 0.45});
        }
        shell.push_back({0.18, 0.62});
        shell.push_back({-0.18, 0.62});
        b.smooth(shell, true, 0.4);
        break;
    }
    case Theme::Sporty: b.polygon({{0.15, -1}, {-0.45, 0.1}, {-0.05, 0.1}, {-0.25, 1}, {0.45, -0.15}, {0.05, -0.15}, {0.3, -1}}); break;
    case Theme::BohoFestival: {
        b.circle({0, 0}, 0.45);
        for (int i = 0; i < 10; ++i) {
            b.setTransform(place * runtime::Matrix::rotationDegrees(36.0 * i));
            b.polygon({{-0.1, -0.58}, {0, -1}, {0.1, -0.58}});
        }
        break;
    }
    case Theme::WinterFairy: {
        for (int i = 0; i < 6; ++i) {
            b.setTransform(place * runtime::Matrix::rotationDegrees(60.0 * i));
            b.polygon({{-0.07, 0}, {-0.07, -1}, {0.07, -1}, {0.07, 0}});
            b.polygon({{-0.06, -0.55}, {-0.34, -0.8}, {-0.26, -0.88}, {0, -0.66}, {0.26, -0.88}, {0.34, -0.8}, {0.06, -0.55}});
        }
        break;
    }
    case Theme::AutumnForest:
        b.smooth({{0, -1}, {0.35, -0.55}, {0.5, 0}, {0.3, 0.5}, {0, 0.75}, {-0.3, 0.5}, {-0.5, 0}, {-0.35, -0.55}}, true, 0.9);
        break;
    case Theme::CandyPastel:
        b.ellipse({0, 0}, 0.55, 0.42);
        for (double s : {-1.0, 1.0})
            b.polygon({{s * 0.5, 0}, {s * 1.0, -0.42}, {s * 0.92, 0}, {s * 1.0, 0.42}});
        break;
    case Theme::RoyalBall:
        b.polygon({{-0.8, 0.5}, {-0.9, -0.45}, {-0.45, -0.05}, {0, -0.75}, {0.45, -0.05}, {0.9, -0.45}, {0.8, 0.5}});
        break;
    }
    // The petal, ray and snowflake loops leave their own transform set. Without this, the next
    // emblem added to the same builder would be placed relative to the last petal.
    b.setTransform(saved);
}

void drawMotif(Drawing& d, Theme theme, Point c, double r, Rgb color, double rot)
{
    PathBuilder b;
    addMotifPath(b, theme, c, r, rot);
    d.fill(b.take(), color);
    // A second tone where the emblem has one: flower hearts, a leaf's vein, a jewel in the crown.
    Rgb soft = lighter(color, 0.45);
    PathBuilder detail;
    // Repeats the placement used for the silhouette, because addMotifPath has already put b's
    // transform back. The detail can then use the same unit box.
    detail.setTransform(runtime::Matrix::translation(c.x, c.y) * runtime::Matrix::rotationDegrees(rot * 180 / M_PI) *
                        runtime::Matrix::scaling(r, r));
    switch (theme) {
    case Theme::SpringGarden:
    case Theme::RetroSixties: detail.circle({0, 0}, 0.32); break;
    case Theme::AutumnForest: detail.polygon({{-0.03, -0.7}, {0.03, -0.7}, {0.04, 0.74}, {-0.04, 0.74}}); break;
    case Theme::RoyalBall: detail.circle({0, 0.15}, 0.14); break;
    case Theme::CandyPastel: detail.polygon({{-0.12, -0.4}, {0.05, -0.4}, {0.12, 0.4}, {-0.05, 0.4}}); break;
    default: break;
    }
    d.fill(detail.take(), soft);
}

void drawMotifPattern(Drawing& d, Theme theme, const runtime::Rect& area, double spacing, double size, Rgb color)
{
    // One path for the whole wallpaper: one item to draw, not hundreds.
    PathBuilder b;
    int row = 0;
    // Odd rows shift by half a step and rows lie 0.866 of a step apart, so neighbours are equally
    // far in all directions: with spacing 100, 50 across and 86.6 down is again 100. Spacing must
    // be above zero, as both loops advance by it. The area bounds the centres, so emblems at the
    // edge reach beyond it by up to their size.
    for (double y = area.y; y <= area.bottom(); y += spacing * 0.866, ++row) {
        double offset = row % 2 == 0 ? 0 : spacing / 2;
        int col = 0;
        // The remainder less 2 lies between -2 and 2, giving five tilts from -0.7 to 0.7 radians.
        // Along row 0 the steps go -2, 1, -1, 2, 0, so the pattern looks scattered yet comes out
        // the same on each run.
        for (double x = area.x + offset; x <= area.right(); x += spacing, ++col)
            addMotifPath(b, theme, {x, y}, size, 0.35 * ((row * 7 + col * 3) % 5 - 2));
    }
    d.fill(b.take(), color);
}

} // namespace artgen
