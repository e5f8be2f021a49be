#pragma once

#include "runtime/ArtTypes.h"
#include "runtime/Geometry.h"

namespace frame {

// Bounds of what a symbol shows on one of its looks, in its own units, computed from the art
// library alone (no display tree): nested symbols at their placed looks, shapes by their
// geometry, texts by their boxes. Hidden children count too, as they may be shown later.
runtime::Rect symbolBounds(const runtime::ArtLibrary& art, const runtime::SymbolDef& symbol, int look);

// The bounds an instance occupies in its parent's units.
runtime::Rect instanceBounds(const runtime::ArtLibrary& art, const runtime::InstanceDef& instance);

runtime::Matrix instanceMatrix(const runtime::InstanceDef& instance);

} // namespace frame
