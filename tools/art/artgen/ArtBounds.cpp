/*
 * Measures and searches art definitions without instantiating them. symbolBounds walks a symbol's
 * instances on one look, recurses into nested symbols and joins the placed rectangles;
 * findInstance picks one instance by name and look.
 */
#include "artgen/ArtBounds.h"

namespace artgen {

namespace {

// Scale, then rotation, then translation: unrotated, a point at x = 10 with scaleX 2 and x 100
// lands at 120.
runtime::Matrix placement(const runtime::InstanceDef& i)
{
    return runtime::Matrix::translation(i.x, i.y) * runtime::Matrix::rotationDegrees(i.rotation) *
           runtime::Matrix::scaling(i.scaleX, i.scaleY);
}

} // namespace

runtime::Rect symbolBounds(const runtime::ArtLibrary& library, const std::string& symbol, int look)
{
    runtime::Rect out;
    auto it = library.symbols.find(symbol);
    if (it == library.symbols.end())
        return out;
    for (const runtime::InstanceDef& i : it->second->instances) {
        // Both ends of the look range are inclusive.
        if (!i.visible || look < i.firstLook || look > i.lastLook)
            continue;
        runtime::Rect r;
        if (i.kind == runtime::InstanceDef::Kind::Shape) {
            auto s = library.shapes.find(i.ref);
            if (s != library.shapes.end())
                r = s->second->bounds();
        } else if (i.kind == runtime::InstanceDef::Kind::Symbol) {
            // A nested symbol is measured at its own starting look, not at the look asked of its
            // parent.
            r = symbolBounds(library, i.ref, i.look);
        } else {
            // Text counts with its declared box, whatever the string in it.
            r = runtime::Rect{0, 0, i.text.width, i.text.height, false};
        }
        out = out.united(placement(i).mapRect(r));
    }
    return out;
}

const runtime::InstanceDef* findInstance(const runtime::SymbolDef& def, const std::string& name, int look)
{
    for (const runtime::InstanceDef& i : def.instances)
        if (i.name == name && look >= i.firstLook && look <= i.lastLook)
            return &i;
    return nullptr;
}

} // namespace artgen
