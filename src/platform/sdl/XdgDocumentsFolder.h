#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace platform {

// The user's documents folder as the desktop's user-dirs settings name it.
namespace xdg {

// XDG_DOCUMENTS_DIR from the text of a user-dirs.dirs file: "$HOME/..." or an absolute path, in
// double quotes with backslash escapes. None when it is absent, malformed, or set to the home
// folder itself (which is how the file says the folder is turned off). Only $HOME is expanded;
// any other form is refused rather than guessed at.
std::optional<std::filesystem::path> parseDocumentsDir(std::string_view userDirs, const std::filesystem::path& home);

// The documents folder: XDG_DOCUMENTS_DIR from configHome/user-dirs.dirs (configHome empty or
// relative: home/.config), else home/Documents when it exists, else home.
std::filesystem::path documentsFolder(const std::filesystem::path& home, const std::filesystem::path& configHome);

// The same, for the user running the program ($HOME, $XDG_CONFIG_HOME).
std::filesystem::path currentDocumentsFolder();

} // namespace xdg

} // namespace platform
