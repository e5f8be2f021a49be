/*
 * Loads one module on a later step and keeps its root as a child. The state goes from Empty to
 * Loading and then to Loaded or Failed, never back, so a holder serves one load and another try
 * needs a new holder.
 */
#include "host/ModuleHolder.h"

#include "host/ModuleSource.h"
#include "module/GirlGameRoot.h"
#include "runtime/Scheduler.h"

namespace host {

std::shared_ptr<ModuleHolder> ModuleHolder::create(const std::string& key)
{
    std::shared_ptr<ModuleHolder> holder(new ModuleHolder());
    holder->setName(key);
    return holder;
}

std::shared_ptr<frame::GirlGameRoot> ModuleHolder::root() const
{
    // Relies on the module root staying at index 0, where `runLoad` puts it in a holder without
    // other children.
    return m_state == State::Loaded ? std::dynamic_pointer_cast<frame::GirlGameRoot>(childAt(0)) : nullptr;
}

void ModuleHolder::load(runtime::Scheduler& scheduler, ModuleSource& source, Done done)
{
    if (m_state != State::Empty)
        return;
    m_state = State::Loading;
    // Held weakly, so a waiting load does not keep a dropped holder alive.
    std::weak_ptr<DisplayObject> self = weak_from_this();
    scheduler.delayedCall(0, [self, &source, done = std::move(done)] {
        if (auto holder = std::static_pointer_cast<ModuleHolder>(self.lock()))
            holder->runLoad(source, done);
    }, self);
}

void ModuleHolder::runLoad(ModuleSource& source, const Done& done)
{
    OpenedModule opened = source.open(key());
    if (!opened.root) {
        m_state = State::Failed;
        if (done)
            done(*this, opened.error.empty() ? "it cannot be opened" : opened.error);
        return;
    }
    addChild(opened.root);
    // Set before `done` runs, so `root()` already answers inside the callback.
    m_state = State::Loaded;
    if (done)
        done(*this, {});
}

} // namespace host
