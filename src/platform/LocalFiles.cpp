#include "platform/LocalFiles.h"

#include "platform/ReplacingFile.h"

#include <system_error>

namespace platform {

LocalFiles::LocalFiles(std::filesystem::path installFolder, std::filesystem::path documentsFolder)
    : m_install(std::move(installFolder)), m_documents(std::move(documentsFolder))
{
}

bool LocalFiles::createFolder(const std::filesystem::path& folder)
{
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    return folderExists(folder);
}

bool LocalFiles::folderExists(const std::filesystem::path& folder) const
{
    std::error_code error;
    return std::filesystem::is_directory(folder, error);
}

bool LocalFiles::exists(const std::filesystem::path& path) const
{
    std::error_code error;
    // A dangling link is a name that is taken all the same.
    return std::filesystem::exists(std::filesystem::symlink_status(path, error));
}

std::unique_ptr<WritableFile> LocalFiles::openForWriting(const std::filesystem::path& file)
{
    return ReplacingFile::open(file);
}

std::string LocalFiles::fullPath(const std::filesystem::path& file) const
{
    std::error_code error;
    std::filesystem::path full = std::filesystem::absolute(file, error);
    if (error)
        full = file;
    return full.lexically_normal().string();
}

} // namespace platform
