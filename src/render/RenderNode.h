#pragma once

#include "runtime/Color.h"
#include "runtime/DisplayObject.h"
#include "runtime/Geometry.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace render {

struct NodeExtras;

// The mask an object is shown through, as it stood when the object was last looked at.
struct MaskState {
    const runtime::DisplayObject* object = nullptr;
    std::uint64_t stamp = 0;  // the mask's subtree stamp
    runtime::Matrix matrix;   // the mask's own units to device pixels
    runtime::Rect bounds;     // device area the mask can cover
    friend bool operator==(const MaskState& a, const MaskState& b)
    {
        return a.object == b.object && a.stamp == b.stamp && a.matrix == b.matrix;
    }
};

// Everything of an object's own state that changes its pixels, besides its content and where
// it stands.
struct NodeState {
    double alpha = 1;
    bool visible = true;
    runtime::BlendMode blend = runtime::BlendMode::Normal;
    std::optional<runtime::ColorTint> tint;
    bool isMask = false;
    bool cacheAsBitmap = false;
    MaskState mask;
    friend bool operator==(const NodeState&, const NodeState&) = default;
};

// The render layer's record of one display object as it was last drawn: where it lands on the
// device, what it covers there, and what it was made of. Comparing the record with the object
// tells what changed since; the records of a frame also drive its painting, which then needs no
// bounds computed twice.
//
// `object` is compared as an address and read only while the chain of records above it proves
// it is still in the tree: an object that replaces a freed one at the same address always
// carries newer stamps, so it is never taken for the old one.
struct RenderNode {
    RenderNode();
    ~RenderNode();
    RenderNode(RenderNode&&) noexcept;
    RenderNode& operator=(RenderNode&&) noexcept;

    const runtime::DisplayObject* object = nullptr;
    runtime::ObjectKind kind = runtime::ObjectKind::Container;
    runtime::Matrix matrix;       // own units to device pixels
    NodeState state;
    std::uint64_t subtreeStamp = 0;
    std::uint64_t contentStamp = 0;
    bool drawn = false;           // shown, not a mask, opacity above 0, a transform with area
    runtime::Rect contentBounds;  // device area the subtree draws on, before the mask
    runtime::Rect bounds;         // what the node can change: the content limited by its mask
    int primitives = 0;           // fills, strokes and pictures it paints (counted up to 2)
    bool foldable = true;         // paints one primitive and blends nothing below itself, so its
                                  // opacity and blend mode can go straight onto that primitive
    bool simpleMask = true;       // its mask, if any, is one outline that can be a clip
    bool blendsWithBackdrop = false; // something below blends with what lies under this node
    bool cached = false;          // drawn from a bitmap of its subtree
    int maskedCount = 0;          // masked objects at or below this one
    std::vector<RenderNode> children;
    std::unique_ptr<NodeExtras> extras; // bitmap cache, text layout

    NodeExtras& ensureExtras();
    bool isContainer() const;
};

} // namespace render
