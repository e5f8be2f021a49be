#include "runtime/Container.h"

#include "runtime/Diagnostics.h"
#include "runtime/Stage.h"
#include "runtime/TextField.h"

#include <algorithm>

namespace runtime {

Container::~Container()
{
    for (const DisplayObjectPtr& c : m_children)
        c->m_parent = nullptr;
}

DisplayObjectPtr Container::childAt(int index) const
{
    if (index < 0 || index >= numChildren())
        return nullptr;
    return m_children[static_cast<std::size_t>(index)];
}

int Container::indexOf(const DisplayObject* child) const
{
    for (std::size_t i = 0; i < m_children.size(); ++i)
        if (m_children[i].get() == child)
            return static_cast<int>(i);
    return -1;
}

DisplayObjectPtr Container::child(const std::string& name) const
{
    // Unnamed art (most shapes) is never found by name.
    if (name.empty())
        return nullptr;
    for (const DisplayObjectPtr& c : m_children)
        if (c->name() == name)
            return c;
    return nullptr;
}

DisplayObjectPtr Container::requireChild(const std::string& name) const
{
    DisplayObjectPtr c = child(name);
    if (!c)
        diagnostic("missing child \"" + name + "\" in " + path());
    return c;
}

DisplayObjectPtr Container::find(const std::string& slashPath) const
{
    const Container* here = this;
    DisplayObjectPtr found;
    std::size_t start = 0;
    while (true) {
        std::size_t slash = slashPath.find('/', start);
        std::string part = slashPath.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        if (!here)
            return nullptr;
        found = here->child(part);
        if (!found)
            return nullptr;
        if (slash == std::string::npos)
            return found;
        here = asContainer(found.get());
        start = slash + 1;
    }
}

void Container::addChild(const DisplayObjectPtr& child) { addChildAt(child, numChildren()); }

void Container::addChildAt(const DisplayObjectPtr& child, int index)
{
    insertChildAt(child, index);
}

void Container::insertChildAt(const DisplayObjectPtr& childRef, int index)
{
    // A copy: the reference may point into the former parent's list, which changes below.
    DisplayObjectPtr child = childRef;
    if (!child) {
        diagnostic("cannot add a missing object to " + path());
        return;
    }
    for (const DisplayObject* o = this; o; o = o->parent()) {
        if (o == child.get()) {
            diagnostic("cannot add " + child->path() + " inside itself");
            return;
        }
    }
    for (Stage* s = Stage::current(); s; s = s->m_previous) {
        if (s->root() == child) {
            diagnostic("a stage's root cannot be put inside " + path());
            return;
        }
    }
    if (child->parent() == this) {
        setChildIndex(child.get(), index);
        return;
    }
    Stage* oldStage = child->stage();
    if (Container* former = child->parent()) {
        auto& list = former->m_children;
        list.erase(list.begin() + former->indexOf(child.get()));
        child->m_parent = nullptr;
        former->markSubtreeChanged();
    }
    index = std::clamp(index, 0, numChildren());
    m_children.insert(m_children.begin() + index, child);
    child->m_parent = this;
    markSubtreeChanged();
    Stage* newStage = stage();
    if (oldStage != newStage)
        child->notifyStageChanged(oldStage, newStage);
}

bool Container::removeChild(const DisplayObject* child)
{
    int i = indexOf(child);
    if (i < 0)
        return false;
    removeChildAt(i);
    return true;
}

DisplayObjectPtr Container::removeChildAt(int index)
{
    if (index < 0 || index >= numChildren())
        return nullptr;
    DisplayObjectPtr child = m_children[static_cast<std::size_t>(index)];
    m_children.erase(m_children.begin() + index);
    child->m_parent = nullptr;
    markSubtreeChanged();
    if (Stage* s = stage())
        child->notifyStageChanged(s, nullptr);
    return child;
}

void Container::removeAllChildren()
{
    std::vector<DisplayObjectPtr> gone;
    gone.swap(m_children);
    for (const DisplayObjectPtr& c : gone)
        c->m_parent = nullptr;
    markSubtreeChanged();
    if (Stage* s = stage())
        for (const DisplayObjectPtr& c : gone)
            if (!c->parent())
                c->notifyStageChanged(s, nullptr);
}

void Container::setChildIndex(const DisplayObject* child, int index)
{
    int from = indexOf(child);
    if (from < 0)
        return;
    index = std::clamp(index, 0, numChildren() - 1);
    if (index == from)
        return;
    DisplayObjectPtr keep = m_children[static_cast<std::size_t>(from)];
    m_children.erase(m_children.begin() + from);
    m_children.insert(m_children.begin() + index, keep);
    markSubtreeChanged();
}

Rect Container::localBounds() const
{
    if (m_boundsStamp == subtreeStamp())
        return m_boundsCache;
    Rect r;
    for (const DisplayObjectPtr& c : m_children)
        r = r.united(c->boundsIn(this));
    m_boundsCache = r;
    m_boundsStamp = subtreeStamp();
    return r;
}

namespace {

// Whether the point, in the child's own coordinates, lies where the child's mask covers it.
bool maskCovers(const DisplayObject& child, Point childLocal)
{
    auto mask = child.mask();
    if (!mask)
        return true;
    // A mask set by code on an object inside it would test itself without end.
    static int depth = 0;
    if (depth > 16)
        return false;
    auto inMask = mask->globalToLocal(child.localToGlobal(childLocal));
    ++depth;
    bool covered = inMask && mask->hitTestLocal(*inMask);
    --depth;
    return covered;
}

// Hidden objects, masks and objects at scale 0 take no part in any hit; the point comes back in
// the child's own coordinates.
std::optional<Point> hittable(const DisplayObject& child, Point parentLocal)
{
    if (!child.visible() || child.isMask())
        return std::nullopt;
    auto inv = child.localMatrix().inverted();
    if (!inv)
        return std::nullopt;
    Point p = inv->apply(parentLocal);
    if (!maskCovers(child, p))
        return std::nullopt;
    return p;
}

} // namespace

bool Container::hitTestLocal(Point local) const
{
    for (auto it = m_children.rbegin(); it != m_children.rend(); ++it) {
        auto p = hittable(**it, local);
        if (p && (*it)->hitTestLocal(*p))
            return true;
    }
    return false;
}

DisplayObjectPtr Container::hitTarget(Point local)
{
    for (auto it = m_children.rbegin(); it != m_children.rend(); ++it) {
        const DisplayObjectPtr& child = *it;
        if (!child->mouseEnabled())
            continue;
        auto p = hittable(*child, local);
        if (!p)
            continue;
        Container* container = asContainer(child.get());
        if (container && !container->localBounds().contains(*p))
            continue;
        // A button is one target whatever its looks are made of, and so is a container that
        // keeps its children from the pointer.
        if (container && container->mouseChildren() && !container->isButton()) {
            if (DisplayObjectPtr t = container->hitTarget(*p))
                return t;
            continue;
        }
        if (!child->hitTestLocal(*p))
            continue;
        // Drawings are not targets: their container takes the hit, so a press on one drawing of
        // a clip and a release on another still make a tap on the clip. An editable text field
        // is a target of its own, as it takes the focus.
        bool drawing = child->kind() == ObjectKind::Shape || child->kind() == ObjectKind::Picture ||
                       (child->kind() == ObjectKind::Text && !static_cast<const TextField&>(*child).editable());
        if (drawing)
            return shared_from_this();
        return child;
    }
    return nullptr;
}

} // namespace runtime
