#include "runtime/Stage.h"

#include "runtime/Button.h"
#include "runtime/Diagnostics.h"
#include "runtime/TextField.h"

#include <cmath>
#include <map>

namespace runtime {

namespace {

Stage* s_current = nullptr;

Button* nearestButton(DisplayObject* o)
{
    for (; o; o = o->parent())
        if (o->isButton())
            return static_cast<Button*>(o);
    return nullptr;
}

bool isSelfOrAncestor(const DisplayObject* ancestor, const DisplayObject* o)
{
    for (; o; o = o->parent())
        if (o == ancestor)
            return true;
    return false;
}

} // namespace

struct Stage::Impl {
    std::weak_ptr<DisplayObject> pressTarget;
    std::weak_ptr<DisplayObject> pressedButton;
    std::weak_ptr<DisplayObject> hoverButton;
    // A state of the tree and the pointer: the tree's stamp, the pointer flags' generation and
    // the pointer's place.
    struct Moment {
        std::uint64_t stamp = 0, flags = 0;
        Point point;
        bool known = false;

        static Moment of(const Stage& stage)
        {
            return {stage.root()->subtreeStamp(), DisplayObject::pointerFlagsGeneration(), stage.pointer(), true};
        }
        bool isNow(const Stage& stage) const
        {
            return known && stamp == stage.root()->subtreeStamp() && flags == DisplayObject::pointerFlagsGeneration() &&
                   point == stage.pointer();
        }
    };
    // The object under the pointer, as last found, and the moment it was found for: a still
    // pointer over a still tree needs no new hit test. Any question about the pointer (the
    // desktop asks for the cursor every frame) may bring it up to date.
    std::weak_ptr<DisplayObject> under;
    Moment underFound;
    // The moment the buttons' pointer states were last set for. Kept apart from the above: an
    // answer found for a question does not tell the buttons, so only this says whether a step
    // must set them again.
    Moment statesSet;
    bool pointerSeen = false; // no pointer event yet: nothing hovers, so steps need not look

    // The clock of a subtree that takes its display steps at its own rate. It counts from the
    // stage step before the one it was first seen on (it joined the tree in between), so over
    // any stretch of time it gets its rate's number of steps; it starts again if it leaves the
    // stage and comes back.
    struct DomainClock {
        std::weak_ptr<DisplayObject> object;
        double rate = 0;
        double start = 0;
        std::uint64_t done = 0;
        bool seen = false;
    };
    std::map<const DisplayObject*, DomainClock> domains;

    struct StepEntry {
        DisplayObjectPtr object;
        int steps = 1;
    };

    // Steps this display step owes the domain rooted at o.
    int dueSteps(DisplayObject& o, double now, double previousStep)
    {
        DomainClock& clock = domains[&o];
        if (clock.object.lock().get() != &o || clock.rate != o.stepRate())
            clock = DomainClock{o.weak_from_this(), o.stepRate(), previousStep, 0, false};
        clock.seen = true;
        auto total = static_cast<std::uint64_t>(std::floor((now - clock.start) * clock.rate + 1e-9));
        int due = total > clock.done ? static_cast<int>(total - clock.done) : 0;
        clock.done = std::max(total, clock.done);
        return due;
    }

