#pragma once

#include "render/NodeExtras.h"
#include "render/PixelRect.h"
#include "render/RenderStats.h"
#include "render/RenderTree.h"
#include "runtime/Bitmap.h"
#include "runtime/Color.h"
#include "runtime/DisplayObject.h"

#include <memory>
#include <vector>

namespace render {

struct FrameUpdate {
    enum class Outcome {
        NothingToDo, // nothing changed since the last frame: nothing was drawn
        Drawn,       // `areas` were drawn again
        Failed,      // no frame: its pixels could not be had, or cairo failed
    };
    Outcome outcome = Outcome::NothingToDo;
    std::vector<PixelRect> areas; // what changed on the frame, for the window to show
};

// Keeps the frame a window shows up to date with a display tree. Each call compares the tree
// with what was last drawn (stamps, placement and masks; see RenderTree), and draws again only the
// areas that may look different, each with one pass over the objects that touch it. When nothing
// changed it draws nothing at all. Subtrees marked for bitmap caching are drawn from bitmaps that
// are redrawn only when their subtree changes.
class Renderer {
public:
    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // What shows where no object covers the screen; opaque white unless told otherwise.
    void setBackground(runtime::Rgba color);

    // Brings the frame up to date with `root` (usually the stage's root) on a screen of
    // width × height pixels. A new size draws everything anew.
    [[nodiscard]] FrameUpdate render(const runtime::DisplayObject& root, int width, int height);

    // The frame as last drawn, in the runtime's Bitmap layout: premultiplied ARGB32.
    const runtime::Bitmap& frame() const { return m_frame; }
    const RenderStats& stats() const { return m_stats; }
    // The next frame draws everything, whatever changed.
    void invalidate() { m_drawAll = true; }

private:
    [[nodiscard]] bool resize(int width, int height);

    runtime::Bitmap m_frame;
    RasterBudget m_rasterBudget; // before the tree, whose rasters give it back when they go
    struct Surface;
    std::unique_ptr<Surface> m_surface;
    RenderTree m_tree;
    RenderStats m_stats;
    runtime::Rgba m_background{255, 255, 255, 1.0};
    bool m_drawAll = true;
};

} // namespace render
