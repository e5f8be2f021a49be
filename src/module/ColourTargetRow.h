#pragma once

#include "runtime/DisplayObject.h"

#include <optional>

namespace frame {

// The dressing chapter's test of a colourable part: the part drawn alone, from its own origin,
// into an opaque white picture as wide and high as it measures in its garment; along row 25 (or
// half its height, when it is lower than 25) some pixel must have the same red, green and blue as
// the one before it. Empty when no picture can be made for the part (under one unit in either
// direction) or drawing fails.
std::optional<bool> passesColourTargetRow(const runtime::DisplayObject& part);

} // namespace frame
