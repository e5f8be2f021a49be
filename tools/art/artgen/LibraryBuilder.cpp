/*
 * Gathers shapes and symbols by name in two maps, which build() hands over together as one art
 * library. The free functions just fill in an instance's values; the instance becomes part of a
 * symbol when add() puts it in the parent's child list and completes an open span from the
 * parent's look count.
 */
#include "artgen/LibraryBuilder.h"

namespace artgen {

InstanceDef shapeInstance(const std::string& shape, double x, double y, const std::string& name)
{
    InstanceDef i;
    i.kind = InstanceDef::Kind::Shape;
    i.ref = shape;
    i.name = name;
    i.x = x;
    i.y = y;
    i.lastLook = 0;
    return i;
}

InstanceDef symbolInstance(const std::string& symbol, const std::string& name, double x, double y)
{
    InstanceDef i = shapeInstance(symbol, x, y, name);
    i.kind = InstanceDef::Kind::Symbol;
    return i;
}

InstanceDef textInstance(const runtime::TextDef& text, const std::string& name, double x, double y)
{
    InstanceDef i = shapeInstance("", x, y, name);
    i.kind = InstanceDef::Kind::Text;
    i.text = text;
    return i;
}

InstanceDef onLooks(InstanceDef instance, int firstLook, int lastLook)
{
    instance.firstLook = firstLook;
    instance.lastLook = lastLook;
    return instance;
}

std::string LibraryBuilder::addShape(const std::string& name, const Drawing& drawing)
{
    std::string unique = name;
    // Numbering starts at 2: with "door" and "door_2" taken, the next shape asked for as "door" is
    // stored as "door_3".
    for (int n = 2; m_shapes.count(unique) != 0; ++n)
        unique = name + "_" + std::to_string(n);
    m_shapes[unique] = std::make_shared<const runtime::VectorGeometry>(drawing.items());
    return unique;
}

SymbolDef& LibraryBuilder::addSymbol(const std::string& name, SymbolDef::Kind kind, int lookCount,
                                     const std::string& className)
{
    auto def = std::make_shared<SymbolDef>();
    def->name = name;
    def->kind = kind;
    def->lookCount = lookCount;
    def->className = className;
    // An entry of the same name is replaced, so a caller that may come twice with one name has to
    // ask hasSymbol first.
    m_symbols[name] = def;
    return *def;
}

InstanceDef& LibraryBuilder::add(SymbolDef& parent, InstanceDef instance)
{
    if (instance.lastLook <= 0)
        instance.lastLook = parent.lookCount;
    // The returned reference points into this list, so callers finish with it before they add the
    // parent's next child.
    parent.instances.push_back(std::move(instance));
    return parent.instances.back();
}

runtime::ArtLibrary LibraryBuilder::build() const
{
    runtime::ArtLibrary library;
    library.source = m_source;
    library.shapes = m_shapes;
    for (const auto& [name, def] : m_symbols)
        library.symbols[name] = def;
    return library;
}

} // namespace artgen
