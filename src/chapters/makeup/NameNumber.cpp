/*
 * Reads the integer behind a marker in a child's name, reporting failure as an empty result.
 */
#include "chapters/makeup/NameNumber.h"

#include <charconv>

namespace chapters {

std::optional<int> numberAfter(std::string_view name, std::string_view marker)
{
    const std::size_t at = name.find(marker);
    if (at == std::string_view::npos)
        return std::nullopt;
    const char* first = name.data() + at + marker.size();
    const char* last = name.data() + name.size();
    int value = 0;
    auto [end, error] = std::from_chars(first, last, value);
    // Digits too large for an int also give none. Text after the digits is ignored, so "b5x" after
    // "b" gives 5.
    if (error != std::errc() || end == first)
        return std::nullopt;
    return value;
}

} // namespace chapters
