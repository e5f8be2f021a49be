#pragma once

#include "runtime/Geometry.h"

#include <functional>
#include <memory>
#include <string>

namespace runtime {

class DisplayObject;

// Event names the runtime itself raises.
namespace events {
inline constexpr const char* Tap = "tap";                 // press and release on the same object; bubbles
inline constexpr const char* PointerDown = "pointerDown"; // bubbles
inline constexpr const char* PointerUp = "pointerUp";     // bubbles
inline constexpr const char* PointerMove = "pointerMove"; // sent to every listener on stage, wherever the pointer is
inline constexpr const char* Step = "step";               // every display step of the object's step domain, while on stage
inline constexpr const char* AddedToStage = "addedToStage";
inline constexpr const char* RemovedFromStage = "removedFromStage";
inline constexpr const char* Resize = "resize";           // the screen size changed; sent to every listener on stage
} // namespace events

struct Event {
    std::string type;
    std::string data;                     // the one data value some events carry
    bool bubbles = false;
    DisplayObject* target = nullptr;      // where the event was first sent
    DisplayObject* currentTarget = nullptr; // whose listeners run now
    Point stagePoint;                     // pointer events: the pointer in stage units
    bool propagationStopped = false;

    Event() = default;
    Event(std::string t, bool bubbles_ = false, std::string d = {}) : type(std::move(t)), data(std::move(d)), bubbles(bubbles_) {}
    void stopPropagation() { propagationStopped = true; }
};

// A listener is identified by who registered it and a handler name, never by comparing callables:
// registering the same key again adds nothing and removing a key removes exactly that listener.
struct HandlerKey {
    const void* owner = nullptr;
    std::string name;
    friend bool operator==(const HandlerKey&, const HandlerKey&) = default;
};

using Handler = std::function<void(Event&)>;

} // namespace runtime
