/*
 * Wraps LocalFiles on a freshly made folder and puts scripted failures in front of it. The flags
 * are read at each call, and with none set the calls pass straight through. The folder and its
 * contents go when the object does.
 */
#include "platform/headless/TemporaryFiles.h"

#include <cstdlib>
#include <string>
#include <system_error>

namespace platform {

namespace {

std::filesystem::path makeUniqueFolder()
{
    std::error_code error;
    std::filesystem::path base = std::filesystem::temp_directory_path(error);
    if (error)
        base = ".";
    std::string pattern = (base / "girlgames-files-XXXXXX").string();
    // mkdtemp creates the folder and overwrites the X's in place with the unique part, so it needs
    // a writable buffer, and the pattern then holds the real name.
    if (::mkdtemp(pattern.data()) == nullptr)
        return {};
    return pattern;
}

// A file whose every write fails, as on a full or broken disk.
class FailingFile : public WritableFile {
public:
    explicit FailingFile(std::unique_ptr<WritableFile> real) : m_real(std::move(real)) {}
    [[nodiscard]] bool write(std::span<const std::uint8_t>) override { return false; }
    [[nodiscard]] bool close() override { return false; }

private:
    std::unique_ptr<WritableFile> m_real; // dropped unclosed, so nothing replaces the target
};

} // namespace

TemporaryFiles::TemporaryFiles() : m_root(makeUniqueFolder())
{
    std::error_code error;
    std::filesystem::create_directories(m_root / "install", error);
    std::filesystem::create_directories(m_root / "documents", error);
    m_files = std::make_unique<LocalFiles>(m_root / "install", m_root / "documents");
}

TemporaryFiles::~TemporaryFiles()
{
    if (!m_root.empty()) {
        std::error_code error;
        // The error_code form reports failure without throwing, which a destructor must not do.
        std::filesystem::remove_all(m_root, error);
    }
}

bool TemporaryFiles::createFolder(const std::filesystem::path& folder)
{
    if (m_createFails)
        return false;
    return m_files->createFolder(folder);
}

std::unique_ptr<WritableFile> TemporaryFiles::openForWriting(const std::filesystem::path& file)
{
    if (m_openFails)
        return nullptr;
    // The real file is opened first, so a path that cannot be opened still gives null rather than
    // a file that fails later.
    auto real = m_files->openForWriting(file);
    // Decided at opening: changing the flag afterwards does not affect a file already handed out.
    if (real && m_writesFail)
        return std::make_unique<FailingFile>(std::move(real));
    return real;
}

} // namespace platform
