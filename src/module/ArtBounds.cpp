/*
 * Computes bounds by walking the symbol tree of the art library. `boundsAt` unites the children
 * that live on one look, and `ownBounds` goes back to it for a nested symbol. Each child's box is
 * mapped by its own matrix before it is united, so every level answers in its own units.
 */
#include "module/ArtBounds.h"

namespace frame {

namespace {

// Ends the recursion when a symbol contains itself, directly or through others; whatever is nested
// deeper adds an empty rectangle.
constexpr int maxDepth = 64;

runtime::Rect boundsAt(const runtime::ArtLibrary& art, const runtime::SymbolDef& symbol, int look, int depth);

runtime::Rect ownBounds(const runtime::ArtLibrary& art, const runtime::InstanceDef& instance, int depth)
{
    using Kind = runtime::InstanceDef::Kind;
    switch (instance.kind) {
    case Kind::Shape: {
        auto it = art.shapes.find(instance.ref);
        return it == art.shapes.end() || !it->second ? runtime::Rect{} : it->second->bounds();
    }
    case Kind::Text:
        return runtime::Rect{0, 0, instance.text.width, instance.text.height, false};
    case Kind::Symbol: {
        auto it = art.symbols.find(instance.ref);
        if (it == art.symbols.end() || !it->second || depth >= maxDepth)
            return {};
        return boundsAt(art, *it->second, instance.look, depth + 1);
    }
    }
    return {};
}

runtime::Rect boundsAt(const runtime::ArtLibrary& art, const runtime::SymbolDef& symbol, int look, int depth)
{
    runtime::Rect all;
    for (const runtime::InstanceDef& child : symbol.instances) {
        if (look < child.firstLook || look > child.lastLook)
            continue;
        // A rotated child counts with the box around its rotated box, so the result can be larger
        // than what is drawn.
        all = all.united(instanceMatrix(child).mapRect(ownBounds(art, child, depth)));
    }
    return all;
}

} // namespace

runtime::Matrix instanceMatrix(const runtime::InstanceDef& instance)
{
    // Scaling acts first, then rotation, then the placement, so x and y are not scaled themselves:
    // with scaleX 2, no rotation and x 10, a point at 5 lands on 20.
    return runtime::Matrix::translation(instance.x, instance.y) * runtime::Matrix::rotationDegrees(instance.rotation) *
           runtime::Matrix::scaling(instance.scaleX, instance.scaleY);
}

runtime::Rect symbolBounds(const runtime::ArtLibrary& art, const runtime::SymbolDef& symbol, int look)
{
    return boundsAt(art, symbol, look, 0);
}

runtime::Rect instanceBounds(const runtime::ArtLibrary& art, const runtime::InstanceDef& instance)
{
    return instanceMatrix(instance).mapRect(ownBounds(art, instance, 0));
}

} // namespace frame
