#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>

namespace platform {

// A file opened for writing. What is written becomes the file's content when close() succeeds;
// a file dropped without a successful close() leaves any earlier file of that name as it was.
class WritableFile {
public:
    virtual ~WritableFile() = default;
    [[nodiscard]] virtual bool write(std::span<const std::uint8_t> bytes) = 0;
    [[nodiscard]] virtual bool close() = 0;
};

// The device's folders and files.
class Files {
public:
    virtual ~Files() = default;
    virtual std::filesystem::path installFolder() const = 0;   // where the application's own files lie
    virtual std::filesystem::path documentsFolder() const = 0; // the user's documents

    // Creates the folder and any missing parents; true when it exists afterwards.
    [[nodiscard]] virtual bool createFolder(const std::filesystem::path& folder) = 0;
    virtual bool folderExists(const std::filesystem::path& folder) const = 0;
    // True when something of that name exists (a file, a folder or anything else), so that a new
    // file can be given a name nothing has yet.
    virtual bool exists(const std::filesystem::path& path) const = 0;

    // Opens a file for writing: it is created, or emptied and replaced when it exists. None when
    // it cannot be opened.
    virtual std::unique_ptr<WritableFile> openForWriting(const std::filesystem::path& file) = 0;

    // The full path as the device writes it, for showing to the player.
    virtual std::string fullPath(const std::filesystem::path& file) const = 0;
};

} // namespace platform
