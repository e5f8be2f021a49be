#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace chapters {

// Where a style button stands in the style panel, read from its name "b<row>_<column>".
struct StyleButtonPlace {
    int row = 0;    // 1 to 6: the style look row + 1
    int column = 0; // 1 in the colour-panel layout; 1 to 5 in the grid
};

// The row is the one digit right after the "b", the column the number after the "_", both from
// 1. A name of any other form is no style button.
std::optional<StyleButtonPlace> styleButtonPlace(std::string_view name);

// The number after the first "_" of a name ("but_3" is 3, "c_7" is 7); none when that text is
// not a plain decimal number.
std::optional<int> numberAfterUnderscore(std::string_view name);

// The name of the style button at a row and column.
std::string styleButtonName(int row, int column);

} // namespace chapters
