#pragma once

#include <optional>
#include <string_view>

namespace chapters {

// The whole number written right after the first `marker` in a child's name ("but_3" after "_"
// gives 3, "b5" after "b" gives 5); none when no digits follow it.
std::optional<int> numberAfter(std::string_view name, std::string_view marker);

} // namespace chapters
