/*
 * Turns a module file into a running display tree: art is instantiated, its root checked, then
 * started with a fresh context.
 */
#include "module/ModuleOpener.h"

#include "module/GirlGameRoot.h"
#include "module/ModuleContext.h"
#include "module/ModuleFile.h"
#include "runtime/ArtLoader.h"
#include "runtime/Diagnostics.h"

namespace frame {

std::shared_ptr<GirlGameRoot> openModule(std::shared_ptr<const ModuleFile> module, ModuleServices services,
                                         std::shared_ptr<const runtime::ClassRegistry> classes)
{
    if (!module || !module->art) {
        runtime::diagnostic("module: nothing to open");
        return nullptr;
    }
    // The cast gives null for a root of another class too, so one test covers both failures.
    auto root = std::dynamic_pointer_cast<GirlGameRoot>(runtime::instantiate(module->art, "GirlGameRoot", classes));
    if (!root) {
        runtime::diagnostic("module \"" + module->key + "\": its art has no root bound to the class GirlGameRoot");
        return nullptr;
    }
    // The module is moved away here; nothing below may use it.
    root->start(std::make_shared<ModuleContext>(services, std::move(module)));
    return root;
}

} // namespace frame
