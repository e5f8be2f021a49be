#include "runtime/Scheduler.h"

#include "runtime/Diagnostics.h"
#include "runtime/DisplayObject.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace runtime {

namespace {

// Steps land on times summed from fractions of a second; a delay or a tween that is due within
// this margin counts as due, so a 1 s delay never slips to the step after the one at 1 s.
constexpr double timeSlack = 1e-9;

enum Property { PropX, PropY, PropScaleX, PropScaleY, PropAlpha, PropertyCount };

double read(const DisplayObject& o, int p)
{
    switch (p) {
    case PropX: return o.x();
    case PropY: return o.y();
    case PropScaleX: return o.scaleX();
    case PropScaleY: return o.scaleY();
    default: return o.alpha();
    }
}

void write(DisplayObject& o, int p, double v)
{
    if (read(o, p) == v)
        return;
    switch (p) {
    case PropX: o.setX(v); break;
    case PropY: o.setY(v); break;
    case PropScaleX: o.setScaleX(v); break;
    case PropScaleY: o.setScaleY(v); break;
    // The overshooting ease carries opacity past 1 (or below 0) for a moment; opacity has no
    // meaning there.
    default: o.setAlpha(std::clamp(v, 0.0, 1.0)); break;
    }
}

// A weak pointer that was never given an owner has no control block; an expired one has.
bool hasOwner(const std::weak_ptr<const void>& life)
{
    std::weak_ptr<const void> none;
    return life.owner_before(none) || none.owner_before(life);
}

bool alive(const std::weak_ptr<const void>& life, bool hasLife) { return !hasLife || !life.expired(); }

} // namespace

// One per tweened object: which properties a tween has already set in the current step, so
// that among overlapping tweens of a property the one started first wins each step; and, for a
// claim by a tween that ended in that step, when it ended, so that a tween ending in the same
// step no earlier still decides where the object rests.
struct TargetRecord {
    std::weak_ptr<DisplayObject> target;
    std::array<std::uint64_t, PropertyCount> claimedInStep{};
    std::array<double, PropertyCount> claimantEnd{};
};

struct Tween {
    TweenId id = 0;
    std::weak_ptr<DisplayObject> target;
    const DisplayObject* key = nullptr; // identity for lookups only, never dereferenced
    std::shared_ptr<TargetRecord> record;
    double startTime = 0;
    double duration = 0;
    Ease ease = Ease::QuadOut;
    std::uint8_t properties = 0; // bit per Property
    std::array<double, PropertyCount> from{};
    std::array<double, PropertyCount> to{};
    bool started = false;
    bool done = false;
    std::function<void()> onComplete;
    std::weak_ptr<const void> life;
    bool hasLife = false;

    double endTime() const { return startTime + duration; }
    bool has(int p) const { return (properties >> p) & 1; }
};

struct DelayedCall {
    DelayId id = 0;
    double due = 0;
    std::function<void()> call;
    std::weak_ptr<const void> life;
    bool hasLife = false;
    bool done = false;
};

struct Completion {
    std::function<void()> call;
    std::weak_ptr<const void> life;
    bool hasLife = false;
    std::weak_ptr<DisplayObject> target; // an earlier completion of the same step may end it
};

struct Scheduler::Impl {
    std::uint64_t nextId = 1;
    std::uint64_t stepStamp = 0;
    // Both lists stay sorted by id because ids only grow and removal keeps the order.
    std::vector<Tween> tweens;
    std::vector<DelayedCall> calls;
    std::unordered_map<const DisplayObject*, std::weak_ptr<TargetRecord>> records;
    bool tweensToCompact = false;
    bool callsToCompact = false;

    Tween* findTween(TweenId id)
    {
        auto it = std::lower_bound(tweens.begin(), tweens.end(), id, [](const Tween& t, TweenId v) { return t.id < v; });
        return it != tweens.end() && it->id == id ? &*it : nullptr;
    }
    DelayedCall* findCall(DelayId id)
    {
        auto it = std::lower_bound(calls.begin(), calls.end(), id, [](const DelayedCall& c, DelayId v) { return c.id < v; });
        return it != calls.end() && it->id == id ? &*it : nullptr;
    }

