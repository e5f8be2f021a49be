/*
 * Opens a module in three steps: the key is checked, its file is loaded from the games folder, and
 * a root is built from what was loaded. A step that fails ends the call with a null root and a
 * message, so a caller tests the root first. The same services, built once with the flag store, go
 * to every module opened here.
 */
#include "host/ModuleFileSource.h"

#include "module/GirlGameRoot.h"
#include "module/ModuleFile.h"
#include "module/ModuleKeys.h"
#include "module/ModuleOpener.h"
#include "platform/Platform.h"

namespace host {

// `m_flags` is declared before `m_services`, so it is already constructed when the services are
// built from it.
ModuleFileSource::ModuleFileSource(std::filesystem::path gamesFolder, const platform::Platform& platform,
                                   const platform::BuildSettings& settings,
                                   std::shared_ptr<const runtime::ClassRegistry> classes)
    : m_gamesFolder(std::move(gamesFolder)),
      m_services{platform.music, platform.activity, platform.browser, platform.application, settings, m_flags},
      m_classes(std::move(classes))
{
}

OpenedModule ModuleFileSource::open(const std::string& key)
{
    // Checked before the key is used to find a file, so an unknown key stops here.
    if (!frame::isModuleKey(key))
        return {nullptr, "no module is called that"};
    frame::ModuleLoadResult loaded = frame::loadModuleFile(m_gamesFolder.string(), key);
    if (!loaded)
        return {nullptr, loaded.error};
    std::shared_ptr<frame::GirlGameRoot> root = frame::openModule(loaded.module, m_services, m_classes);
    if (!root)
        return {nullptr, "module file " + (m_gamesFolder / key).string() + ": its art has no usable module root"};
    return {root, {}};
}

} // namespace host
