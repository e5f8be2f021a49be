/*
 * Reads numbers out of hair button names and builds style button names. Both readers pass their
 * digits through wholeNumber, so they refuse the same malformed text.
 */
#include "chapters/hair/HairButtonNames.h"

#include <charconv>

namespace chapters {

namespace {

std::optional<int> wholeNumber(std::string_view text)
{
    // At most four characters keeps the value to 9999 or below, so it cannot overflow.
    if (text.empty() || text.size() > 4)
        return std::nullopt;
    int value = 0;
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end || value < 0)
        return std::nullopt;
    return value;
}

} // namespace

std::optional<int> numberAfterUnderscore(std::string_view name)
{
    const std::size_t cut = name.find('_');
    if (cut == std::string_view::npos)
        return std::nullopt;
    return wholeNumber(name.substr(cut + 1));
}

std::optional<StyleButtonPlace> styleButtonPlace(std::string_view name)
{
    // "b2_3" gives row 2, column 3; "b10_1" is refused because its third character is not the
    // underscore.
    if (name.size() < 4 || name[0] != 'b' || name[1] < '1' || name[1] > '9' || name[2] != '_')
        return std::nullopt;
    std::optional<int> column = wholeNumber(name.substr(3));
    if (!column || *column < 1)
        return std::nullopt;
    return StyleButtonPlace{name[1] - '0', *column};
}

std::string styleButtonName(int row, int column) { return "b" + std::to_string(row) + "_" + std::to_string(column); }

} // namespace chapters
