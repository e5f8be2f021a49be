/*
 * Turns drawings made of path commands into bounds and hit tests, builds a few standard shapes as
 * such paths, and reads SVG path data. Bounds are worked out once, on construction, from the
 * extremes of the curves. A hit test first rejects items by those boxes, then flattens the path
 * into polylines and checks the winding of the fill and the distance to the stroke. The parser
 * reduces SVG commands to absolute moves, lines, quadratics, cubics and closes, so the rest of the
 * code needs no notion of arcs or shorthand forms.
 */
#include "runtime/VectorGeometry.h"

#include <charconv>
#include <cmath>
#include <numbers>

namespace runtime {

namespace {

// Curves are flattened for hit testing to within this distance, in own units: far below what a
// finger or a mouse can tell apart.
constexpr double kFlatness = 0.02;
// Limits the work for one curve; a huge curve may therefore end up coarser than kFlatness.
constexpr int kMaxSegments = 256;
// Path coordinates beyond this are no drawing anyone made; they only overflow later sums.
constexpr double kMaxCoordinate = 1e6;

double length(double x, double y) { return std::sqrt(x * x + y * y); }

// One flattened subpath. The closing edge is not stored as a repeated point: onStroke() adds it
// when closed is set, while winding() closes the outline either way.
struct Polyline {
    std::vector<Point> points;
    bool closed = false;
};

// At t = 1 the weights are exactly 0, 0, 0 and 1, so a flattened curve ends on its end point and
// the next segment joins without a gap.
Point cubicAt(Point p0, Point p1, Point p2, Point p3, double t)
{
    double u = 1 - t;
    double a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
    return {a * p0.x + b * p1.x + c * p2.x + d * p3.x, a * p0.y + b * p1.y + c * p2.y + d * p3.y};
}

Point quadAt(Point p0, Point p1, Point p2, double t)
{
    double u = 1 - t;
    return {u * u * p0.x + 2 * u * t * p1.x + t * t * p2.x, u * u * p0.y + 2 * u * t * p1.y + t * t * p2.y};
}

// With n equal steps in t the error is at most the largest second derivative / (8 n^2). That
// derivative is 2 times the second difference for a quadratic and at most 6 times for a cubic,
// hence the factors 0.25 and 0.75. A quadratic with difference 8 gets sqrt(8 * 0.25 / 0.02) = 10
// segments.
int segmentCount(double secondDifference, double factor)
{
    double n = std::ceil(std::sqrt(secondDifference * factor / kFlatness));
    // Written in the negative so that NaN also gives 1, as does a straight, evenly paced curve
    // with difference 0.
    if (!(n >= 1))
        return 1;
    // The limit is applied before the cast, because converting a double that does not fit an int
    // is undefined.
    return static_cast<int>(std::min<double>(n, kMaxSegments));
}

std::vector<Polyline> flatten(const Path& path)
{
    std::vector<Polyline> lines;
    Point current;
    // Gives the polyline to extend. After a close, or when the path has no move yet, it starts a
    // new one at current.
    auto open = [&]() -> Polyline& {
        if (lines.empty() || lines.back().closed)
            lines.push_back({{current}, false});
        return lines.back();
    };
    for (const PathCommand& c : path.commands) {
        switch (c.kind) {
        case PathCommand::Kind::MoveTo:
            current = c.p[0];
            lines.push_back({{current}, false});
            break;
        case PathCommand::Kind::LineTo:
            open().points.push_back(c.p[0]);
            current = c.p[0];
            break;
        case PathCommand::Kind::QuadTo: {
            // The reference stays valid through the loop: only line.points grows there, not lines.
            Polyline& line = open();
            double ddx = current.x - 2 * c.p[0].x + c.p[1].x, ddy = current.y - 2 * c.p[0].y + c.p[1].y;
            int n = segmentCount(length(ddx, ddy), 0.25);
            // Starts at 1 because current is already the last point of the polyline.
            for (int i = 1; i <= n; ++i)
                line.points.push_back(quadAt(current, c.p[0], c.p[1], double(i) / n));
            current = c.p[1];
            break;
        }
        case PathCommand::Kind::CubicTo: {
            Polyline& line = open();
            double d1 = length(current.x - 2 * c.p[0].x + c.p[1].x, current.y - 2 * c.p[0].y + c.p[1].y);
            double d2 = length(c.p[0].x - 2 * c.p[1].x + c.p[2].x, c.p[0].y - 2 * c.p[1].y + c.p[2].y);
            int n = segmentCount(std::max(d1, d2), 0.75);
            for (int i = 1; i <= n; ++i)
                line.points.push_back(cubicAt(current, c.p[0], c.p[1], c.p[2], double(i) / n));
            current = c.p[2];
            break;
        }
        case PathCommand::Kind::Close:
            if (!lines.empty() && !lines.back().closed) {
                lines.back().closed = true;
                // Drawing that follows a close without a move goes on from the start of the closed
                // subpath.
                current = lines.back().points.front();
            }
            break;
        }
    }
    return lines;
}

// Winding number of the polygons (each closed implicitly, as a fill is) around p.
int winding(const std::vector<Polyline>& lines, Point p, bool evenOdd)
{
    int wind = 0, crossings = 0;
    for (const Polyline& line : lines) {
        const auto& pts = line.points;
        std::size_t n = pts.size();
        if (n < 2)
            continue;
        for (std::size_t i = 0; i < n; ++i) {
            Point a = pts[i], b = pts[(i + 1) % n];
            // Half-open test: a vertex at exactly p.y counts as on the lower-y side, so the edges
            // 0 to 5 and 5 to 10 give one crossing at y = 5, not two. Horizontal edges never pass
            // it, which also keeps the division below from dividing by zero.
            if ((a.y <= p.y) != (b.y <= p.y)) {
                double xCross = a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y);
                // Only crossings to the right of p count, as if a ray ran from p towards larger x.
                if (xCross > p.x) {
                    ++crossings;
                    wind += b.y > a.y ? 1 : -1;
                }
            }
        }
    }
    // Callers only compare the result with 0. Inside two nested squares drawn in the same
    // direction there are 2 crossings and a winding of 2 or -2: a hole under the even-odd rule,
    // filled otherwise.
    return evenOdd ? crossings % 2 : wind;
}

double distanceToSegment(Point p, Point a, Point b)
{
    double dx = b.x - a.x, dy = b.y - a.y;
    double len2 = dx * dx + dy * dy;
    // t is the nearest place on the segment as a fraction of its length, held to 0..1 so that a
    // point past an end is measured to that end. For (12, 3) against (0, 0) to (10, 0), t goes
    // from 1.2 to 1 and the distance is about 3.6. A zero-length segment is treated as the point
    // a.
    double t = len2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / len2, 0.0, 1.0) : 0.0;
    return length(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

// Since plain distance decides, ends and corners of the stroke count as round.
bool onStroke(const std::vector<Polyline>& lines, Point p, double halfWidth)
{
    for (const Polyline& line : lines) {
        const auto& pts = line.points;
        // A subpath of one point has no segment to measure, so it is tested as a round dot.
        if (pts.size() == 1 && length(p.x - pts[0].x, p.y - pts[0].y) <= halfWidth)
            return true;
        for (std::size_t i = 0; i + 1 < pts.size(); ++i)
            if (distanceToSegment(p, pts[i], pts[i + 1]) <= halfWidth)
                return true;
        // With only two points the closing edge is the segment already tested.
        if (line.closed && pts.size() > 2 && distanceToSegment(p, pts.back(), pts.front()) <= halfWidth)
            return true;
    }
    return false;
}

// Extremes of one coordinate of a curve lie at its ends or where its derivative is zero.
void growByCubic(double& lo, double& hi, double p0, double p1, double p2, double p3)
{
    // derivative / 3: a t^2 + b t + c
    double a = -p0 + 3 * p1 - 3 * p2 + p3, b = 2 * (p0 - 2 * p1 + p2), c = p1 - p0;
    auto at = [&](double t) {
        double u = 1 - t;
        return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
    };
    auto consider = [&](double t) {
        // Inner extremes only: lo and hi must already include both ends of the curve, which
        // tightBounds() adds first.
        if (t > 0 && t < 1) {
            double v = at(t);
            lo = std::min(lo, v);
            hi = std::max(hi, v);
        }
    };
    // Without the cubic term the derivative is linear, and the formula below would divide by
    // almost zero. The values 0, 10, 10, 0 give a = 0, b = -20, c = 10, so t = 0.5 and the extreme
    // is 7.5. If b vanishes too, there is no single turning point to consider.
    if (std::abs(a) < 1e-12) {
        if (std::abs(b) > 1e-12)
            consider(-c / b);
        return;
    }
    double disc = b * b - 4 * a * c;
    // No real root means the coordinate runs one way only, so its ends are the extremes.
    if (disc < 0)
        return;
    double s = std::sqrt(disc);
    consider((-b + s) / (2 * a));
    consider((-b - s) / (2 * a));
}

void growByQuad(double& lo, double& hi, double p0, double p1, double p2)
{
    double den = p0 - 2 * p1 + p2;
    // The coordinate changes at an even pace here, so it has no inner extreme. Otherwise, as with
    // 0, 10, 0, den is -20, t is 0.5 and the extreme is 5.
    if (std::abs(den) < 1e-12)
        return;
    double t = (p0 - p1) / den;
    if (t > 0 && t < 1) {
        double u = 1 - t, v = u * u * p0 + 2 * u * t * p1 + t * t * p2;
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
}

Rect tightBounds(const Path& path)
{
    bool any = false;
    double l = 0, t = 0, r = 0, b = 0;
    // The first point sets all four edges; growing from the initial zeros would wrongly pull the
    // origin into the box.
    auto add = [&](Point p) {
        if (!any) {
            l = r = p.x;
            t = b = p.y;
            any = true;
        }
        l = std::min(l, p.x); r = std::max(r, p.x); t = std::min(t, p.y); b = std::max(b, p.y);
    };
    Point current, start;
    for (const PathCommand& c : path.commands) {
        switch (c.kind) {
        case PathCommand::Kind::MoveTo:
            current = start = c.p[0];
            add(current);
            break;
        case PathCommand::Kind::LineTo:
            // Adding the starting point matters for a path that begins without a move, where
            // nothing has added it yet.
            add(current);
            current = c.p[0];
            add(current);
            break;
        case PathCommand::Kind::QuadTo:
            add(current);
            add(c.p[1]);
            growByQuad(l, r, current.x, c.p[0].x, c.p[1].x);
            growByQuad(t, b, current.y, c.p[0].y, c.p[1].y);
            current = c.p[1];
            break;
        case PathCommand::Kind::CubicTo:
            add(current);
            add(c.p[2]);
            growByCubic(l, r, current.x, c.p[0].x, c.p[1].x, c.p[2].x);
            growByCubic(t, b, current.y, c.p[0].y, c.p[1].y, c.p[2].y);
            current = c.p[2];
            break;
        case PathCommand::Kind::Close:
            // Matches flatten(), where drawing after a close goes on from the subpath's start.
            current = start;
            break;
        }
    }
    return any ? Rect::fromEdges(l, t, r, b) : Rect{};
}

// An item with neither fill nor stroke takes no part in bounds or hits.
bool draws(const ShapeItem& item) { return item.fill.kind != Fill::Kind::None || item.stroke.width > 0; }

Rect itemBounds(const ShapeItem& item)
{
    Rect r = tightBounds(item.path);
    // A stroke reaches half its width to either side of the path, the same reach onStroke() tests.
    return item.stroke.width > 0 ? r.inflated(item.stroke.width / 2) : r;
}

} // namespace

// Takes control points as they are, so the box can be larger than the drawing: a cubic with the
// values 0, 10, 10, 0 counts up to 10 here but only reaches 7.5.
Rect Path::controlBounds() const
{
    Rect r;
    for (const PathCommand& c : commands) {
        // How many entries of p the command uses; the others are filler and must not widen the
        // box.
        int n = c.kind == PathCommand::Kind::Close ? 0
              : c.kind == PathCommand::Kind::QuadTo ? 2
              : c.kind == PathCommand::Kind::CubicTo ? 3 : 1;
        for (int i = 0; i < n; ++i)
            r = r.united(Rect::fromEdges(c.p[i].x, c.p[i].y, c.p[i].x, c.p[i].y));
    }
    return r;
}

// Tests the fill area alone: open subpaths count as closed, and a stroke plays no part.
bool Path::contains(Point p, bool evenOdd) const
{
    return winding(flatten(*this), p, evenOdd) != 0;
}

VectorGeometry::VectorGeometry(std::vector<ShapeItem> items) : m_items(std::move(items))
{
    m_itemBounds.reserve(m_items.size());
    for (const ShapeItem& item : m_items) {
        // Undrawn items get an entry too, because hitTest() finds the box of an item by the item's
        // index.
        Rect r = draws(item) ? itemBounds(item) : Rect{};
        m_itemBounds.push_back(r);
        m_bounds = m_bounds.united(r);
    }
}

bool VectorGeometry::hitTest(Point local) const
{
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        const ShapeItem& item = m_items[i];
        // The box test comes first because flattening builds new polylines on every call.
        if (!draws(item) || !m_itemBounds[i].contains(local))
            continue;
        std::vector<Polyline> lines = flatten(item.path);
        if (item.fill.kind != Fill::Kind::None && winding(lines, local, item.evenOdd) != 0)
            return true;
        if (item.stroke.width > 0 && onStroke(lines, local, item.stroke.width / 2))
            return true;
    }
    return false;
}

namespace {

PathCommand move(double x, double y) { return {PathCommand::Kind::MoveTo, {{x, y}, {}, {}}}; }
PathCommand line(double x, double y) { return {PathCommand::Kind::LineTo, {{x, y}, {}, {}}}; }
PathCommand cubic(Point a, Point b, Point c) { return {PathCommand::Kind::CubicTo, {a, b, c}}; }
PathCommand close() { return {PathCommand::Kind::Close, {}}; }

// Control-point distance that makes a cubic follow a quarter circle most closely.
constexpr double kKappa = 0.5522847498307936;

std::shared_ptr<const VectorGeometry> single(Path path, Fill fill, Stroke stroke)
{
    std::vector<ShapeItem> items;
    items.push_back({std::move(path), std::move(fill), stroke, false});
    return std::make_shared<const VectorGeometry>(std::move(items));
}

} // namespace

std::shared_ptr<const VectorGeometry> VectorGeometry::rectangle(Rect r, Fill fill, Stroke stroke)
{
    Path p;
    // The close supplies the left side, which no line command draws; without it the stroke test
    // would miss that side.
    p.commands = {move(r.x, r.y), line(r.right(), r.y), line(r.right(), r.bottom()), line(r.x, r.bottom()), close()};
    return single(std::move(p), std::move(fill), stroke);
}

std::shared_ptr<const VectorGeometry> VectorGeometry::roundedRectangle(Rect r, double radius, Fill fill, Stroke stroke)
{
    // At most half the shorter side, so neighbouring corners can meet but not overlap: a 100 by 20
    // box asked for radius 15 gets 10. A negative radius becomes 0 and gives a plain rectangle.
    double rad = std::clamp(radius, 0.0, std::min(std::abs(r.width), std::abs(r.height)) / 2);
    if (rad <= 0)
        return rectangle(r, std::move(fill), stroke);
    // Distance from the box corner to a control point. The curve ends rad away from the corner and
    // its control point lies kKappa * rad closer to it, so radius 10 gives about 4.48.
    double k = rad * (1 - kKappa);
    double l = r.x, t = r.y, rt = r.right(), b = r.bottom();
    Path p;
    p.commands = {
        move(l + rad, t),
        line(rt - rad, t),
        cubic({rt - k, t}, {rt, t + k}, {rt, t + rad}),
        line(rt, b - rad),
        cubic({rt, b - k}, {rt - k, b}, {rt - rad, b}),
        line(l + rad, b),
        cubic({l + k, b}, {l, b - k}, {l, b - rad}),
        line(l, t + rad),
        cubic({l, t + k}, {l + k, t}, {l + rad, t}),
        close(),
    };
    return single(std::move(p), std::move(fill), stroke);
}

std::shared_ptr<const VectorGeometry> VectorGeometry::ellipse(Rect r, Fill fill, Stroke stroke)
{
    double cx = r.x + r.width / 2, cy = r.y + r.height / 2, rx = r.width / 2, ry = r.height / 2;
    // An ellipse is a stretched circle, so the control distance is scaled for each axis: a width
    // of 20 gives rx = 10 and kx of about 5.52.
    double kx = rx * kKappa, ky = ry * kKappa;
    Path p;
    p.commands = {
        move(cx + rx, cy),
        cubic({cx + rx, cy + ky}, {cx + kx, cy + ry}, {cx, cy + ry}),
        cubic({cx - kx, cy + ry}, {cx - rx, cy + ky}, {cx - rx, cy}),
        cubic({cx - rx, cy - ky}, {cx - kx, cy - ry}, {cx, cy - ry}),
        cubic({cx + kx, cy - ry}, {cx + rx, cy - ky}, {cx + rx, cy}),
        close(),
    };
    return single(std::move(p), std::move(fill), stroke);
}

// ---- SVG path data ----

namespace {

// Reads path data in one pass: parse() picks the command, segment() reads its numbers, and the
// helpers append absolute commands to m_path while keeping m_current up to date. An instance
// serves for one parse, since the path is moved out at the end, and the text is held by reference,
// so it must outlive the parser.
class SvgPathParser {
public:
    explicit SvgPathParser(const std::string& data) : m_data(data) {}

