#pragma once

#include "runtime/Ease.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace runtime {

class DisplayObject;

// End values of a tween; unset properties are not touched.
struct TweenTo {
    std::optional<double> x, y, scaleX, scaleY, alpha;
};

struct TweenOptions {
    double delay = 0;                 // seconds before it starts; start values are taken then
    Ease ease = Ease::QuadOut;
    std::function<void()> onComplete; // runs once at the end, unless stopped
    std::weak_ptr<const void> life;   // when set, the completion runs only while this lives
};

using TweenId = std::uint64_t;
using DelayId = std::uint64_t;

// Tweens and one-shot delayed calls on the stage's clock. Everything is held weakly: a tween of
// an object that is gone, or a delayed call whose owner is gone, does nothing.
class Scheduler {
public:
    Scheduler();
    ~Scheduler();

    // A tween's end values are fixed now; its start values are taken at its first display step
    // after the delay. Tweens of one object never cancel each other: while two tweens of one
    // property run, the one started first sets the value each step and the one that ends last
    // decides where the object rests.
    TweenId tween(const std::shared_ptr<DisplayObject>& target, double seconds, TweenTo to, TweenOptions options = {});
    void stopTween(TweenId id);                   // leaves the properties where they stand, no completion
    void stopTweensOf(const DisplayObject& target); // every tween of the object
    void finishTweensOf(const DisplayObject& target); // at once to their end values, completions run
    bool isRunning(TweenId id) const;
    int tweenCount(const DisplayObject& target) const;

    DelayId delayedCall(double seconds, std::function<void()> call, std::weak_ptr<const void> life = {});
    void cancel(DelayId id);
    bool isPending(DelayId id) const;

    // Called by the stage: due delayed calls first, then the tweens.
    void runDelayedCalls(double now);
    void runTweens(double now);
    void setNow(double now) { m_now = now; }
    double now() const { return m_now; }

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
    double m_now = 0;
};

} // namespace runtime
