#pragma once

#include "render/DamageRegion.h"
#include "render/RenderNode.h"

namespace render {

// The records of one display tree as drawn on one device. Each sync compares them with the
// tree and brings them up to date, visiting only subtrees whose stamps or placement changed, and
// reports every device area that may look different: where a changed object stood and where it
// stands now.
class RenderTree {
public:
    enum class Mode {
        Screen, // the root as the screen shows it: its own transform, opacity, blending and tint
        Object, // the root in its own units, without its own transform, tint, blending or mask
    };

    // `base` maps the root's space (Screen) or the root's own units (Object) to device pixels.
    // With `useCaches`, subtrees marked for bitmap caching are painted from bitmaps. `damage`
    // may be null when nobody needs it (a picture drawn once).
    void sync(const runtime::DisplayObject& root, Mode mode, const runtime::Matrix& base, bool useCaches,
              DamageRegion* damage);

    RenderNode& root() { return m_root; }
    const runtime::Matrix& base() const { return m_base; }
    // The space mask transforms are measured from, with `base` on top.
    const runtime::DisplayObject* maskSpace() const { return m_maskSpace; }
    void clear();

private:
    RenderNode m_root;
    runtime::Matrix m_base;
    const runtime::DisplayObject* m_maskSpace = nullptr;
    Mode m_mode = Mode::Screen;
    bool m_useCaches = false;
    bool m_built = false;
};

// The largest bitmap a cached subtree may take, per side; a larger one is drawn directly.
inline constexpr int maxCacheSide = 4096;

} // namespace render
