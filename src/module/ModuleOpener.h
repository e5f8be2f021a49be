#pragma once

#include "module/ModuleServices.h"

#include <memory>

namespace runtime {
class ClassRegistry;
}

namespace frame {

class GirlGameRoot;
struct ModuleFile;

// Builds a loaded module's display tree from its art (the symbol "GirlGameRoot"), gives it its
// context and runs its start step, so it stands at its chapter screen with door 1 open, ready to
// be shown. Null, with a diagnostic line, when the art has no usable root.
std::shared_ptr<GirlGameRoot> openModule(std::shared_ptr<const ModuleFile> module, ModuleServices services,
                                         std::shared_ptr<const runtime::ClassRegistry> classes);

} // namespace frame