    std::shared_ptr<TargetRecord> recordFor(const std::shared_ptr<DisplayObject>& target)
    {
        auto& slot = records[target.get()];
        auto record = slot.lock();
        // A record left by an object that is gone may sit at a reused address.
        if (!record || record->target.owner_before(target) || target.owner_before(record->target)) {
            record = std::make_shared<TargetRecord>();
            record->target = target;
            slot = record;
        }
        return record;
    }

    void finish(Tween& t, std::vector<Completion>& completions)
    {
        t.done = true;
        tweensToCompact = true;
        t.record.reset();
        if (t.onComplete)
            completions.push_back({std::move(t.onComplete), std::move(t.life), t.hasLife, t.target});
    }

    void compactTweens()
    {
        if (!tweensToCompact)
            return;
        tweensToCompact = false;
        std::erase_if(tweens, [](const Tween& t) { return t.done; });
        if (records.size() > 2 * tweens.size() + 16)
            std::erase_if(records, [](const auto& entry) { return entry.second.expired(); });
    }

    void compactCalls()
    {
        if (!callsToCompact)
            return;
        callsToCompact = false;
        std::erase_if(calls, [](const DelayedCall& c) { return c.done; });
    }
};

namespace {
void runCompletions(std::vector<Completion>& completions)
{
    for (auto& c : completions) {
        if (alive(c.life, c.hasLife) && !c.target.expired())
            c.call();
    }
}
} // namespace

Scheduler::Scheduler() : m_impl(std::make_unique<Impl>()) {}
Scheduler::~Scheduler() = default;

TweenId Scheduler::tween(const std::shared_ptr<DisplayObject>& target, double seconds, TweenTo to, TweenOptions options)
{
    if (!target) {
        diagnostic("tween: no object to tween");
        return 0;
    }
    Tween t;
    t.id = m_impl->nextId++;
    t.target = target;
    t.key = target.get();
    t.record = m_impl->recordFor(target);
    double delay = std::isfinite(options.delay) ? std::max(0.0, options.delay) : 0.0;
    t.startTime = m_now + delay;
    t.duration = std::isfinite(seconds) ? std::max(0.0, seconds) : 0.0;
    t.ease = options.ease;
    const std::optional<double>* ends[PropertyCount] = {&to.x, &to.y, &to.scaleX, &to.scaleY, &to.alpha};
    for (int p = 0; p < PropertyCount; ++p) {
        if (!ends[p]->has_value())
            continue;
        if (!std::isfinite(**ends[p])) {
            diagnostic("tween of " + target->path() + ": end value is not a number, property left alone");
            continue;
        }
        t.to[p] = **ends[p];
        t.properties |= static_cast<std::uint8_t>(1u << p);
    }
    t.onComplete = std::move(options.onComplete);
    t.hasLife = hasOwner(options.life);
    t.life = std::move(options.life);
    m_impl->tweens.push_back(std::move(t));
    return m_impl->tweens.back().id;
}

void Scheduler::stopTween(TweenId id)
{
    if (Tween* t = m_impl->findTween(id); t && !t->done) {
        t->done = true;
        t->record.reset();
        m_impl->tweensToCompact = true;
    }
}

void Scheduler::stopTweensOf(const DisplayObject& target)
{
    for (auto& t : m_impl->tweens) {
        if (!t.done && t.key == &target) {
            t.done = true;
            t.record.reset();
            m_impl->tweensToCompact = true;
        }
    }
}

void Scheduler::finishTweensOf(const DisplayObject& target)
{
    std::vector<Tween*> ending;
    for (auto& t : m_impl->tweens) {
        if (!t.done && t.key == &target)
            ending.push_back(&t);
    }
    if (ending.empty())
        return;
    // The tween that would have ended last decides where the object rests; between tweens that
    // would have ended together, the one started later, as on a display step.
    std::stable_sort(ending.begin(), ending.end(), [](const Tween* a, const Tween* b) {
        if (a->endTime() != b->endTime())
            return a->endTime() < b->endTime();
        return a->id < b->id;
    });
    // A tween left by an object that is gone may sit at a reused address; it only goes away.
    auto liveTarget = [&target](const Tween* t) {
        auto object = t->target.lock();
        return object.get() == &target ? object : nullptr;
    };
    for (Tween* t : ending) {
        if (auto object = liveTarget(t)) {
            for (int p = 0; p < PropertyCount; ++p) {
                if (t->has(p))
                    write(*object, p, t->to[p]);
            }
        }
    }
    std::sort(ending.begin(), ending.end(), [](const Tween* a, const Tween* b) { return a->id < b->id; });
    std::vector<Completion> completions;
    for (Tween* t : ending) {
        if (!liveTarget(t))
            t->onComplete = nullptr;
        m_impl->finish(*t, completions);
    }
    runCompletions(completions);
}

