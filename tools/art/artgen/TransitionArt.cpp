#include "artgen/TransitionArt.h"

#include "artgen/Motifs.h"
#include "artgen/PathBuilder.h"

#include <algorithm>
#include <cmath>

namespace artgen {

namespace {

using runtime::Rect;

// What the widest or tallest screen can show around the design area, with a margin.
const Rect kCover{-820, -620, 2440, 1840, false};
const Point kCentre{400, 300};
const double kOpen = 1320; // beyond the design area's corners on any shape of screen but the widest

} // namespace

double irisRadius(int step)
{
    if (step <= 1 || step > kTransitionSteps)
        return kOpen;
    // Closing fast at first and gently at the end: on a 4:3 screen the iris comes into sight
    // a third of the way in and slows down as it closes on the middle.
    if (step <= kCoveringStep)
        return kOpen * std::pow(1 - (step - 2) / double(kCoveringStep - 2), 2.2);
    // Hold the cover for two steps, then open, gently at first.
    if (step <= kCoveringStep + 2)
        return 0;
    double t = (step - kCoveringStep - 2) / double(kTransitionSteps - kCoveringStep - 2);
    return kOpen * std::pow(t, 2.0);
}

std::string transitionSymbol(LibraryBuilder& lib, const Widgets& w, const GirlParams& g)
{
    const Palette& p = g.palette;
    // One emblem shape, placed around the iris by instances.
    Drawing emblemDrawing;
    drawMotif(emblemDrawing, g.theme, {0, 0}, 13, mix(p.base, p.light, 0.45));
    std::string emblem = lib.addShape("module/transition/emblem", emblemDrawing);
    SymbolDef& def = lib.addSymbol("module/transition", SymbolDef::Kind::Clip, kTransitionSteps, "trans");
    for (int step = 2; step <= kTransitionSteps; ++step) {
        double r = irisRadius(step);
        Drawing d;
        {
            // The cover: everything outside the iris, in her base colour deepening outward.
            runtime::ShapeItem item;
            PathBuilder b;
            b.rect(kCover);
            if (r > 0)
                b.circle(kCentre, r);
            item.path = b.take();
            item.fill = radialFill(kCentre, 900, {{0, lighter(p.base, 0.12)}, {255, darker(p.base, 0.18)}});
            item.evenOdd = true;
            d.add(item);
        }
        if (r > 0) {
            // Rings of the accent and light colours along the iris's edge.
            for (auto [width, color] : {std::pair{22.0, p.accent}, std::pair{8.0, p.light}}) {
                runtime::ShapeItem ring;
                PathBuilder b;
                b.circle(kCentre, r + width);
                b.circle(kCentre, r);
                ring.path = b.take();
                ring.fill = solidFill(color);
                ring.evenOdd = true;
                d.add(ring);
            }
        } else {
            // Fully covered: her name over a wreath of her emblems.
            PathBuilder emblems;
            for (int i = 0; i < 12; ++i) {
                double a = 2 * M_PI * i / 12;
                addMotifPath(emblems, g.theme, {kCentre.x + 150 * std::cos(a), kCentre.y + 110 * std::sin(a)}, 18, a);
            }
            d.fill(emblems.take(), mix(p.base, p.light, 0.45));
            TextStyle ts;
            ts.font = "Lobster Two Bold";
            ts.size = 78;
            d.append(w.label(g.name, ts, kCentre, Rgb{255, 255, 255}, outlineTone(p.base), 4));
        }
        LibraryBuilder::add(def, onLooks(shapeInstance(lib.addShape("module/transition/" + std::to_string(step), d)), step, step));
        if (r > 0 && r < 700) {
            // Her emblems ride on the ring while it is in sight, turning as it closes.
            const int count = 14;
            for (int i = 0; i < count; ++i) {
                double a = 2 * M_PI * i / count + step * 0.06;
                InstanceDef e = shapeInstance(emblem, kCentre.x + (r + 48) * std::cos(a), kCentre.y + (r + 48) * std::sin(a));
                e.rotation = a * 180 / M_PI;
                double s = std::clamp(r / 260, 0.5, 1.6);
                e.scaleX = e.scaleY = s;
                LibraryBuilder::add(def, onLooks(e, step, step));
            }
        }
    }
    return "module/transition";
}

} // namespace artgen
