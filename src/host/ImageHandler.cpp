/*
 * Saves one picture in a straight line: the constructor secures the folder, saveImage forms a name
 * from the time, freePath finds an unused variant, and the bytes are written. Every failing step
 * returns through fail, which logs the exact reason but shows the player one general text.
 */
#include "host/ImageHandler.h"

#include "host/AlertTexts.h"
#include "host/PictureFileName.h"
#include "platform/Alerts.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "runtime/Diagnostics.h"

namespace host {

ImageHandler::ImageHandler(platform::Files& files, platform::Alerts& alerts, const platform::Clock& clock)
    : m_files(files), m_alerts(alerts), m_clock(clock)
{
    const std::filesystem::path pictures = folder();
    // A folder that cannot be made is not reported here; saveImage fails on it later, when the
    // player can be told.
    m_folderReady = m_files.folderExists(pictures) || m_files.createFolder(pictures);
}

std::filesystem::path ImageHandler::folder() const { return m_files.documentsFolder() / folderName; }

bool ImageHandler::saveImage(const std::string& prefix, std::vector<std::uint8_t> bytes)
{
    m_byteArray = std::move(bytes);
    // The moment is read once, so the name's parts all belong to it.
    const std::string name = pictureFileName(prefix, m_clock.localTime());
    if (!m_folderReady)
        return fail("the folder " + folder().string() + " cannot be made");

    std::optional<std::filesystem::path> path = freePath(name);
    if (!path)
        return fail("every name for " + name + " is taken");
    std::unique_ptr<platform::WritableFile> file = m_files.openForWriting(*path);
    if (!file)
        return fail(path->string() + " cannot be opened for writing");
    // A file dropped without a good close leaves nothing behind.
    const bool written = file->write(m_byteArray);
    // close runs only after a good write; otherwise the file is dropped unclosed.
    if (!written || !file->close())
        return fail(path->string() + " cannot be written");

    // Set only after a good close, so a failed save leaves the earlier path.
    m_imageFile = *path;
    m_alerts.show(alerts::success, alerts::savedAt + m_files.fullPath(*path), alerts::ok);
    return true;
}

std::optional<std::filesystem::path> ImageHandler::freePath(const std::string& name) const
{
    // Counters 0 to 9999 give 10000 candidates before giving up.
    for (int counter = 0; counter <= maxNameCounter; ++counter) {
        std::filesystem::path candidate = folder() / numberedPictureFileName(name, counter);
        if (!m_files.exists(candidate))
            return candidate;
    }
    return std::nullopt;
}

bool ImageHandler::fail(const std::string& why)
{
    runtime::diagnostic("saving a picture: " + why);
    m_alerts.show(alerts::failed, alerts::cannotSave, alerts::ok);
    return false;
}

} // namespace host
