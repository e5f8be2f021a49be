/*
 * Finds a text in the fixed key list by exact match; its position there is its index, so "brasko"
 * gives 2.
 */
#include "module/ModuleKeys.h"

#include <algorithm>

namespace frame {

bool isModuleKey(std::string_view text)
{
    return lineUpIndex(text).has_value();
}

std::optional<int> lineUpIndex(std::string_view key)
{
    auto it = std::find(moduleKeys.begin(), moduleKeys.end(), key);
    if (it == moduleKeys.end())
        return std::nullopt;
    return static_cast<int>(it - moduleKeys.begin());
}

} // namespace frame
