#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace frame {

// The twelve module keys in line-up order. A key names a module's art entry in the line-up, its
// folder of parameters and its module file, so it is the only text that may become a file name.
inline constexpr std::array<std::string_view, 12> moduleKeys = {
    "imbrel", "zorath", "brasko", "meriwen", "pendrel", "dostra",
    "kestrin", "varnel", "hovrin", "quillan", "olvine", "tessaro",
};

bool isModuleKey(std::string_view text);
std::optional<int> lineUpIndex(std::string_view key); // 0-based place in the line-up

} // namespace frame
