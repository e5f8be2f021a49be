#pragma once

#include "host/ModuleSource.h"
#include "module/DataStore.h"
#include "module/ModuleServices.h"

#include <filesystem>
#include <memory>

namespace platform {
struct Platform;
}
namespace runtime {
class ClassRegistry;
}

namespace host {

// Modules from the module files in the install folder's `games`, one per key, each read and
// checked in full before anything of it is shown. Every load of a module shares its chapter
// flags with the loads before it, as code loaded once stays in force for the run.
class ModuleFileSource : public ModuleSource {
public:
    ModuleFileSource(std::filesystem::path gamesFolder, const platform::Platform& platform,
                     const platform::BuildSettings& settings, std::shared_ptr<const runtime::ClassRegistry> classes);

    OpenedModule open(const std::string& key) override;

private:
    std::filesystem::path m_gamesFolder;
    frame::DataStore m_flags;
    frame::ModuleServices m_services;
    std::shared_ptr<const runtime::ClassRegistry> m_classes;
};

} // namespace host
