#pragma once

#include "runtime/Container.h"
#include "runtime/Geometry.h"

#include <memory>

namespace runtime {

class Stage;

// Horizontal touch scrolling of a content object inside a viewport, with no scroll bar. The
// position is the content coordinate at the viewport's left edge, in the content's own units
// (the content may be scaled). The content's extent is its bounds measured from 0, widened to at
// least the viewport. A drag scrolls, with momentum after release; past either end the content
// springs back. Physics run in fixed 1 ms steps (velocity x 0.998 per ms, x 0.99 more past an
// edge, rubber band 0.55 while dragging), so results do not depend on the frame rate. While the
// content moves, its children take no taps.
class ScrollController {
public:
    // The viewport is given in the coordinates of the content's parent: pixels when, as in the
    // line-up, that parent is the unscaled container that holds the content.
    ScrollController(Stage& stage, std::shared_ptr<DisplayObject> content, Rect viewportPixels);
    ~ScrollController();

    double position() const;
    void scrollTo(double position, bool animated); // at once: exactly there; animated: a short glide
    bool isMoving() const;
    double maxPosition() const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace runtime
