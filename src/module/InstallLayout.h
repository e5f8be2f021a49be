#pragma once

namespace frame {

// Where the build puts the game's files inside the install folder. Module files are named after
// their key, without an extension.
inline constexpr const char* installGamesFolder = "games";
inline constexpr const char* installHostArt = "host/art.cbor";
inline constexpr const char* installHostMusic = "host/lineup.ogg";
inline constexpr const char* installBuildSettings = "build-settings.json";

} // namespace frame
