#pragma once

#include <string>

namespace pack {

struct PackRequest {
    std::string key;
    std::string settingsFile;      // games/<key>/module.json
    std::string artFile;           // the generated art library, CBOR
    std::string musicFile;         // the generated music, OGG Vorbis
    std::string buildSettingsFile; // the build's settings, for the module's link values
    std::string outputFile;
};

// Checks every input and writes the module file; on any fault writes nothing and returns false,
// with the reason on the error stream.
[[nodiscard]] bool packModule(const PackRequest& request);

} // namespace pack
