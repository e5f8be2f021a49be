#pragma once

#include "runtime/Color.h"
#include "runtime/Event.h"
#include "runtime/Geometry.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace runtime {

class Container;
class Stage;

enum class ObjectKind { Container, Clip, Button, Shape, Text, Picture };

// The base of everything on screen. A parent owns its children through shared pointers; a child
// knows its parent through a plain pointer. Everything else (listeners, tweens, delayed calls,
// scrollers) holds weak references, so a removed object can never be called back.
class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
public:
    virtual ~DisplayObject();
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;

    virtual ObjectKind kind() const = 0;
    bool isClip() const { return kind() == ObjectKind::Clip; }
    bool isButton() const { return kind() == ObjectKind::Button; }

    const std::string& name() const { return m_name; }
    void setName(std::string name) { m_name = std::move(name); }
    Container* parent() const { return m_parent; }
    Stage* stage() const; // the stage this object is shown on, or null
    std::string path() const; // names from the root down, for diagnostics: "root/game/makeup"

    // Placement in the parent's coordinates. Rotation is in degrees, clockwise (y points down).
    double x() const { return m_x; }
    double y() const { return m_y; }
    double scaleX() const { return m_scaleX; }
    double scaleY() const { return m_scaleY; }
    double rotation() const { return m_rotation; }
    double alpha() const { return m_alpha; }
    bool visible() const { return m_visible; }
    void setX(double v);
    void setY(double v);
    void setPosition(double x, double y);
    void setScaleX(double v);
    void setScaleY(double v);
    void setScale(double v);
    void setRotation(double degrees);
    void setAlpha(double v);
    void setVisible(bool v);

    BlendMode blendMode() const { return m_blend; }
    void setBlendMode(BlendMode mode);
    const std::optional<ColorTint>& tint() const { return m_tint; }
    void setTint(std::optional<ColorTint> tint);

    // A mask is another object of the tree; it is not drawn itself and takes no taps, and this
    // object shows, and takes taps, only where the mask covers it.
    std::shared_ptr<DisplayObject> mask() const { return m_mask.lock(); }
    void setMask(const std::shared_ptr<DisplayObject>& mask);
    bool isMask() const { return m_maskedCount > 0; }

    // Pointer flags. An object that takes no pointer input lets taps pass, children included.
    bool mouseEnabled() const { return m_mouseEnabled; }
    void setMouseEnabled(bool v);
    bool mouseChildren() const { return m_mouseChildren; }
    void setMouseChildren(bool v);
    bool handCursor() const { return m_handCursor; }
    void setHandCursor(bool v);

    // Bitmap caching: the render layer keeps this subtree as a bitmap until it changes.
    bool cacheAsBitmap() const { return m_cacheAsBitmap; }
    void setCacheAsBitmap(bool v);

    // Geometry.
    Matrix localMatrix() const; // own coordinates to the parent's
    // Own coordinates to another object's (null: the space the topmost ancestor is placed in, the
    // stage for a shown object). Any object works; an ancestor needs no inverse.
    Matrix matrixTo(const DisplayObject* space) const;
    Point localToGlobal(Point p) const;
    std::optional<Point> globalToLocal(Point p) const; // none when some scale on the way is 0
    virtual Rect localBounds() const = 0; // own coordinates, strokes included, visible or not
    Rect boundsIn(const DisplayObject* space) const; // null: the root's coordinates
    double width() const;  // as the parent sees it: own scale and rotation included
    double height() const;
    void setWidth(double w); // sets the scale so that width() becomes w
    void setHeight(double h);

    // Hit testing in own coordinates, by geometry. Containers test their children.
    virtual bool hitTestLocal(Point local) const = 0;

    // Listeners. Registering a key that is already registered for the type adds nothing. When
    // `life` is given, the listener is dropped once that object is gone.
    bool addListener(const std::string& type, HandlerKey key, Handler handler, std::weak_ptr<const void> life = {});
    // Shorthand for a listener that lives as long as `owner`.
    bool addListener(const std::string& type, const DisplayObject& owner, const std::string& handlerName, Handler handler);
    bool removeListener(const std::string& type, const HandlerKey& key);
    bool removeListener(const std::string& type, const DisplayObject& owner, const std::string& handlerName);
    bool hasListener(const std::string& type, const HandlerKey& key) const;
    bool hasListeners(const std::string& type) const;
    void removeAllListeners();
    // Sends the event to this object and, when it bubbles, to each ancestor outward. Keeps every
    // object on the way alive for the call, so a handler may remove its own screen.
    void dispatchEvent(Event& event);
    void dispatchEvent(const std::string& type) { Event e(type); dispatchEvent(e); }

    // Change tracking for the render layer: a counter bumped on any change that affects this
    // object's own drawing, and one bumped on any change anywhere in its subtree. A change of an
    // object's placement (position, scale, rotation, opacity, visibility, blend mode) counts for
    // its ancestors only, so a cached subtree that merely moves keeps its bitmap.
    std::uint64_t contentStamp() const { return m_contentStamp; }
    std::uint64_t subtreeStamp() const { return m_subtreeStamp; }
    void markChanged(); // own drawing changed; marks the ancestors and asks the stage to redraw

    // Set-up hooks for classes bound to art symbols.
    virtual void onCreated() {}          // the object and its art children are built
    virtual void onAddedToStage() {}
    virtual void onRemovedFromStage() {}

    // Display step domain: a subtree may take its display steps at its own rate (a loaded module).
    // 0 means the parent's rate.
    double stepRate() const { return m_stepRate; }
    void setStepRate(double stepsPerSecond) { m_stepRate = stepsPerSecond; }

protected:
    DisplayObject();

private:
    friend class Container;
    friend class Stage;
    void notifyStageChanged(Stage* oldStage, Stage* newStage);
    void callListeners(Event& event);
    void markPlacementChanged();      // bumps the ancestors' subtree stamps and asks for a redraw
    void markSubtreeChanged();        // bumps this object's and its ancestors' subtree stamps
    void setSize(double target, bool horizontal);
    // Bumped whenever any object's pointer flags change; they change no drawing, so the stamps
    // do not show it, but what lies under the pointer may change.
    static std::uint64_t pointerFlagsGeneration();

    struct Listener {
        std::string type;
        HandlerKey key;
        Handler handler;
        std::weak_ptr<const void> life;
        bool hasLife = false;
        bool removed = false;
    };

    std::string m_name;
    Container* m_parent = nullptr;
    double m_x = 0, m_y = 0, m_scaleX = 1, m_scaleY = 1, m_rotation = 0, m_alpha = 1;
    bool m_visible = true;
    BlendMode m_blend = BlendMode::Normal;
    std::optional<ColorTint> m_tint;
    std::weak_ptr<DisplayObject> m_mask;
    int m_maskedCount = 0;
    bool m_mouseEnabled = true, m_mouseChildren = true, m_handCursor = false, m_cacheAsBitmap = false;
    bool m_shown = false; // told it is on a stage, and not yet told it left
    double m_stepRate = 0;
    std::vector<std::shared_ptr<Listener>> m_listeners;
    std::uint64_t m_contentStamp = 0, m_subtreeStamp = 0;
};

using DisplayObjectPtr = std::shared_ptr<DisplayObject>;

} // namespace runtime