bool Scheduler::isRunning(TweenId id) const
{
    const Tween* t = m_impl->findTween(id);
    return t && !t->done && !t->target.expired();
}

int Scheduler::tweenCount(const DisplayObject& target) const
{
    int n = 0;
    for (const auto& t : m_impl->tweens)
        n += !t.done && t.key == &target && !t.target.expired();
    return n;
}

DelayId Scheduler::delayedCall(double seconds, std::function<void()> call, std::weak_ptr<const void> life)
{
    DelayedCall c;
    c.id = m_impl->nextId++;
    c.due = m_now + (std::isfinite(seconds) ? std::max(0.0, seconds) : 0.0);
    c.call = std::move(call);
    c.hasLife = hasOwner(life);
    c.life = std::move(life);
    m_impl->calls.push_back(std::move(c));
    return m_impl->calls.back().id;
}

void Scheduler::cancel(DelayId id)
{
    if (DelayedCall* c = m_impl->findCall(id); c && !c->done) {
        c->done = true;
        c->call = nullptr;
        m_impl->callsToCompact = true;
    }
}

bool Scheduler::isPending(DelayId id) const
{
    const DelayedCall* c = m_impl->findCall(id);
    return c && !c->done;
}

void Scheduler::runDelayedCalls(double now)
{
    m_now = now;
    // Calls may schedule, cancel or run into one another, so work from a list of the ids that
    // are due now and look each one up again just before it runs. Calls made during this pass
    // wait for the next step, even with a delay of 0.
    std::vector<std::pair<double, DelayId>> due;
    for (const auto& c : m_impl->calls) {
        if (!c.done && c.due <= now + timeSlack)
            due.emplace_back(c.due, c.id);
    }
    std::sort(due.begin(), due.end());
    for (const auto& [when, id] : due) {
        DelayedCall* c = m_impl->findCall(id);
        if (!c || c->done)
            continue;
        c->done = true;
        m_impl->callsToCompact = true;
        auto call = std::move(c->call);
        bool run = alive(c->life, c->hasLife);
        if (run && call)
            call();
    }
    m_impl->compactCalls();
}

void Scheduler::runTweens(double now)
{
    m_now = now;
    Impl& impl = *m_impl;
    const std::uint64_t stamp = ++impl.stepStamp;
    std::vector<Completion> completions;
    // No game code runs in this loop (completions wait until every value of the step is set),
    // so the list cannot change under it.
    for (auto& t : impl.tweens) {
        if (t.done || now + timeSlack < t.startTime)
            continue;
        std::shared_ptr<DisplayObject> target = t.target.lock();
        if (!target) {
            t.onComplete = nullptr;
            impl.finish(t, completions);
            continue;
        }
        if (!t.started) {
            t.started = true;
            for (int p = 0; p < PropertyCount; ++p) {
                if (t.has(p))
                    t.from[p] = read(*target, p);
            }
        }
        bool ended = t.duration <= 0 || now + timeSlack >= t.endTime();
        double share = ended ? 1.0 : applyEase(t.ease, (now - t.startTime) / t.duration);
        auto& claimed = t.record->claimedInStep;
        auto& claimantEnd = t.record->claimantEnd;
        for (int p = 0; p < PropertyCount; ++p) {
            if (!t.has(p))
                continue;
            // Tweens that end in the same step end in the order of their end times, and of their
            // starts between equal ends: two started one right after the other, with the same
            // length, end in that order, and the later one decides.
            if (claimed[p] == stamp && !(ended && t.endTime() >= claimantEnd[p]))
                continue;
            claimed[p] = stamp;
            claimantEnd[p] = ended ? t.endTime() : std::numeric_limits<double>::infinity();
            write(*target, p, ended ? t.to[p] : t.from[p] + (t.to[p] - t.from[p]) * share);
        }
        if (ended)
            impl.finish(t, completions);
    }
    impl.compactTweens();
    runCompletions(completions);
}

} // namespace runtime
