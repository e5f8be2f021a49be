#pragma once

#include "runtime/Color.h"
#include "runtime/Geometry.h"
#include "runtime/VectorGeometry.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace runtime {

// The in-memory form of an art library (docs/art-format.md): symbols made of instances.

struct TextDef {
    std::string text;
    std::string font = "DejaVu Sans";
    double size = 16;
    Rgba color;
    enum class Align { Left, Center, Right } align = Align::Left;
    double width = 100, height = 20; // the text box
    bool multiline = false;
    bool editable = false;
};

struct BitmapDef;

// One placed child of a symbol: a nested symbol, a shape or a text, on a span of the symbol's looks.
struct InstanceDef {
    enum class Kind { Symbol, Shape, Text };
    Kind kind = Kind::Shape;
    std::string name;
    std::string ref;       // Symbol: symbol name; Shape: shape name in the library
    TextDef text;          // Text
    int firstLook = 1;     // the span of the parent's looks this instance lives on
    int lastLook = 1;
    double x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0, alpha = 1;
    bool visible = true;
    BlendMode blend = BlendMode::Normal;
    std::optional<ColorTint> tint;
    std::string mask;      // name of a sibling instance that masks this one
    bool mouseEnabled = true, mouseChildren = true, handCursor = false, cacheAsBitmap = false;
    int look = 1;          // a clip instance's starting look
};

struct SymbolDef {
    enum class Kind { Container, Clip, Button };
    std::string name;
    Kind kind = Kind::Container;
    int lookCount = 1;                   // a container has one look; a button's looks are up, over, down
    std::map<std::string, int> places;   // named places: label -> look
    std::string className;               // bound code class, or empty
    double stepRate = 0;                 // display steps per second of this subtree; 0: the parent's
    std::vector<InstanceDef> instances;  // back to front
};

struct ArtLibrary {
    std::string source; // file name, for diagnostics
    std::map<std::string, std::shared_ptr<const SymbolDef>> symbols;
    std::map<std::string, std::shared_ptr<const VectorGeometry>> shapes;

    std::shared_ptr<const SymbolDef> symbol(const std::string& name) const;
};

} // namespace runtime