    std::optional<Path> parse(std::string* error)
    {
        char command = 0;
        while (true) {
            skipSeparators();
            if (atEnd())
                break;
            char c = m_data[m_pos];
            bool repeat = false;
            if (std::isalpha(static_cast<unsigned char>(c))) {
                command = c;
                ++m_pos;
            } else if (command == 0) {
                return fail(error, "path data must begin with a move (M or m)");
            } else if (command == 'Z' || command == 'z') {
                // A close reads no numbers, so repeating it would never advance m_pos and the loop
                // would not end.
                return fail(error, "a number cannot follow a close (Z)");
            } else {
                // A number in place of a letter repeats the last command: "L 10 0 10 10" draws two
                // lines.
                repeat = true;
            }
            if (m_path.commands.empty() && command != 'M' && command != 'm')
                return fail(error, "path data must begin with a move (M or m)");
            // After a move, further coordinate pairs are lines.
            char effective = command;
            if (repeat && (command == 'M' || command == 'm'))
                effective = command == 'M' ? 'L' : 'l';
            if (!segment(effective))
                return fail(error, m_message);
        }
        // Data that is empty or only blank gives an empty path, not an error.
        return std::move(m_path);
    }

private:
    bool atEnd() const { return m_pos >= m_data.size(); }

    void skipSpace()
    {
        while (!atEnd() && (m_data[m_pos] == ' ' || m_data[m_pos] == '\t' || m_data[m_pos] == '\n' || m_data[m_pos] == '\r' || m_data[m_pos] == '\f'))
            ++m_pos;
    }
    void skipSeparators()
    {
        skipSpace();
        if (!atEnd() && m_data[m_pos] == ',') {
            ++m_pos;
            skipSpace();
        }
    }

