#pragma once

#include "platform/Files.h"

#include <filesystem>
#include <memory>

namespace platform {

// Writes into a fresh file beside the target and puts it in the target's place only on a
// successful close, so that a failed or interrupted write never leaves a half-written file
// where a good one was.
class ReplacingFile : public WritableFile {
public:
    static std::unique_ptr<ReplacingFile> open(const std::filesystem::path& target);
    ~ReplacingFile() override;
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;

    [[nodiscard]] bool write(std::span<const std::uint8_t> bytes) override;
    [[nodiscard]] bool close() override;

private:
    ReplacingFile(int fd, std::filesystem::path target, std::filesystem::path temporary);
    void discard();

    int m_fd;
    std::filesystem::path m_target;
    std::filesystem::path m_temporary;
    bool m_failed = false;
};

} // namespace platform
