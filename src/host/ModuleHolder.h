#pragma once

#include "runtime/Container.h"

#include <functional>
#include <memory>
#include <string>

namespace runtime {
class Scheduler;
}
namespace frame {
class GirlGameRoot;
}

namespace host {

class ModuleSource;

// The display object that loads one module and then holds the module's root as its content. It
// bears the module key as its name.
class ModuleHolder : public runtime::Container {
public:
    enum class State { Empty, Loading, Loaded, Failed };
    // Told once when a load ends: an empty error means the module is loaded.
    using Done = std::function<void(ModuleHolder& holder, const std::string& error)>;

    static std::shared_ptr<ModuleHolder> create(const std::string& key);

    const std::string& key() const { return name(); }
    State state() const { return m_state; }
    std::shared_ptr<frame::GirlGameRoot> root() const; // the content, once loaded

    // The load runs on the next display step, as a load completion arrives on a device; a holder
    // dropped before then loads nothing and tells nobody. The source must outlive the holder.
    void load(runtime::Scheduler& scheduler, ModuleSource& source, Done done);

private:
    ModuleHolder() = default;
    void runLoad(ModuleSource& source, const Done& done);

    State m_state = State::Empty;
};

} // namespace host