    std::optional<Path> fail(std::string* error, const std::string& what) const
    {
        // Positions count from 1. An m_errorPos of 0 means that parse() found the fault itself, so
        // the current position is the one to report.
        if (error)
            *error = "bad path data at character " + std::to_string(m_errorPos ? m_errorPos : m_pos + 1) + ": " + what;
        return std::nullopt;
    }

    // Records the place and the reason, and returns false so that readers can fail in one
    // statement.
    bool problem(const std::string& what)
    {
        m_errorPos = m_pos + 1;
        m_message = what;
        return false;
    }

    bool number(double& out, char command)
    {
        skipSeparators();
        // The end of the number is found by hand because values may touch: "10-5" is 10 and -5,
        // and "1.5.5" is 1.5 and .5.
        std::size_t start = m_pos, i = m_pos;
        auto digitAt = [&](std::size_t k) { return k < m_data.size() && std::isdigit(static_cast<unsigned char>(m_data[k])); };
        if (i < m_data.size() && (m_data[i] == '+' || m_data[i] == '-'))
            ++i;
        bool digits = false;
        while (digitAt(i)) {
            ++i;
            digits = true;
        }
        if (i < m_data.size() && m_data[i] == '.') {
            ++i;
            while (digitAt(i)) {
                ++i;
                digits = true;
            }
        }
        if (!digits)
            return problem(std::string("expected a number for '") + command + "'");
        if (i < m_data.size() && (m_data[i] == 'e' || m_data[i] == 'E')) {
            std::size_t e = i + 1;
            if (e < m_data.size() && (m_data[e] == '+' || m_data[e] == '-'))
                ++e;
            // An e belongs to the number only if digits follow; otherwise the number ends before
            // it.
            if (digitAt(e)) {
                while (digitAt(e))
                    ++e;
                i = e;
            }
        }
        const char* first = m_data.data() + start;
        // std::from_chars takes a leading minus but not a plus.
        if (*first == '+')
            ++first;
        auto [end, ec] = std::from_chars(first, m_data.data() + i, out);
        if (ec != std::errc() || end != m_data.data() + i || !std::isfinite(out) || std::abs(out) > kMaxCoordinate)
            return problem("number out of range");
        // Moves on only after success, so a number out of range is reported at its first
        // character.
        m_pos = i;
        return true;
    }

