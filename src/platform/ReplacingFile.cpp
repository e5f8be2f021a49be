#include "platform/ReplacingFile.h"

#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <string>
#include <system_error>
#include <unistd.h>

namespace platform {

namespace {

std::atomic<unsigned> g_openCount{0};

} // namespace

std::unique_ptr<ReplacingFile> ReplacingFile::open(const std::filesystem::path& target)
{
    if (target.filename().empty())
        return nullptr;
    std::error_code error;
    if (std::filesystem::is_directory(target, error))
        return nullptr;
    // A name of our own beside the target: same folder, so the final rename never crosses devices.
    std::filesystem::path temporary = target;
    temporary.replace_filename("." + target.filename().string() + ".partial-" + std::to_string(::getpid()) + "-" +
                               std::to_string(g_openCount++));
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0)
        return nullptr;
    return std::unique_ptr<ReplacingFile>(new ReplacingFile(fd, target, std::move(temporary)));
}

ReplacingFile::ReplacingFile(int fd, std::filesystem::path target, std::filesystem::path temporary)
    : m_fd(fd), m_target(std::move(target)), m_temporary(std::move(temporary))
{
}

ReplacingFile::~ReplacingFile()
{
    discard();
}

bool ReplacingFile::write(std::span<const std::uint8_t> bytes)
{
    if (m_fd < 0 || m_failed)
        return false;
    const std::uint8_t* data = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        ssize_t written = ::write(m_fd, data, left);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            m_failed = true;
            return false;
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    return true;
}

bool ReplacingFile::close()
{
    if (m_fd < 0)
        return false;
    bool good = !m_failed && ::fsync(m_fd) == 0;
    good = ::close(m_fd) == 0 && good;
    m_fd = -1;
    if (good)
        good = ::rename(m_temporary.c_str(), m_target.c_str()) == 0;
    if (!good) {
        std::error_code error;
        std::filesystem::remove(m_temporary, error);
    }
    m_temporary.clear();
    return good;
}

void ReplacingFile::discard()
{
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    if (!m_temporary.empty()) {
        std::error_code error;
        std::filesystem::remove(m_temporary, error);
        m_temporary.clear();
    }
}

} // namespace platform
