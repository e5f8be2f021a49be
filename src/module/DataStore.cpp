/*
 * Makes a key's flags on first request and returns that same object afterwards.
 */
#include "module/DataStore.h"

namespace frame {

std::shared_ptr<Data> DataStore::forKey(const std::string& key)
{
    std::shared_ptr<Data>& flags = m_flags[key];
    if (!flags)
        flags = std::make_shared<Data>();
    return flags;
}

} // namespace frame
