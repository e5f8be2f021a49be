#pragma once

#include "artgen/Drawing.h"
#include "runtime/ArtTypes.h"

#include <map>
#include <memory>
#include <string>

namespace artgen {

using runtime::InstanceDef;
using runtime::SymbolDef;

// An instance on every look of its parent (the span is completed when it is added).
InstanceDef shapeInstance(const std::string& shape, double x = 0, double y = 0, const std::string& name = "");
InstanceDef symbolInstance(const std::string& symbol, const std::string& name = "", double x = 0, double y = 0);
InstanceDef textInstance(const runtime::TextDef& text, const std::string& name, double x, double y);
InstanceDef onLooks(InstanceDef instance, int firstLook, int lastLook);

// Collects the shapes and symbols of one art library while the generator draws it.
class LibraryBuilder {
public:
    explicit LibraryBuilder(std::string source) : m_source(std::move(source)) {}

    // Adds a shape under a name not used yet and returns that name (the given one, or the given
    // one with a number appended when it is taken).
    std::string addShape(const std::string& name, const Drawing& drawing);
    bool hasShape(const std::string& name) const { return m_shapes.count(name) != 0; }

    SymbolDef& addSymbol(const std::string& name, SymbolDef::Kind kind, int lookCount = 1,
                         const std::string& className = "");
    bool hasSymbol(const std::string& name) const { return m_symbols.count(name) != 0; }
    SymbolDef& symbol(const std::string& name) { return *m_symbols.at(name); }

    // Adds a child at the front; a span left open (lastLook 0) reaches the parent's last look.
    static InstanceDef& add(SymbolDef& parent, InstanceDef instance);

    runtime::ArtLibrary build() const;

private:
    std::string m_source;
    std::map<std::string, std::shared_ptr<const runtime::VectorGeometry>> m_shapes;
    std::map<std::string, std::shared_ptr<SymbolDef>> m_symbols;
};

} // namespace artgen
