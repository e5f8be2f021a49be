#include "runtime/ScrollController.h"

#include "runtime/Diagnostics.h"
#include "runtime/Ease.h"
#include "runtime/Event.h"
#include "runtime/Stage.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace runtime {

namespace {

// All speeds are in content units per millisecond, all physics steps one millisecond long.
constexpr double friction = 0.998;        // per ms, everywhere
constexpr double edgeFriction = 0.99;     // per ms, on top, while moving outward past an end
constexpr double rubberBand = 0.55;       // share of a drag that moves the content past an end
constexpr double springStiffness = 0.0004; // per ms²: the pull back toward the end
const double springDamping = 2.0 * std::sqrt(springStiffness); // critical: no bounce on return
constexpr double dragThresholdPixels = 5;  // less movement than this is still a tap
constexpr double restSpeedPixels = 0.01;   // per ms; slower than this, momentum ends
constexpr double maxSpeedPixels = 6;       // per ms; caps a flick measured from a few jittery moves
constexpr double settleDistance = 0.01;    // content units from an end at which a spring-back snaps
constexpr double velocityWindow = 0.1;     // seconds of drag history that give the release speed
constexpr double glideSeconds = 0.3;
constexpr std::int64_t maxCatchUpMs = 2000; // after a long pause the physics resume, not replay

} // namespace

struct ScrollController::Impl {
    enum class Motion {
        Idle,     // at rest, inside the ends
        Pressed,  // a finger is down but has not moved far enough to drag
        Dragging, // the content follows the finger
        Free,     // momentum and spring-back after a release or an immediate scroll past an end
        Glide,    // an animated scroll
    };
    struct Sample {
        double time;
        double position;
    };

    Stage& stage;
    std::weak_ptr<DisplayObject> content;
    Rect viewport; // in the coordinates of the content's parent
    std::shared_ptr<int> life = std::make_shared<int>(0);

    Motion motion = Motion::Idle;
    double position = 0;
    double writtenX = NAN, writtenScale = NAN;
    double velocity = 0;
    std::int64_t physicsMs = 0;
    double maxPos = 0; // refreshed once per display step: measuring the content is not free

    double pressStageX = 0;
    double dragOriginX = 0;   // pointer, in the parent's coordinates, where the drag began
    double dragOriginRaw = 0; // unbanded position where the drag began
    std::vector<Sample> samples;

    double glideFrom = 0, glideTo = 0, glideStart = 0;

    bool tapsBlocked = false;
    bool savedMouseChildren = true;

    Impl(Stage& s, std::shared_ptr<DisplayObject> c, Rect v) : stage(s), content(c), viewport(v) {}

    double scale() const
    {
        auto c = content.lock();
        return c ? c->scaleX() : 1.0;
    }

    double measureMax() const
    {
        auto c = content.lock();
        if (!c || c->scaleX() == 0)
            return 0;
        Rect bounds = c->localBounds();
        double right = bounds.empty ? 0.0 : std::max(0.0, bounds.right());
        double view = viewport.width / std::abs(c->scaleX());
        return std::max(0.0, right - view);
    }

    // Someone else may move or rescale the content (a layout on a resize); the position follows.
    void syncFromContent()
    {
        auto c = content.lock();
        if (!c || c->scaleX() == 0)
            return;
        if (c->x() != writtenX || c->scaleX() != writtenScale) {
            position = (viewport.x - c->x()) / c->scaleX();
            writtenX = c->x();
            writtenScale = c->scaleX();
        }
    }

    void apply()
    {
        auto c = content.lock();
        if (!c || c->scaleX() == 0)
            return;
        double x = viewport.x - position * c->scaleX();
        if (c->x() != x)
            c->setX(x);
        writtenX = c->x();
        writtenScale = c->scaleX();
    }

    std::int64_t nowMs() const { return static_cast<std::int64_t>(std::floor(stage.time() * 1000.0 + 1e-6)); }

