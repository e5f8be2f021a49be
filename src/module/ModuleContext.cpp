/*
 * Works out a module's key, behaviour and flags once, at construction.
 */
#include "module/ModuleContext.h"

#include "module/DataStore.h"
#include "module/ModuleFile.h"

namespace frame {

// m_key must stay declared before m_flags, which is made from it. A null module gives an empty key
// and default settings.
ModuleContext::ModuleContext(ModuleServices services, std::shared_ptr<const ModuleFile> module)
    : m_services(services),
      m_module(std::move(module)),
      m_key(m_module ? m_module->key : std::string()),
      m_behaviour(frameBehaviour(m_module ? m_module->settings : ModuleSettings{}, services.buildSettings)),
      m_flags(services.flags.forKey(m_key))
{
}

const std::vector<std::uint8_t>& ModuleContext::musicBytes() const
{
    // Static because a reference to it is returned.
    static const std::vector<std::uint8_t> none;
    return m_module ? m_module->music : none;
}

} // namespace frame