    // Reads a single character, because flags may be written without separators: in "a5 5 0 0110
    // 10" they are 0 and 1, followed by the end point 10, 10. number() would take 0110 as one
    // value.
    bool flag(bool& out, char command)
    {
        skipSeparators();
        if (atEnd() || (m_data[m_pos] != '0' && m_data[m_pos] != '1'))
            return problem(std::string("expected a flag (0 or 1) for '") + command + "'");
        out = m_data[m_pos] == '1';
        ++m_pos;
        return true;
    }

    bool numbers(double* out, int n, char command)
    {
        for (int i = 0; i < n; ++i)
            if (!number(out[i], command))
                return false;
        return true;
    }

    // Drawing after a close starts a new subpath at the closed one's start.
    void ensureOpen()
    {
        if (m_closed) {
            m_path.commands.push_back({PathCommand::Kind::MoveTo, {m_current, {}, {}}});
            m_closed = false;
        }
    }

    void lineTo(Point p)
    {
        ensureOpen();
        m_path.commands.push_back({PathCommand::Kind::LineTo, {p, {}, {}}});
        m_current = p;
    }

    void cubicTo(Point a, Point b, Point c)
    {
        ensureOpen();
        m_path.commands.push_back({PathCommand::Kind::CubicTo, {a, b, c}});
        m_current = c;
    }

