/*
 * Gives tests the full contents of a file and paths under the source tree.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace module_tests {

// A file that cannot be opened gives an empty string, not an error.
inline std::string readText(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline std::filesystem::path sourcePath(const std::string& relative)
{
    return std::filesystem::path(GG_SOURCE_DIR) / relative;
}

} // namespace module_tests