    void blockTaps()
    {
        if (tapsBlocked)
            return;
        if (auto c = content.lock()) {
            savedMouseChildren = c->mouseChildren();
            c->setMouseChildren(false);
            tapsBlocked = true;
        }
    }

    void unblockTaps()
    {
        if (!tapsBlocked)
            return;
        tapsBlocked = false;
        if (auto c = content.lock())
            c->setMouseChildren(savedMouseChildren);
    }

    void rest()
    {
        motion = Motion::Idle;
        velocity = 0;
        unblockTaps();
    }

    void startFree(double v)
    {
        motion = Motion::Free;
        velocity = v;
        physicsMs = nowMs();
        blockTaps();
    }

    // How far past the nearer end the position lies (negative past the start), 0 inside.
    double overshoot(double p) const
    {
        if (p < 0)
            return p;
        if (p > maxPos)
            return p - maxPos;
        return 0;
    }
    double banded(double raw) const { return raw - overshoot(raw) * (1.0 - rubberBand); }
    double unbanded(double shown) const { return shown - overshoot(shown) * (1.0 - 1.0 / rubberBand); }

    double parentX(Point stagePoint) const
    {
        auto c = content.lock();
        if (c && c->parent()) {
            if (auto local = c->parent()->globalToLocal(stagePoint))
                return local->x;
        }
        return stagePoint.x;
    }

    void onPress(Event& e)
    {
        syncFromContent();
        maxPos = measureMax();
        motion = Motion::Pressed;
        velocity = 0;
        pressStageX = e.stagePoint.x;
    }

    void onMove(Event& e)
    {
        if (motion != Motion::Pressed && motion != Motion::Dragging)
            return;
        auto c = content.lock();
        if (!c || c->scaleX() == 0)
            return;
        double px = parentX(e.stagePoint);
        if (motion == Motion::Pressed) {
            if (std::abs(e.stagePoint.x - pressStageX) < dragThresholdPixels)
                return;
            // Start from where the finger is now, so the content does not jump by the threshold.
            motion = Motion::Dragging;
            stage.cancelTap();
            blockTaps();
            dragOriginX = px;
            dragOriginRaw = unbanded(position);
            samples.clear();
            samples.push_back({stage.time(), position});
            return;
        }
        position = banded(dragOriginRaw - (px - dragOriginX) / c->scaleX());
        apply();
        double now = stage.time();
        if (!samples.empty() && samples.back().time == now)
            samples.back().position = position;
        else
            samples.push_back({now, position});
        while (samples.size() > 2 && samples[1].time < now - velocityWindow)
            samples.erase(samples.begin());
    }

    void onRelease()
    {
        if (motion == Motion::Pressed) {
            // A finger that caught the content past an end lets it spring back.
            if (overshoot(position) != 0)
                startFree(0);
            else
                rest();
            return;
        }
        if (motion != Motion::Dragging)
            return;
        double now = stage.time();
        double v = 0;
        for (const Sample& s : samples) {
            if (s.time >= now - velocityWindow - 1e-9 && s.time < now) {
                v = (position - s.position) / ((now - s.time) * 1000.0);
                break;
            }
        }
        double cap = maxSpeedPixels / std::abs(scale());
        v = std::clamp(v, -cap, cap);
        samples.clear();
        if (overshoot(position) == 0 && std::abs(v * scale()) < restSpeedPixels)
            rest();
        else
            startFree(v);
    }

    // One millisecond of momentum and spring-back; false once the content has come to rest.
    bool freeStep()
    {
        double d = overshoot(position);
        if (d == 0) {
            position += velocity;
            velocity *= friction;
            if (overshoot(position) == 0 && std::abs(velocity * scale()) < restSpeedPixels)
                return false;
            return true;
        }
        if (velocity * d > 0) {
            // Still travelling outward: friction and the pull of the end slow it down.
            velocity = velocity * friction * edgeFriction - springStiffness * d;
            position += velocity;
            return true;
        }
        // On the way back: a critically damped spring, so the content eases onto the end.
        velocity += -springStiffness * d - springDamping * velocity;
        position += velocity;
        double after = overshoot(position);
        if (after == 0 || after * d < 0) {
            // Back inside. A flick inward from past the end carries on as momentum.
            if (std::abs(velocity * scale()) >= restSpeedPixels && after == 0)
                return true;
            position = d < 0 ? 0 : maxPos;
            return false;
        }
        if (std::abs(after) < settleDistance && std::abs(velocity) < settleDistance) {
            position = d < 0 ? 0 : maxPos;
            return false;
        }
        return true;
    }

