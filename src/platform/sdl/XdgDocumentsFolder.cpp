/*
 * Finds the user's documents folder from the XDG user-dirs.dirs file. currentDocumentsFolder()
 * reads the environment and hands home and config folder to documentsFolder(), which parses the
 * file and falls back to an existing Documents folder in home, then to home itself.
 * parseDocumentsDir() works on text alone: quotedValue() takes the value out of its quotes and
 * expand() turns it into a path or rejects it.
 */
#include "platform/sdl/XdgDocumentsFolder.h"

#include <cstdlib>
#include <fstream>
#include <pwd.h>
#include <sstream>
#include <string>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace platform::xdg {

namespace {

constexpr std::string_view kKey = "XDG_DOCUMENTS_DIR";

// The quoted value at the start of `text`, unescaped; none when the quotes do not close or
// something other than a comment follows them.
std::optional<std::string> quotedValue(std::string_view text)
{
    if (text.empty() || text.front() != '"')
        return std::nullopt;
    std::string value;
    std::size_t i = 1;
    for (; i < text.size(); ++i) {
        char c = text[i];
        // A backslash makes the next character literal, so \" puts a quote into the value without
        // ending it.
        if (c == '\\' && i + 1 < text.size()) {
            value += text[++i];
        } else if (c == '"') {
            break;
        } else {
            value += c;
        }
    }
    // The loop ran off the end without meeting a closing quote.
    if (i >= text.size())
        return std::nullopt;
    std::string_view rest = text.substr(i + 1);
    std::size_t tail = rest.find_first_not_of(" \t\r");
    if (tail != std::string_view::npos && rest[tail] != '#')
        return std::nullopt;
    return value;
}

// Accepts "$HOME/..." or an absolute path. Anything else, and a path equal to home, gives none, so
// the caller uses its fallback.
std::optional<std::filesystem::path> expand(const std::string& value, const std::filesystem::path& home)
{
    constexpr std::string_view homeVar = "$HOME";
    std::filesystem::path path;
    if (value.compare(0, homeVar.size(), homeVar) == 0) {
        std::string rest = value.substr(homeVar.size());
        if (!rest.empty() && rest.front() != '/')
            return std::nullopt; // $HOMEX is another variable
        // Leading slashes must go, because joining home with an absolute path would discard home:
        // "$HOME//Docs" leaves "Docs".
        while (!rest.empty() && rest.front() == '/')
            rest.erase(0, 1);
        if (rest.empty())
            return std::nullopt; // the home folder itself: turned off
        path = home / rest;
    } else if (!value.empty() && value.front() == '/') {
        path = value;
    } else {
        return std::nullopt;
    }
    // Other variables are not expanded, so a path that still has a dollar sign is rejected.
    if (path.string().find('$') != std::string::npos)
        return std::nullopt;
    path = path.lexically_normal();
    // Normalizing keeps a trailing slash, so home is compared in both forms: "/home/u" and
    // "/home/u/".
    if (path == home.lexically_normal() || path == (home / "").lexically_normal())
        return std::nullopt;
    return path;
}

std::filesystem::path userHome()
{
    if (const char* home = std::getenv("HOME"); home && home[0] == '/')
        return home;
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    // pw_dir points into the buffer, and the returned path copies it before the buffer is freed.
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir)
        return found->pw_dir;
    // With an error code a failure gives an empty path instead of an exception.
    std::error_code error;
    return std::filesystem::current_path(error);
}

} // namespace

std::optional<std::filesystem::path> parseDocumentsDir(std::string_view userDirs, const std::filesystem::path& home)
{
    std::optional<std::filesystem::path> result;
    std::size_t start = 0;
    while (start <= userDirs.size()) {
        std::size_t end = userDirs.find('\n', start);
        std::string_view line = userDirs.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        // After a last line without a newline, start moves past the size, which ends the loop.
        start = end == std::string_view::npos ? userDirs.size() + 1 : end + 1;

        std::size_t first = line.find_first_not_of(" \t");
        if (first == std::string_view::npos)
            continue;
        line.remove_prefix(first);
        if (line.front() == '#' || line.substr(0, kKey.size()) != kKey)
            continue;
        line.remove_prefix(kKey.size());
        // As in a shell assignment, no space may stand before the equals sign.
        if (line.empty() || line.front() != '=')
            continue; // another key that begins with ours
        // Like the shell that reads this file, a later line wins, even a broken one.
        std::optional<std::string> value = quotedValue(line.substr(1));
        // A broken last line clears an earlier good value, and documentsFolder() then falls back.
        result = value ? expand(*value, home) : std::nullopt;
    }
    return result;
}

std::filesystem::path documentsFolder(const std::filesystem::path& home, const std::filesystem::path& configHome)
{
    // An empty or relative config folder is ignored in favour of .config in home;
    // currentDocumentsFolder() passes an empty one when the variable is unset.
    std::filesystem::path config = configHome.is_absolute() ? configHome : home / ".config";
    std::ifstream in(config / "user-dirs.dirs", std::ios::binary);
    if (in) {
        std::ostringstream text;
        text << in.rdbuf();
        // A configured folder is returned whether or not it exists; the existence test below
        // applies to the fallback.
        if (auto documents = parseDocumentsDir(text.str(), home))
            return *documents;
    }
    std::error_code error;
    if (std::filesystem::is_directory(home / "Documents", error))
        return home / "Documents";
    return home;
}

std::filesystem::path currentDocumentsFolder()
{
    const char* configHome = std::getenv("XDG_CONFIG_HOME");
    return documentsFolder(userHome(), configHome ? configHome : "");
}

} // namespace platform::xdg
