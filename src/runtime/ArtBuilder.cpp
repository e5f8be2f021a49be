/*
 * Builds display objects from art symbols by mutual recursion: buildSymbol() makes the object,
 * buildChildren() fills it, and buildInstance() resolves each child, going back to buildSymbol()
 * for nested symbols. Clips are handed to bindArt() with their starting look instead of being
 * filled here. Missing references give a diagnostic and a null child, and the remaining children
 * are still built. onCreated() is called by whoever receives the object, once it is in place:
 * buildChildren() for children, instantiate() for the top object.
 */
#include "runtime/ArtBuilder.h"

#include "runtime/ArtLoader.h"
#include "runtime/Button.h"
#include "runtime/ClassRegistry.h"
#include "runtime/Diagnostics.h"
#include "runtime/Shape.h"
#include "runtime/TextField.h"

namespace runtime {

namespace {

const char* kindName(SymbolDef::Kind kind)
{
    switch (kind) {
    case SymbolDef::Kind::Clip:
        return "clip";
    case SymbolDef::Kind::Button:
        return "button";
    case SymbolDef::Kind::Container:
        break;
    }
    return "container";
}

// Checks both the kind tag and the real C++ type, so an object that merely reports the right kind
// is refused. For a container only the tag counts, and it has to be exactly Container.
bool fitsKind(const Container& object, SymbolDef::Kind kind)
{
    switch (kind) {
    case SymbolDef::Kind::Clip:
        return object.kind() == ObjectKind::Clip && dynamic_cast<const Clip*>(&object);
    case SymbolDef::Kind::Button:
        return object.kind() == ObjectKind::Button && dynamic_cast<const Button*>(&object);
    case SymbolDef::Kind::Container:
        return object.kind() == ObjectKind::Container;
    }
    return false;
}

// The bound class's object when the registry has one of the symbol's kind, else a plain one.
ContainerPtr makeObject(const ArtSource& source)
{
    const SymbolDef& symbol = *source.symbol;
    if (!symbol.className.empty()) {
        // A source without a registry is treated like one that does not know the class.
        if (!source.classes || !source.classes->has(symbol.className)) {
            diagnostic("art symbol \"" + symbol.name + "\": no class \"" + symbol.className + "\" is registered; building a plain " +
                       kindName(symbol.kind));
        } else if (ContainerPtr object = source.classes->make(symbol.className); object && fitsKind(*object, symbol.kind)) {
            return object;
        } else {
            // Reached when the class made nothing or made the wrong kind. Building goes on below
            // with a plain object, so the art still appears.
            diagnostic("art symbol \"" + symbol.name + "\": class \"" + symbol.className + "\" does not make a " +
                       kindName(symbol.kind) + "; building a plain one");
        }
    }
    switch (symbol.kind) {
    case SymbolDef::Kind::Clip:
        return Clip::create(symbol.lookCount);
    case SymbolDef::Kind::Button:
        return Button::create();
    case SymbolDef::Kind::Container:
        break;
    }
    return Container::create();
}

// Only values that differ from a fresh object's are set, which keeps building large symbols cheap.
void place(DisplayObject& object, const InstanceDef& d)
{
    // A default in the art makes no call, so it does not reset what a bound class chose for
    // itself: an instance with alpha 1 keeps an alpha set in the constructor.
    if (!d.name.empty())
        object.setName(d.name);
    if (d.x != 0 || d.y != 0)
        object.setPosition(d.x, d.y);
    if (d.scaleX != 1)
        object.setScaleX(d.scaleX);
    if (d.scaleY != 1)
        object.setScaleY(d.scaleY);
    if (d.rotation != 0)
        object.setRotation(d.rotation);
    if (d.alpha != 1)
        object.setAlpha(d.alpha);
    if (!d.visible)
        object.setVisible(false);
    if (d.blend != BlendMode::Normal)
        object.setBlendMode(d.blend);
    if (d.tint)
        object.setTint(d.tint);
    if (!d.mouseEnabled)
        object.setMouseEnabled(false);
    if (!d.mouseChildren)
        object.setMouseChildren(false);
    // Art can ask for the hand cursor but cannot take it from a button, which always shows it.
    if (d.handCursor)
        object.setHandCursor(true);
    if (d.cacheAsBitmap)
        object.setCacheAsBitmap(true);
}

// A container symbol has one look: its children are built once and never change.
void buildChildren(Container& container, const ArtSource& source)
{
    const auto& instances = source.symbol->instances;
    // Runs in three passes over slots that match `instances` by index. An instance that could not
    // be built leaves a null slot, which the later passes skip.
    std::vector<DisplayObjectPtr> built(instances.size());
    for (std::size_t i = 0; i < instances.size(); ++i) {
        built[i] = ArtBuilder::buildInstance(source, instances[i]);
        if (built[i])
            container.addChild(built[i]);
    }
    // Masks wait until all siblings exist, because an instance may name a mask that comes after it
    // in the list.
    for (std::size_t i = 0; i < instances.size(); ++i) {
        if (!built[i] || instances[i].mask.empty())
            continue;
        // An instance cannot mask itself. The search does not stop at the first match, so if two
        // siblings share the name, setMask() is called for both and the later one comes last.
        for (std::size_t j = 0; j < instances.size(); ++j)
            if (j != i && built[j] && instances[j].name == instances[i].mask)
                built[i]->setMask(built[j]);
    }
    // Last of all, so that onCreated() finds every sibling added and the masks set.
    for (const DisplayObjectPtr& child : built)
        if (child)
            child->onCreated();
}

} // namespace

// Needs a non-null `source.symbol`. Only a clip makes use of `startLook`.
DisplayObjectPtr ArtBuilder::buildSymbol(const ArtSource& source, int startLook)
{
    ContainerPtr object = makeObject(source);
    // A step rate of 0 means the art sets none, and the object keeps its own.
    if (source.symbol->stepRate != 0)
        object->setStepRate(source.symbol->stepRate);
    // Tests the object rather than the symbol's kind. The two agree because makeObject() lets a
    // bound class through only if it fits the kind.
    if (auto* clip = dynamic_cast<Clip*>(object.get()))
        clip->bindArt(source, startLook);
    else
        buildChildren(*object, source);
    return object;
}

// Looks up what the instance refers to, builds it and then places it. It neither adds the object
// to a parent nor calls onCreated().
DisplayObjectPtr ArtBuilder::buildInstance(const ArtSource& parent, const InstanceDef& d)
{
    DisplayObjectPtr object;
    switch (d.kind) {
    case InstanceDef::Kind::Symbol: {
        std::shared_ptr<const SymbolDef> symbol = parent.library ? parent.library->symbol(d.ref) : nullptr;
        if (!symbol) {
            diagnostic("art symbol \"" + parent.symbol->name + "\": no symbol \"" + d.ref + "\" for \"" + d.name + "\"");
            return nullptr;
        }
        // The child gets the parent's library and registry, so names nested at any depth are
        // resolved in the same place.
        object = buildSymbol({parent.library, std::move(symbol), parent.classes}, d.look);
        break;
    }
    case InstanceDef::Kind::Shape: {
        std::shared_ptr<const VectorGeometry> geometry;
        if (parent.library) {
            // Instances of one shape share its geometry through the pointer. A null entry is
            // reported just like a missing one.
            auto it = parent.library->shapes.find(d.ref);
            if (it != parent.library->shapes.end())
                geometry = it->second;
        }
        if (!geometry) {
            diagnostic("art symbol \"" + parent.symbol->name + "\": no shape \"" + d.ref + "\" for \"" + d.name + "\"");
            return nullptr;
        }
        object = Shape::create(std::move(geometry));
        break;
    }
    case InstanceDef::Kind::Text:
        // The text definition travels inside the instance, so there is no library lookup that
        // could fail.
        object = TextField::create(d.text);
        break;
    }
    place(*object, d);
    return object;
}

// Entry point for building a symbol by name, starting at look 1. Gives null, with a diagnostic,
// when the library is null or lacks the symbol.
std::shared_ptr<DisplayObject> instantiate(const std::shared_ptr<const ArtLibrary>& library, const std::string& symbol,
                                           const std::shared_ptr<const ClassRegistry>& classes)
{
    std::shared_ptr<const SymbolDef> def = library ? library->symbol(symbol) : nullptr;
    if (!def) {
        diagnostic("art: no symbol \"" + symbol + "\"" + (library ? " in " + library->source : std::string()));
        return nullptr;
    }
    DisplayObjectPtr object = ArtBuilder::buildSymbol({library, std::move(def), classes}, 1);
    // No buildChildren() call covers the top object, so its onCreated() is run here, after its
    // content has been set up.
    object->onCreated();
    return object;
}

} // namespace runtime
