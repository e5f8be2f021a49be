#pragma once

#include "platform/Files.h"

namespace platform {

// Files on the local file system, with the two folders given by the backend that knows them.
class LocalFiles : public Files {
public:
    LocalFiles(std::filesystem::path installFolder, std::filesystem::path documentsFolder);

    std::filesystem::path installFolder() const override { return m_install; }
    std::filesystem::path documentsFolder() const override { return m_documents; }
    [[nodiscard]] bool createFolder(const std::filesystem::path& folder) override;
    bool folderExists(const std::filesystem::path& folder) const override;
    bool exists(const std::filesystem::path& path) const override;
    std::unique_ptr<WritableFile> openForWriting(const std::filesystem::path& file) override;
    std::string fullPath(const std::filesystem::path& file) const override;

private:
    std::filesystem::path m_install;
    std::filesystem::path m_documents;
};

} // namespace platform
