#include "runtime/DisplayObject.h"

#include "runtime/Container.h"
#include "runtime/Diagnostics.h"
#include "runtime/Stage.h"

#include <cmath>
#include <numbers>

namespace runtime {

namespace {

// One counter for every stamp, so that a stamp never repeats, even across objects.
std::uint64_t nextStamp()
{
    static std::uint64_t counter = 0;
    return ++counter;
}

bool isEmptyWeak(const std::weak_ptr<const void>& w)
{
    std::weak_ptr<const void> none;
    return !w.owner_before(none) && !none.owner_before(w);
}

// Bounds of an object's drawing mapped by m. Under a rotation a container maps each child's
// bounds by the child's full transform, which stays tight when children are rotated inside a
// rotated parent; otherwise its own (cached) bounds map exactly.
Rect boundsThrough(const DisplayObject& o, const Matrix& m)
{
    const Container* c = asContainer(&o);
    if (c && (m.b != 0 || m.c != 0)) {
        Rect r;
        for (const DisplayObjectPtr& child : c->children())
            r = r.united(boundsThrough(*child, m * child->localMatrix()));
        return r;
    }
    return m.mapRect(o.localBounds());
}

} // namespace

DisplayObject::DisplayObject() : m_contentStamp(nextStamp()), m_subtreeStamp(m_contentStamp) {}

DisplayObject::~DisplayObject()
{
    if (auto mask = m_mask.lock())
        --mask->m_maskedCount;
}

Stage* DisplayObject::stage() const
{
    const DisplayObject* top = this;
    while (top->m_parent)
        top = top->m_parent;
    for (Stage* s = Stage::current(); s; s = s->m_previous)
        if (s->root().get() == top)
            return s;
    return nullptr;
}

std::string DisplayObject::path() const
{
    std::string out;
    for (const DisplayObject* o = this; o; o = o->m_parent) {
        std::string part = o->m_name;
        if (part.empty())
            part = o->m_parent ? "[" + std::to_string(o->m_parent->indexOf(o)) + "]" : "(unnamed)";
        out = out.empty() ? part : part + "/" + out;
    }
    return out;
}

void DisplayObject::markSubtreeChanged()
{
    std::uint64_t stamp = nextStamp();
    const DisplayObject* top = this;
    for (DisplayObject* o = this; o; o = o->m_parent) {
        o->m_subtreeStamp = stamp;
        top = o;
    }
    for (Stage* s = Stage::current(); s; s = s->m_previous)
        if (s->root().get() == top)
            s->requestRedraw();
}

void DisplayObject::markPlacementChanged()
{
    if (m_parent) {
        m_parent->markSubtreeChanged();
        return;
    }
    // The stage's root itself moved: nothing above it to stamp, but the frame is stale.
    if (Stage* s = stage())
        s->requestRedraw();
}

void DisplayObject::markChanged()
{
    m_contentStamp = nextStamp();
    markSubtreeChanged();
}

#define GG_SET_PLACEMENT(member, value) \
    do {                                \
        if (member == (value))          \
            return;                     \
        member = (value);               \
        markPlacementChanged();         \
    } while (false)

void DisplayObject::setX(double v) { GG_SET_PLACEMENT(m_x, v); }
void DisplayObject::setY(double v) { GG_SET_PLACEMENT(m_y, v); }
void DisplayObject::setScaleX(double v) { GG_SET_PLACEMENT(m_scaleX, v); }
void DisplayObject::setScaleY(double v) { GG_SET_PLACEMENT(m_scaleY, v); }
void DisplayObject::setRotation(double degrees) { GG_SET_PLACEMENT(m_rotation, degrees); }
void DisplayObject::setAlpha(double v) { GG_SET_PLACEMENT(m_alpha, std::clamp(v, 0.0, 1.0)); }
void DisplayObject::setVisible(bool v) { GG_SET_PLACEMENT(m_visible, v); }
void DisplayObject::setBlendMode(BlendMode mode) { GG_SET_PLACEMENT(m_blend, mode); }

#undef GG_SET_PLACEMENT

void DisplayObject::setPosition(double x, double y)
{
    if (m_x == x && m_y == y)
        return;
    m_x = x;
    m_y = y;
    markPlacementChanged();
}

void DisplayObject::setScale(double v)
{
    if (m_scaleX == v && m_scaleY == v)
        return;
    m_scaleX = m_scaleY = v;
    markPlacementChanged();
}

void DisplayObject::setTint(std::optional<ColorTint> tint)
{
    if (m_tint == tint)
        return;
    m_tint = tint;
    markChanged();
}

void DisplayObject::setMask(const std::shared_ptr<DisplayObject>& mask)
{
    auto old = m_mask.lock();
    if (old == mask)
        return;
    if (mask.get() == this) {
        diagnostic("an object cannot mask itself: " + path());
        return;
    }
    if (old) {
        --old->m_maskedCount;
        old->markPlacementChanged();
    }
    m_mask = mask;
    if (mask) {
        ++mask->m_maskedCount;
        mask->markPlacementChanged();
    }
    markChanged();
}

namespace {
std::uint64_t s_pointerFlagsGeneration = 0;
} // namespace

std::uint64_t DisplayObject::pointerFlagsGeneration() { return s_pointerFlagsGeneration; }

void DisplayObject::setMouseEnabled(bool v)
{
    if (m_mouseEnabled != v) {
        m_mouseEnabled = v;
        ++s_pointerFlagsGeneration;
    }
}

void DisplayObject::setMouseChildren(bool v)
{
    if (m_mouseChildren != v) {
        m_mouseChildren = v;
        ++s_pointerFlagsGeneration;
    }
}

void DisplayObject::setHandCursor(bool v)
{
    if (m_handCursor != v) {
        m_handCursor = v;
        ++s_pointerFlagsGeneration;
    }
}

void DisplayObject::setCacheAsBitmap(bool v)
{
    if (m_cacheAsBitmap == v)
        return;
    m_cacheAsBitmap = v;
    markPlacementChanged();
}

Matrix DisplayObject::localMatrix() const
{
    Matrix m = Matrix::translation(m_x, m_y);
    if (m_rotation != 0)
        m = m * Matrix::rotationDegrees(m_rotation);
    if (m_scaleX != 1 || m_scaleY != 1)
        m = m * Matrix::scaling(m_scaleX, m_scaleY);
    return m;
}

Matrix DisplayObject::matrixTo(const DisplayObject* space) const
{
    Matrix m;
    for (const DisplayObject* o = this; o; o = o->m_parent) {
        if (o == space)
            return m;
        m = o->localMatrix() * m;
    }
    if (!space)
        return m;
    // Not an ancestor: through the common outer space and back down.
    auto back = space->matrixTo(nullptr).inverted();
    if (!back) {
        diagnostic("bounds asked in the space of an object with no area: " + space->path());
        return m;
    }
    return *back * m;
}

Point DisplayObject::localToGlobal(Point p) const { return matrixTo(nullptr).apply(p); }

std::optional<Point> DisplayObject::globalToLocal(Point p) const
{
    auto inv = matrixTo(nullptr).inverted();
    if (!inv)
        return std::nullopt;
    return inv->apply(p);
}

Rect DisplayObject::boundsIn(const DisplayObject* space) const
{
    if (space && space == m_parent) // a container adding up its children: the common case
        return boundsThrough(*this, localMatrix());
    return boundsThrough(*this, matrixTo(space));
}

double DisplayObject::width() const { return boundsThrough(*this, localMatrix()).width; }
double DisplayObject::height() const { return boundsThrough(*this, localMatrix()).height; }

// The parent sees an axis-aligned box of the own bounds: its width is |sx|*W*|cos| + |sy|*H*|sin|
// and its height |sx|*W*|sin| + |sy|*H*|cos|. Each is solved for the scale of the own axis that
// lies closer to it, so a quarter-turned object gets its width from its own height.
void DisplayObject::setSize(double target, bool horizontal)
{
    Rect own = localBounds();
    double r = m_rotation * std::numbers::pi / 180.0;
    double cs = std::abs(std::cos(r)), sn = std::abs(std::sin(r));
    bool useX = horizontal == (cs >= sn);
    // The own side whose scale is set, as the parent sees it per unit of scale; and the rest.
    double perUnit = useX ? own.width * (horizontal ? cs : sn) : own.height * (horizontal ? sn : cs);
    double rest = useX ? std::abs(m_scaleY) * own.height * (horizontal ? sn : cs)
                       : std::abs(m_scaleX) * own.width * (horizontal ? cs : sn);
    if (own.empty || perUnit < 1e-12) {
        diagnostic(std::string("cannot set the ") + (horizontal ? "width" : "height") + " of an object with none: " + path());
        return;
    }
    double s = std::max(0.0, (target - rest) / perUnit);
    if (useX)
        setScaleX(m_scaleX < 0 ? -s : s);
    else
        setScaleY(m_scaleY < 0 ? -s : s);
}

void DisplayObject::setWidth(double w) { setSize(w, true); }
void DisplayObject::setHeight(double h) { setSize(h, false); }

// ---- listeners ----

bool DisplayObject::addListener(const std::string& type, HandlerKey key, Handler handler, std::weak_ptr<const void> life)
{
    bool hasLife = !isEmptyWeak(life);
    if (hasLife && life.expired())
        return false;
    // Drop listeners whose owners are gone while we are here, so a long-lived object does not
    // collect them.
    std::erase_if(m_listeners, [](const std::shared_ptr<Listener>& l) { return l->hasLife && l->life.expired(); });
    for (const auto& l : m_listeners)
        if (l->type == type && l->key == key)
            return false;
    auto l = std::make_shared<Listener>();
    l->type = type;
    l->key = std::move(key);
    l->handler = std::move(handler);
    l->life = std::move(life);
    l->hasLife = hasLife;
    m_listeners.push_back(std::move(l));
    return true;
}

bool DisplayObject::addListener(const std::string& type, const DisplayObject& owner, const std::string& handlerName, Handler handler)
{
    return addListener(type, HandlerKey{&owner, handlerName}, std::move(handler), owner.weak_from_this());
}

bool DisplayObject::removeListener(const std::string& type, const HandlerKey& key)
{
    for (auto it = m_listeners.begin(); it != m_listeners.end(); ++it) {
        if ((*it)->type == type && (*it)->key == key) {
            (*it)->removed = true;
            m_listeners.erase(it);
            return true;
        }
    }
    return false;
}

bool DisplayObject::removeListener(const std::string& type, const DisplayObject& owner, const std::string& handlerName)
{
    return removeListener(type, HandlerKey{&owner, handlerName});
}

bool DisplayObject::hasListener(const std::string& type, const HandlerKey& key) const
{
    for (const auto& l : m_listeners)
        if (l->type == type && l->key == key)
            return !(l->hasLife && l->life.expired());
    return false;
}

bool DisplayObject::hasListeners(const std::string& type) const
{
    for (const auto& l : m_listeners)
        if (l->type == type && !(l->hasLife && l->life.expired()))
            return true;
    return false;
}

void DisplayObject::removeAllListeners()
{
    for (const auto& l : m_listeners)
        l->removed = true;
    m_listeners.clear();
}

void DisplayObject::callListeners(Event& event)
{
    // Each listener runs from a strong reference of its own, taken before the first one runs:
    // handlers may add or remove listeners, and one removed meanwhile does not run.
    auto run = [&](const std::shared_ptr<Listener>& l) {
        if (l->removed)
            return;
        if (l->hasLife && l->life.expired()) {
            removeListener(l->type, l->key);
            return;
        }
        l->handler(event);
    };
    std::size_t matches = 0;
    const std::shared_ptr<Listener>* first = nullptr;
    for (const auto& l : m_listeners) {
        if (l->type == event.type) {
            if (!first)
                first = &l;
            ++matches;
        }
    }
    if (matches == 1) { // the usual case, without a list
        std::shared_ptr<Listener> only = *first;
        run(only);
        return;
    }
    std::vector<std::shared_ptr<Listener>> snapshot;
    snapshot.reserve(matches);
    for (const auto& l : m_listeners)
        if (l->type == event.type)
            snapshot.push_back(l);
    for (const auto& l : snapshot)
        run(l);
}

void DisplayObject::dispatchEvent(Event& event)
{
    event.target = this;
    event.propagationStopped = false;
    // Strong references to everything on the way, taken before any handler runs, so a handler
    // may remove this object or any of its ancestors from the tree.
    auto self = weak_from_this().lock();
    if (!event.bubbles || !m_parent) {
        event.currentTarget = this;
        callListeners(event);
        return;
    }
    std::vector<std::shared_ptr<DisplayObject>> keep;
    std::vector<DisplayObject*> route;
    for (DisplayObject* o = this; o; o = o->m_parent) {
        if (auto strong = o->weak_from_this().lock())
            keep.push_back(std::move(strong));
        route.push_back(o);
    }
    for (DisplayObject* o : route) {
        event.currentTarget = o;
        o->callListeners(event);
        if (event.propagationStopped)
            break;
    }
}

void DisplayObject::notifyStageChanged(Stage* oldStage, Stage* newStage)
{
    auto keep = weak_from_this().lock();
    // Each object hears that it left only after it heard that it arrived, even when a handler
    // moves things while the news goes down the tree.
    if (oldStage && m_shown) {
        m_shown = false;
        onRemovedFromStage();
        dispatchEvent(events::RemovedFromStage);
    }
    if (newStage && !m_shown && stage() == newStage) {
        m_shown = true;
        onAddedToStage();
        dispatchEvent(events::AddedToStage);
    }
    // A handler that took this object off the stage, or put it back, has sent it elsewhere: its
    // children hear of where it went from that move instead.
    if (stage() != newStage)
        return;
    if (const Container* c = asContainer(this)) {
        std::vector<DisplayObjectPtr> children = c->children();
        for (const DisplayObjectPtr& child : children)
            if (child->m_parent == this)
                child->notifyStageChanged(oldStage, newStage);
    }
}

} // namespace runtime