    void collectSteps(DisplayObject& o, int steps, double now, double previousStep, std::vector<StepEntry>& out)
    {
        if (o.stepRate() > 0)
            steps = dueSteps(o, now, previousStep);
        if (steps > 0 && o.hasListeners(events::Step))
            if (auto strong = o.weak_from_this().lock())
                out.push_back({std::move(strong), steps});
        if (auto* c = asContainer(&o))
            for (const DisplayObjectPtr& child : c->children())
                collectSteps(*child, steps, now, previousStep, out);
    }
};

namespace {

void collectListeners(DisplayObject& o, const std::string& type, std::vector<DisplayObjectPtr>& out)
{
    if (o.hasListeners(type))
        if (auto strong = o.weak_from_this().lock())
            out.push_back(std::move(strong));
    if (auto* c = asContainer(&o))
        for (const DisplayObjectPtr& child : c->children())
            collectListeners(*child, type, out);
}

} // namespace

Stage::Stage(double stepsPerSecond) : m_impl(std::make_unique<Impl>()), m_root(Container::create()), m_stepRate(stepsPerSecond)
{
    if (!(m_stepRate > 0) || !std::isfinite(m_stepRate)) {
        diagnostic("a stage needs a positive step rate; using 60 steps per second");
        m_stepRate = 60;
    }
    m_nextStepTime = 1.0 / m_stepRate;
    m_root->setName("root");
    m_previous = s_current;
    s_current = this;
}

Stage::~Stage()
{
    if (s_current == this) {
        s_current = m_previous;
    } else {
        for (Stage* s = s_current; s; s = s->m_previous) {
            if (s->m_previous == this) {
                s->m_previous = m_previous;
                break;
            }
        }
    }
}

Stage* Stage::current() { return s_current; }

Scheduler* schedulerFor(const DisplayObject& object)
{
    if (Stage* s = object.stage())
        return &s->scheduler();
    if (Stage* s = Stage::current())
        return &s->scheduler();
    return nullptr;
}

void Stage::advance(double seconds)
{
    if (!(seconds > 0) || !std::isfinite(seconds))
        return;
    double end = m_time + seconds;
    // The small allowance keeps a second made of sixty sixtieths from losing its last step.
    while (m_nextStepTime <= end + 1e-9) {
        m_time = std::max(m_time, m_nextStepTime);
        step();
    }
    m_time = std::max(m_time, end);
}

void Stage::runStep()
{
    m_time = std::max(m_time, m_nextStepTime);
    step();
}

void Stage::step()
{
    ++m_steps;
    m_nextStepTime = static_cast<double>(m_steps + 1) / m_stepRate;
    double now = m_time;
    m_scheduler.setNow(now);
    m_scheduler.runDelayedCalls(now);
    m_scheduler.runTweens(now);

    for (auto& [key, clock] : m_impl->domains)
        clock.seen = false;
    std::vector<Impl::StepEntry> due;
    m_impl->collectSteps(*m_root, 1, now, now - 1.0 / m_stepRate, due);
    std::erase_if(m_impl->domains, [](const auto& entry) { return !entry.second.seen; });

    int rounds = 0;
    for (const auto& entry : due)
        rounds = std::max(rounds, entry.steps);
    for (int round = 0; round < rounds; ++round) {
        for (const auto& entry : due) {
            if (entry.steps <= round || entry.object->stage() != this)
                continue;
            Event e(events::Step);
            entry.object->dispatchEvent(e);
        }
    }
    // The tree may have moved under a pointer that stood still.
    if (m_impl->pointerSeen && !m_impl->statesSet.isNow(*this))
        updatePointerState();
}

void Stage::broadcast(Event& event)
{
    std::vector<DisplayObjectPtr> listeners;
    collectListeners(*m_root, event.type, listeners);
    for (const DisplayObjectPtr& o : listeners) {
        if (o->stage() != this)
            continue;
        Event copy = event;
        o->dispatchEvent(copy);
    }
}

void Stage::setScreenSize(int width, int height)
{
    width = std::max(0, width);
    height = std::max(0, height);
    if (width == m_width && height == m_height)
        return;
    m_width = width;
    m_height = height;
    requestRedraw();
    Event e(events::Resize);
    broadcast(e);
}

DisplayObjectPtr Stage::hit(Point p) const
{
    if (!m_root->visible() || !m_root->mouseEnabled() || !m_root->mouseChildren())
        return nullptr;
    auto inv = m_root->localMatrix().inverted();
    if (!inv)
        return nullptr;
    return m_root->hitTarget(inv->apply(p));
}

DisplayObjectPtr Stage::objectUnderPointer() const
{
    Impl& impl = *m_impl;
    if (impl.underFound.isNow(*this))
        return impl.under.lock();
    DisplayObjectPtr under = hit(m_pointer);
    impl.under = under;
    impl.underFound = Impl::Moment::of(*this);
    return under;
}

void Stage::updatePointerState()
{
    m_impl->pointerSeen = true;
    DisplayObjectPtr under = objectUnderPointer();
    // The moment of the hit, before the states below change any look: a look that changes what
    // lies under the pointer is looked at again at the next step.
    m_impl->statesSet = m_impl->underFound;
    Button* hover = nearestButton(under.get());
    auto pressed = m_impl->pressedButton.lock();
    auto previous = m_impl->hoverButton.lock();
    if (previous && previous.get() != hover && previous->isButton())
        static_cast<Button*>(previous.get())->setPointerState(Button::State::Up);
    if (hover) {
        // While the pointer is held, only the button it was pressed on responds.
        Button::State state = !m_pointerDown ? Button::State::Over
                            : pressed.get() == hover ? Button::State::Down
                                                     : Button::State::Up;
        hover->setPointerState(state);
        m_impl->hoverButton = hover->weak_from_this();
    } else {
        m_impl->hoverButton.reset();
    }
}

void Stage::pointerDown(Point p)
{
    m_pointer = p;
    m_pointerDown = true;
    DisplayObjectPtr target = hit(p);
    m_impl->pressTarget = target;
    Button* button = nearestButton(target.get());
    m_impl->pressedButton = button ? button->weak_from_this() : std::weak_ptr<DisplayObject>();
    auto field = std::dynamic_pointer_cast<TextField>(target);
    setFocus(field && field->editable() ? field : nullptr);
    updatePointerState();
    if (target) {
        Event e(events::PointerDown, true);
        e.stagePoint = p;
        target->dispatchEvent(e);
    }
}

void Stage::pointerMove(Point p)
{
    m_pointer = p;
    updatePointerState();
    Event e(events::PointerMove);
    e.stagePoint = p;
    broadcast(e);
}

void Stage::pointerUp(Point p)
{
    m_pointer = p;
    m_pointerDown = false;
    DisplayObjectPtr target = hit(p);
    DisplayObjectPtr pressed = m_impl->pressTarget.lock();
    m_impl->pressTarget.reset();
    m_impl->pressedButton.reset();
    updatePointerState();
    if (target) {
        Event e(events::PointerUp, true);
        e.stagePoint = p;
        target->dispatchEvent(e);
    }
    // A tap needs the release over the very object the press went to, still shown.
    if (pressed && target && isSelfOrAncestor(pressed.get(), target.get()) && pressed->stage() == this) {
        Event e(events::Tap, true);
        e.stagePoint = p;
        pressed->dispatchEvent(e);
    }
}

void Stage::cancelTap()
{
    m_impl->pressTarget.reset();
    m_impl->pressedButton.reset();
    updatePointerState();
}

bool Stage::handCursor() const
{
    DisplayObjectPtr under = objectUnderPointer();
    for (const DisplayObject* o = under.get(); o; o = o->parent())
        if (o->handCursor())
            return true;
    return false;
}

void Stage::setPointerHidden(bool hidden) { m_pointerHidden = hidden; }

void Stage::setFocus(const std::shared_ptr<TextField>& field)
{
    auto old = m_focus.lock();
    if (old == field)
        return;
    if (old)
        old->setFocused(false);
    m_focus = field;
    if (field)
        field->setFocused(true);
}

void Stage::textInput(const std::string& utf8)
{
    auto f = focus();
    if (f && f->stage() == this)
        f->insertText(utf8);
}

void Stage::keyBackspace()
{
    auto f = focus();
    if (f && f->stage() == this)
        f->deleteBackward();
}

void Stage::keyEnter()
{
    auto f = focus();
    if (f && f->stage() == this)
        f->newLine();
}

} // namespace runtime