    void onStep()
    {
        if (motion == Motion::Idle)
            return;
        syncFromContent();
        maxPos = measureMax();
        if (motion == Motion::Pressed || motion == Motion::Dragging) {
            // A release that happened where no object takes it still ends the drag.
            if (!stage.pointerIsDown())
                onRelease();
            if (motion != Motion::Free)
                return;
        }
        std::int64_t target = nowMs();
        if (target - physicsMs > maxCatchUpMs)
            physicsMs = target - maxCatchUpMs;
        if (motion == Motion::Glide) {
            double t = (static_cast<double>(target) / 1000.0 - glideStart) / glideSeconds;
            if (t < 1.0) {
                position = glideFrom + (glideTo - glideFrom) * applyEase(Ease::QuadOut, t);
                apply();
                return;
            }
            position = glideTo;
            physicsMs = static_cast<std::int64_t>(std::floor((glideStart + glideSeconds) * 1000.0 + 1e-6));
            if (overshoot(position) == 0) {
                apply();
                rest();
                return;
            }
            motion = Motion::Free;
            velocity = 0;
        }
        bool moving = true;
        while (physicsMs < target && moving) {
            ++physicsMs;
            moving = freeStep();
        }
        apply();
        if (!moving)
            rest();
    }

    void scrollTo(double target, bool animated)
    {
        if (!std::isfinite(target)) {
            diagnostic("scroll: position is not a number, ignored");
            return;
        }
        syncFromContent();
        maxPos = measureMax();
        samples.clear();
        if (animated) {
            motion = Motion::Glide;
            glideFrom = position;
            glideTo = target;
            glideStart = stage.time();
            blockTaps();
            return;
        }
        position = target;
        apply();
        if (overshoot(position) != 0)
            startFree(0);
        else
            rest();
    }
};

ScrollController::ScrollController(Stage& stage, std::shared_ptr<DisplayObject> content, Rect viewportPixels)
    : m_impl(std::make_unique<Impl>(stage, content, viewportPixels))
{
    if (!content) {
        diagnostic("scroll: no content to scroll");
        return;
    }
    Impl* impl = m_impl.get();
    std::weak_ptr<const void> life = impl->life;
    impl->syncFromContent();
    impl->maxPos = impl->measureMax();
    content->addListener(events::PointerDown, {impl, "scrollPress"}, [impl](Event& e) { impl->onPress(e); }, life);
    content->addListener(events::Step, {impl, "scrollStep"}, [impl](Event&) { impl->onStep(); }, life);
    stage.root()->addListener(events::PointerMove, {impl, "scrollMove"}, [impl](Event& e) { impl->onMove(e); }, life);
    stage.root()->addListener(events::PointerUp, {impl, "scrollRelease"}, [impl](Event&) { impl->onRelease(); }, life);
}

ScrollController::~ScrollController()
{
    // The listeners go with `life`; only the content's pointer flag needs handing back.
    m_impl->unblockTaps();
}

double ScrollController::position() const
{
    m_impl->syncFromContent();
    return m_impl->position;
}

void ScrollController::scrollTo(double position, bool animated) { m_impl->scrollTo(position, animated); }

bool ScrollController::isMoving() const
{
    auto m = m_impl->motion;
    return m == Impl::Motion::Dragging || m == Impl::Motion::Free || m == Impl::Motion::Glide;
}

double ScrollController::maxPosition() const { return m_impl->measureMax(); }

} // namespace runtime
