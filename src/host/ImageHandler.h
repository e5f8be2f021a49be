#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class Alerts;
class Clock;
class Files;
} // namespace platform

namespace host {

// Writes saved pictures into the folder `brelix` of the user's documents folder and tells the
// player where they are. One is made for each save.
class ImageHandler {
public:
    static constexpr const char* folderName = "brelix";
    static constexpr int maxNameCounter = 9999;

    // Makes sure the pictures folder exists.
    ImageHandler(platform::Files& files, platform::Alerts& alerts, const platform::Clock& clock);

    // Writes the PNG bytes under a new name made of the prefix and the moment, and shows where the
    // file is. A file already there is never replaced: the name gets a counter instead. Any
    // failure shows "Failed !" and leaves no file behind. False when nothing was saved.
    bool saveImage(const std::string& prefix, std::vector<std::uint8_t> bytes);

    std::filesystem::path folder() const;
    // The file written last; none until a save succeeded.
    const std::optional<std::filesystem::path>& imageFile() const { return m_imageFile; }
    const std::vector<std::uint8_t>& byteArray() const { return m_byteArray; }

private:
    std::optional<std::filesystem::path> freePath(const std::string& name) const;
    bool fail(const std::string& why);

    platform::Files& m_files;
    platform::Alerts& m_alerts;
    const platform::Clock& m_clock;
    bool m_folderReady = false;
    std::optional<std::filesystem::path> m_imageFile;
    std::vector<std::uint8_t> m_byteArray;
};

} // namespace host
