/*
 * Packs one module into a zip archive held wholly in memory. A growable libzip buffer backs the
 * archive, the four entries are added to it, closing the archive writes them out, and the finished
 * bytes are then read back from the same buffer. The buffer therefore has to outlive the archive,
 * and each way out has to release whatever is still held.
 */
#include "module/ModuleArchive.h"

#include <nlohmann/json.hpp>
#include <zip.h>

#include <cstdio>
#include <ctime>
#include <memory>

namespace frame {

namespace {

// 2000-01-01 00:00:00 UTC: a stamp that does not change from build to build.
constexpr std::time_t fixedStamp = 946684800;

// Only points at the bytes. libzip reads them when the archive is closed, so the manifest text and
// the caller's contents must stay unchanged until then.
struct Entry {
    std::string name;
    const void* data;
    std::size_t size;
    bool compress;
};

std::string zipMessage(zip_error_t* error)
{
    // The text belongs to the error object, so it is copied before the object is released.
    std::string text = zip_error_strerror(error);
    zip_error_fini(error);
    return text;
}

} // namespace

std::optional<std::vector<std::uint8_t>> packModuleArchive(const ModuleArchiveContents& contents, std::string* error)
{
    std::string manifest = nlohmann::json{{"format", contents.formatVersion}, {"key", contents.key}}.dump();
    // OGG is compressed already; deflating it again only costs time at load.
    const Entry entries[] = {
        {manifestEntry, manifest.data(), manifest.size(), true},
        {settingsEntry, contents.settingsText.data(), contents.settingsText.size(), true},
        {artEntry, contents.art.data(), contents.art.size(), true},
        {contents.musicName, contents.music.data(), contents.music.size(), false},
    };

    zip_error_t zerr;
    zip_error_init(&zerr);
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &zerr);
    if (!buffer) {
        *error = "cannot make an archive buffer: " + zipMessage(&zerr);
        return std::nullopt;
    }
    zip_t* archive = zip_open_from_source(buffer, ZIP_TRUNCATE, &zerr);
    if (!archive) {
        // A failed open does not take over the buffer, so it is still ours to free.
        zip_source_free(buffer);
        *error = "cannot make an archive: " + zipMessage(&zerr);
        return std::nullopt;
    }
    zip_source_keep(buffer); // the archive drops its reference on close; we still read the bytes
    for (const Entry& e : entries) {
        zip_source_t* source = zip_source_buffer(archive, e.data, e.size, 0);
        zip_int64_t index = source ? zip_file_add(archive, e.name.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
        if (index < 0) {
            // The archive owns a source only once the add succeeds; after a failure it must be
            // freed here.
            if (source)
                zip_source_free(source);
            *error = "cannot add " + e.name + ": " + zip_strerror(archive);
            // The message is taken first because it belongs to the archive. Discarding then drops
            // the archive's reference to the buffer, and the next line drops the one kept above.
            zip_discard(archive);
            zip_source_free(buffer);
            return std::nullopt;
        }
        zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), e.compress ? ZIP_CM_DEFLATE : ZIP_CM_STORE,
                                 9);
        zip_file_set_mtime(archive, static_cast<zip_uint64_t>(index), fixedStamp, 0);
    }
    // A failed close leaves the archive open, so it still has to be discarded.
    if (zip_close(archive) < 0) {
        *error = std::string("cannot write the archive: ") + zip_strerror(archive);
        zip_discard(archive);
        zip_source_free(buffer);
        return std::nullopt;
    }

    std::vector<std::uint8_t> bytes;
    if (zip_source_open(buffer) < 0) {
        *error = "cannot read the archive back";
        zip_source_free(buffer);
        return std::nullopt;
    }
    zip_source_seek(buffer, 0, SEEK_END);
    zip_int64_t size = zip_source_tell(buffer);
    zip_source_seek(buffer, 0, SEEK_SET);
    if (size > 0) {
        bytes.resize(static_cast<std::size_t>(size));
        if (zip_source_read(buffer, bytes.data(), bytes.size()) != size) {
            zip_source_close(buffer);
            zip_source_free(buffer);
            *error = "cannot read the archive back";
            return std::nullopt;
        }
    }
    zip_source_close(buffer);
    zip_source_free(buffer);
    return bytes;
}

} // namespace frame
