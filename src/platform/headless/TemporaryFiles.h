#pragma once

#include "platform/LocalFiles.h"

#include <memory>

namespace platform {

// Real files in a folder of their own under the system's temporary folder, made for this
// instance and removed with it. It holds an install folder and a documents folder, and can be
// told to fail, so that every road through saving can be tried.
class TemporaryFiles : public Files {
public:
    TemporaryFiles();
    ~TemporaryFiles() override;
    TemporaryFiles(const TemporaryFiles&) = delete;
    TemporaryFiles& operator=(const TemporaryFiles&) = delete;

    const std::filesystem::path& root() const { return m_root; }

    std::filesystem::path installFolder() const override { return m_files->installFolder(); }
    std::filesystem::path documentsFolder() const override { return m_files->documentsFolder(); }
    [[nodiscard]] bool createFolder(const std::filesystem::path& folder) override;
    bool folderExists(const std::filesystem::path& folder) const override { return m_files->folderExists(folder); }
    bool exists(const std::filesystem::path& path) const override { return m_files->exists(path); }
    std::unique_ptr<WritableFile> openForWriting(const std::filesystem::path& file) override;
    std::string fullPath(const std::filesystem::path& file) const override { return m_files->fullPath(file); }

    void setCreateFolderFails(bool fail) { m_createFails = fail; }
    void setOpenFails(bool fail) { m_openFails = fail; }
    void setWritesFail(bool fail) { m_writesFail = fail; }

private:
    std::filesystem::path m_root;
    std::unique_ptr<LocalFiles> m_files;
    bool m_createFails = false;
    bool m_openFails = false;
    bool m_writesFail = false;
};

} // namespace platform
