#pragma once

#include "runtime/ArtTypes.h"

#include <string>

namespace artgen {

// The bounds of a symbol's drawing at one of its looks, in its own units: every visible
// instance on that look at its placed state, nested symbols at their starting looks.
runtime::Rect symbolBounds(const runtime::ArtLibrary& library, const std::string& symbol, int look = 1);

// An instance of a symbol's definition by name on a look, or null.
const runtime::InstanceDef* findInstance(const runtime::SymbolDef& def, const std::string& name, int look = 1);

} // namespace artgen
