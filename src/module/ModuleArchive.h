#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace frame {

// A module file is a zip archive holding exactly four entries: the manifest (format version and
// key), the module's settings, its art library as CBOR, and its music as OGG Vorbis.
inline constexpr int moduleFormatVersion = 1;
inline constexpr const char* manifestEntry = "manifest.json";
inline constexpr const char* settingsEntry = "module.json";
inline constexpr const char* artEntry = "art.cbor";
// The music entry is named by the settings' "music" field.

struct ModuleArchiveContents {
    std::string key;
    std::string settingsText;      // module.json as written by hand
    std::vector<std::uint8_t> art; // CBOR art library
    std::string musicName;         // entry name, from the settings
    std::vector<std::uint8_t> music;
    int formatVersion = moduleFormatVersion; // other values only to make test files of other versions
};

// Builds the archive in memory. Entries carry a fixed time stamp, so the same input gives the
// same bytes. On failure returns nothing and sets *error.
std::optional<std::vector<std::uint8_t>> packModuleArchive(const ModuleArchiveContents& contents, std::string* error);

} // namespace frame
