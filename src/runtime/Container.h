#pragma once

#include "runtime/DisplayObject.h"

#include <memory>
#include <string>
#include <vector>

namespace runtime {

// Ordered named children; index 0 is at the back.
class Container : public DisplayObject {
public:
    static std::shared_ptr<Container> create() { return std::shared_ptr<Container>(new Container()); }
    ~Container() override; // children that live on elsewhere forget their parent
    ObjectKind kind() const override { return ObjectKind::Container; }

    int numChildren() const { return static_cast<int>(m_children.size()); }
    const std::vector<DisplayObjectPtr>& children() const { return m_children; }
    DisplayObjectPtr childAt(int index) const; // null when out of range
    int indexOf(const DisplayObject* child) const; // -1 when not a child

    // Two look-ups by name. `child` returns null when nothing matches; `requireChild` also writes
    // a diagnostic line naming this container's path and the missing name.
    DisplayObjectPtr child(const std::string& name) const;
    DisplayObjectPtr requireChild(const std::string& name) const;
    template <class T> std::shared_ptr<T> childAs(const std::string& name) const
    {
        return std::dynamic_pointer_cast<T>(child(name));
    }
    // Looks a path of names up ("makeup/homeButton"); null when any step is missing.
    DisplayObjectPtr find(const std::string& slashPath) const;

    void addChild(const DisplayObjectPtr& child);             // on top; moves it from a former parent
    void addChildAt(const DisplayObjectPtr& child, int index); // index clamped to 0..numChildren
    bool removeChild(const DisplayObject* child);
    DisplayObjectPtr removeChildAt(int index);
    void removeAllChildren();
    void setChildIndex(const DisplayObject* child, int index);

    Rect localBounds() const override; // union of the children's bounds (hidden ones included)
    bool hitTestLocal(Point local) const override;

    // The deepest object under `local` that takes taps, searched from the topmost child down;
    // null when none. Skips what is hidden, at scale 0, a mask, or ignores the pointer. A button,
    // and a container that keeps its children from the pointer, is hit as a whole; a drawing
    // (shape, picture, text that is not editable) makes its container the target.
    DisplayObjectPtr hitTarget(Point local);

protected:
    Container() = default;
    // Children built from art for a look remember which instance of the symbol they came from.
    void insertChildAt(const DisplayObjectPtr& child, int index);

private:
    std::vector<DisplayObjectPtr> m_children;
    // localBounds() is asked for on every hit test; it holds until something in the subtree changes.
    mutable Rect m_boundsCache;
    mutable std::uint64_t m_boundsStamp = 0;
};

using ContainerPtr = std::shared_ptr<Container>;

// Every object of the container kinds is a Container (bound classes derive from Container or
// Clip), so the kind tells without a dynamic cast.
inline bool isContainerKind(ObjectKind k) { return k == ObjectKind::Container || k == ObjectKind::Clip || k == ObjectKind::Button; }
inline Container* asContainer(DisplayObject* o) { return o && isContainerKind(o->kind()) ? static_cast<Container*>(o) : nullptr; }
inline const Container* asContainer(const DisplayObject* o)
{
    return o && isContainerKind(o->kind()) ? static_cast<const Container*>(o) : nullptr;
}

} // namespace runtime