    void quadTo(Point a, Point b)
    {
        ensureOpen();
        m_path.commands.push_back({PathCommand::Kind::QuadTo, {a, b, {}}});
        m_current = b;
    }

    // Turns the end-point form of an SVG arc into a centre, a start angle and a signed turn, then
    // emits cubics of at most about a quarter turn each.
    void arcTo(double rx, double ry, double angleDegrees, bool largeArc, bool sweep, Point end)
    {
        Point start = m_current;
        // With equal ends the centre is undetermined; SVG leaves such an arc out.
        if (start == end)
            return;
        rx = std::abs(rx);
        ry = std::abs(ry);
        // A flat ellipse becomes a straight line, which also keeps the divisions by the radii
        // below from blowing up.
        if (rx < 1e-12 || ry < 1e-12) {
            lineTo(end);
            return;
        }
        double phi = angleDegrees * std::numbers::pi / 180.0;
        double cs = std::cos(phi), sn = std::sin(phi);
        double hx = (start.x - end.x) / 2, hy = (start.y - end.y) / 2;
        // Half the chord, turned into the ellipse's own axes with the chord's midpoint as origin.
        double x1 = cs * hx + sn * hy, y1 = -sn * hx + cs * hy;
        double lambda = (x1 * x1) / (rx * rx) + (y1 * y1) / (ry * ry);
        // Above 1 the ellipse is too small to reach both ends, so both radii grow by the same
        // factor until it just does. From (0, 0) to (20, 0) with radii 5, lambda is 4 and the
        // radii become 10.
        if (lambda > 1) {
            double s = std::sqrt(lambda);
            rx *= s;
            ry *= s;
        }
        double num = rx * rx * ry * ry - rx * rx * y1 * y1 - ry * ry * x1 * x1;
        double den = rx * rx * y1 * y1 + ry * ry * x1 * x1;
        // Rounding can push num slightly below zero, notably after the scaling above, when the
        // centre is the chord's midpoint; the square root would then be NaN.
        double coef = den > 0 ? std::sqrt(std::max(0.0, num / den)) : 0.0;
        // Two such ellipses generally pass through both ends; the sign picks the centre that fits
        // the two flags.
        if (largeArc == sweep)
            coef = -coef;
        double cxp = coef * rx * y1 / ry, cyp = -coef * ry * x1 / rx;
        double cx = cs * cxp - sn * cyp + (start.x + end.x) / 2, cy = sn * cxp + cs * cyp + (start.y + end.y) / 2;
        auto angle = [](double ux, double uy, double vx, double vy) { return std::atan2(ux * vy - uy * vx, ux * vx + uy * vy); };
        double ux = (x1 - cxp) / rx, uy = (y1 - cyp) / ry, vx = (-x1 - cxp) / rx, vy = (-y1 - cyp) / ry;
        double theta = angle(1, 0, ux, uy);
        double delta = angle(ux, uy, vx, vy);
        // atan2 gives the shorter way round, so a full turn is added or taken off where its
        // direction disagrees with sweep: without sweep, +90 degrees becomes -270.
        if (!sweep && delta > 0)
            delta -= 2 * std::numbers::pi;
        else if (sweep && delta < 0)
            delta += 2 * std::numbers::pi;
        // The small allowance keeps a quarter turn that rounding made slightly too large from
        // being split in two. A turn of 270 degrees gives 3 segments.
        int segments = std::max(1, static_cast<int>(std::ceil(std::abs(delta) / (std::numbers::pi / 2) - 1e-9)));
        double step = delta / segments;
        // Control distance on the unit circle for one step; a quarter turn gives about 0.5523, the
        // same as kKappa. It takes the sign of step, so the tangents point along the direction of
        // travel.
        double k = 4.0 / 3.0 * std::tan(step / 4);
        // Takes a point of the unit circle to the ellipse: scaled by the radii, turned, then moved
        // to the centre.
        auto map = [&](double x, double y) { return Point{cx + rx * cs * x - ry * sn * y, cy + rx * sn * x + ry * cs * y}; };
        for (int i = 0; i < segments; ++i) {
            double a = theta + step * i, b = a + step;
            double ca = std::cos(a), sa = std::sin(a), cb = std::cos(b), sb = std::sin(b);
            Point c1 = map(ca - k * sa, sa + k * ca);
            Point c2 = map(cb + k * sb, sb - k * cb);
            // The last piece ends on the given point itself, so rounding does not leak into
            // m_current and the relative commands after it.
            Point to = i + 1 == segments ? end : map(cb, sb);
            cubicTo(c1, c2, to);
        }
    }

