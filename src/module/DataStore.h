#pragma once

#include "module/Data.h"

#include <map>
#include <memory>
#include <string>

namespace frame {

// The chapter flags of every module, by key, for the whole run. A module loaded again (a second
// load of the same file) gets the flags of its first load.
class DataStore {
public:
    std::shared_ptr<Data> forKey(const std::string& key);
    bool has(const std::string& key) const { return m_flags.count(key) > 0; }

private:
    std::map<std::string, std::shared_ptr<Data>> m_flags;
};

} // namespace frame
