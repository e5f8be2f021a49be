#pragma once

#include "runtime/ArtTypes.h"
#include "runtime/Clip.h"

#include <memory>

namespace runtime {

// Turns art into display objects: a symbol into a Clip, Button, Container or its bound class with
// the children of its starting look, and one instance of a symbol into the child the art places.
class ArtBuilder {
public:
    // Never null. `startLook` is clamped to the symbol's looks. onCreated() is left to the caller,
    // which runs it once the object stands where it belongs.
    static DisplayObjectPtr buildSymbol(const ArtSource& source, int startLook);

    // The child for `def`, placed as the art places it; null, with a diagnostic line, when what
    // it refers to is missing from the library.
    static DisplayObjectPtr buildInstance(const ArtSource& parent, const InstanceDef& def);
};

} // namespace runtime