    bool segment(char command)
    {
        bool rel = std::islower(static_cast<unsigned char>(command));
        // Taken before anything is drawn, so all points of a relative curve are measured from its
        // start, not from one another.
        Point base = rel ? m_current : Point{};
        auto at = [&](double x, double y) { return Point{base.x + x, base.y + y}; };
        char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(command)));
        double v[7];
        Point control = m_current; // for S and T: the previous control point, reflected
        switch (upper) {
        case 'M': {
            if (!numbers(v, 2, command))
                return false;
            m_current = m_start = at(v[0], v[1]);
            m_path.commands.push_back({PathCommand::Kind::MoveTo, {m_current, {}, {}}});
            m_closed = false;
            m_last = 'M';
            return true;
        }
        case 'Z':
            // A second close in a row adds no command.
            if (!m_closed)
                m_path.commands.push_back({PathCommand::Kind::Close, {}});
            m_current = m_start;
            m_closed = true;
            m_last = 'Z';
            return true;
        case 'L':
            if (!numbers(v, 2, command))
                return false;
            lineTo(at(v[0], v[1]));
            break;
        case 'H':
            if (!numbers(v, 1, command))
                return false;
            // at() does not fit H and V: in the absolute form it would lose the coordinate that
            // has to stay as it is.
            lineTo({rel ? m_current.x + v[0] : v[0], m_current.y});
            break;
        case 'V':
            if (!numbers(v, 1, command))
                return false;
            lineTo({m_current.x, rel ? m_current.y + v[0] : v[0]});
            break;
        case 'C':
            if (!numbers(v, 6, command))
                return false;
            m_control = at(v[2], v[3]);
            cubicTo(at(v[0], v[1]), m_control, at(v[4], v[5]));
            break;
        case 'S':
            if (!numbers(v, 4, command))
                return false;
            // Only a preceding cubic is reflected; otherwise the control point stays at the
            // current point. With the current point (10, 0) and the last control (8, 5), the new
            // one is (12, -5).
            if (m_last == 'C')
                control = {2 * m_current.x - m_control.x, 2 * m_current.y - m_control.y};
            m_control = at(v[0], v[1]);
            cubicTo(control, m_control, at(v[2], v[3]));
            // Recorded as C so that another S right after this one reflects in turn; T does the
            // same with Q.
            upper = 'C';
            break;
        case 'Q':
            if (!numbers(v, 4, command))
                return false;
            m_control = at(v[0], v[1]);
            quadTo(m_control, at(v[2], v[3]));
            break;
        case 'T':
            if (!numbers(v, 2, command))
                return false;
            if (m_last == 'Q')
                control = {2 * m_current.x - m_control.x, 2 * m_current.y - m_control.y};
            // Kept even when nothing was reflected, because a following T reflects this point.
            m_control = control;
            quadTo(control, at(v[0], v[1]));
            upper = 'Q';
            break;
        case 'A': {
            bool large = false, sweep = false;
            // The || chain reads strictly from left to right, as the text is laid out: radii and
            // angle, the two flags, then the end point.
            if (!numbers(v, 3, command) || !flag(large, command) || !flag(sweep, command) || !numbers(v + 3, 2, command))
                return false;
            arcTo(v[0], v[1], v[2], large, sweep, at(v[3], v[4]));
            break;
        }
        default:
            // parse() has already stepped over the letter; going back makes the error point at it.
            --m_pos;
            return problem(std::string("unknown command '") + command + "'");
        }
        m_last = upper;
        return true;
    }

    const std::string& m_data;
    std::size_t m_pos = 0;
    std::size_t m_errorPos = 0;
    std::string m_message;
    Path m_path;
    // m_start is where a close returns to. m_control is the last curve's final control point and
    // is only used while m_last is C or Q.
    Point m_current, m_start, m_control;
    // Set by a close until the next move or drawing command; ensureOpen() then writes the move
    // that SVG leaves implied.
    bool m_closed = false;
    char m_last = 0;
};

} // namespace

// Bad data gives no partial path. The error text is written only on failure, and error may be
// null.
std::optional<Path> parseSvgPath(const std::string& data, std::string* error)
{
    return SvgPathParser(data).parse(error);
}

} // namespace runtime
