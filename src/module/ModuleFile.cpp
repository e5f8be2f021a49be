/*
 * Reads a module file into a ModuleFile, or explains why it cannot. loadModuleFile brings the file
 * into memory and readModuleArchive does the rest: it opens the zip, indexes its entries, and
 * checks manifest, settings, entry names, art and music in that order. The order matters, because
 * the settings name the music entry and so decide which names are expected. The first problem ends
 * the load, and the module is built only after every check has passed.
 */
#include "module/ModuleFile.h"

#include "module/ModuleArchive.h"
#include "module/ModuleKeys.h"
#include "runtime/ArtLoader.h"

#include <nlohmann/json.hpp>
#include <zip.h>

#include <fstream>
#include <map>
#include <set>

namespace frame {

namespace {

// Limits well above what the generator makes (about 3 MB a module), so that a damaged or hostile
// file cannot make the loader allocate without bound.
constexpr std::uint64_t maxFileBytes = 64u << 20;
// The three entry limits apply to the unpacked size, while maxFileBytes applies to the file on
// disk. A small file that would inflate to a huge entry is therefore still refused.
constexpr std::uint64_t maxSmallEntryBytes = 1u << 20;
constexpr std::uint64_t maxArtBytes = 48u << 20;
constexpr std::uint64_t maxMusicBytes = 24u << 20;

// Puts the file name in front of the message. Errors from the settings and art loaders skip this,
// as those loaders were given the name themselves.
ModuleLoadResult failure(const std::string& fileName, const std::string& message)
{
    return {nullptr, fileName + ": " + message};
}

// Owns a read-only libzip handle for one archive in memory. Check isOpen() before calling the
// other methods, which use the handle without testing it.
class Archive {
public:
    Archive(const std::vector<std::uint8_t>& bytes, std::string* error)
    {
        zip_error_t zerr;
        zip_error_init(&zerr);
        // The bytes are not copied, so the caller's vector must outlive this object and stay
        // unchanged.
        zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &zerr);
        if (source) {
            m_zip = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &zerr);
            // The archive takes over the source only when the open succeeds.
            if (!m_zip)
                zip_source_free(source);
        }
        if (!m_zip)
            *error = std::string("not a readable module archive (") + zip_error_strerror(&zerr) + ")";
        zip_error_fini(&zerr);
    }
    ~Archive()
    {
        // Discarding frees the handle without trying to write anything, which suits an archive
        // opened only for reading.
        if (m_zip)
            zip_discard(m_zip);
    }
    // Two copies would discard the same handle twice.
    Archive(const Archive&) = delete;
    Archive& operator=(const Archive&) = delete;

    bool isOpen() const { return m_zip != nullptr; }

    // Entry name -> index; fails on names given twice, which a well-made archive never has.
    bool listEntries(std::map<std::string, zip_uint64_t>& entries, std::string* error) const
    {
        zip_int64_t count = zip_get_num_entries(m_zip, 0);
        for (zip_int64_t i = 0; i < count; ++i) {
            const char* name = zip_get_name(m_zip, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_GUESS);
            if (!name) {
                *error = "entry " + std::to_string(i) + " has no readable name";
                return false;
            }
            // emplace leaves an existing name alone and reports false, which is how a repeated
            // name shows.
            if (!entries.emplace(name, static_cast<zip_uint64_t>(i)).second) {
                *error = std::string("entry ") + name + " appears twice";
                return false;
            }
        }
        return true;
    }

    // Unpacks one entry into out. The size is checked against the limit before any memory is set
    // aside for it. When this returns false, out may hold part of the data and must not be used.
    bool read(zip_uint64_t index, const std::string& name, std::uint64_t limit, std::vector<std::uint8_t>& out,
              std::string* error) const
    {
        zip_stat_t st;
        zip_stat_init(&st);
        // The size field means something only when its valid bit is set.
        if (zip_stat_index(m_zip, index, 0, &st) < 0 || !(st.valid & ZIP_STAT_SIZE)) {
            *error = "entry " + name + " cannot be read (" + zip_strerror(m_zip) + ")";
            return false;
        }
        if (st.size > limit) {
            *error = "entry " + name + " is " + std::to_string(st.size) + " bytes, more than the " +
                     std::to_string(limit) + " allowed";
            return false;
        }
        zip_file_t* file = zip_fopen_index(m_zip, index, 0);
        if (!file) {
            *error = "entry " + name + " cannot be opened (" + zip_strerror(m_zip) + ")";
            return false;
        }
        out.resize(static_cast<std::size_t>(st.size));
        std::size_t got = 0;
        bool ok = true;
        // One read may deliver less than was asked for, so reading goes on until the stated size
        // is reached. Zero here means that the data ended early, and a negative number is an
        // error.
        while (got < out.size()) {
            zip_int64_t n = zip_fread(file, out.data() + got, out.size() - got);
            if (n <= 0) {
                ok = false;
                break;
            }
            got += static_cast<std::size_t>(n);
        }
        // A last read at the end lets libzip compare the checksum of what it inflated.
        std::uint8_t extra;
        // Anything but zero is a failure: 1 means that the entry is longer than its stated size,
        // and a negative number means an error such as a wrong checksum.
        if (ok && zip_fread(file, &extra, 1) != 0)
            ok = false;
        if (!ok)
            *error = "entry " + name + " is damaged (" + zip_file_strerror(file) + ")";
        // The close comes first in the condition so that it happens even after a failure, while
        // the message already set is kept. The message above had to be taken before this, as
        // closing frees the file handle.
        if (zip_fclose(file) != 0 && ok) {
            *error = "entry " + name + " is damaged";
            ok = false;
        }
        return ok;
    }

private:
    zip_t* m_zip = nullptr;
};

std::string text(const std::vector<std::uint8_t>& bytes)
{
    return std::string(bytes.begin(), bytes.end());
}

// Returns the problem, or nothing when the manifest fits. The format is checked before the key, so
// a file of another format is reported as such whatever else its manifest says.
std::optional<std::string> checkManifest(const std::vector<std::uint8_t>& bytes, const std::string& key)
{
    // With exceptions turned off, bad JSON gives a discarded value, tested next.
    nlohmann::json manifest = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (manifest.is_discarded() || !manifest.is_object())
        return std::string(manifestEntry) + " is not a JSON object";
    auto format = manifest.find("format");
    // 1.0 is refused as well, because JSON for Modern C++ reads it as a floating-point number.
    if (format == manifest.end() || !format->is_number_integer())
        return std::string(manifestEntry) + " has no whole-number \"format\"";
    if (format->get<long long>() != moduleFormatVersion)
        return "module file format " + format->dump() + ", this program reads format " +
               std::to_string(moduleFormatVersion);
    auto found = manifest.find("key");
    if (found == manifest.end() || !found->is_string() || found->get<std::string>() != key)
        return std::string(manifestEntry) + " is for another module (expected key \"" + key + "\")";
    return std::nullopt;
}

} // namespace

ModuleLoadResult loadModuleFile(const std::string& gamesFolder, const std::string& key)
{
    // The key goes into the message cut to 40 characters, so a very long one cannot flood it.
    if (!isModuleKey(key))
        return {nullptr, "\"" + key.substr(0, 40) + "\" is not a module key"};
    std::string path = gamesFolder + "/" + key;
    // Opening at the end makes tellg() give the file's size, which is checked before the buffer is
    // made.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in)
        return failure(path, "cannot open the module file");
    std::streamoff size = in.tellg();
    if (size < 0 || static_cast<std::uint64_t>(size) > maxFileBytes)
        return failure(path, "the module file is larger than " + std::to_string(maxFileBytes) + " bytes");
    // A file of size 0 gets through here and is reported as empty by readModuleArchive.
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    in.seekg(0);
    in.read(reinterpret_cast<char*>(bytes.data()), size);
    if (!in)
        return failure(path, "cannot read the module file");
    return readModuleArchive(bytes, key, path);
}

ModuleLoadResult readModuleArchive(const std::vector<std::uint8_t>& bytes, const std::string& key,
                                   const std::string& fileName)
{
    // Checked again because this function can be called without loadModuleFile.
    if (!isModuleKey(key))
        return failure(fileName, "\"" + key.substr(0, 40) + "\" is not a module key");
    if (bytes.empty())
        return failure(fileName, "the module file is empty"); // libzip would take it for an empty archive
    std::string error;
    Archive archive(bytes, &error);
    if (!archive.isOpen())
        return failure(fileName, error);

    std::map<std::string, zip_uint64_t> entries;
    if (!archive.listEntries(entries, &error))
        return failure(fileName, error);
    // Looks the name up in the index and reads it under the given limit. A missing entry and a
    // failed read both leave their message in error.
    auto readEntry = [&](const std::string& name, std::uint64_t limit, std::vector<std::uint8_t>& out) {
        auto it = entries.find(name);
        if (it == entries.end()) {
            error = "entry " + name + " is missing";
            return false;
        }
        return archive.read(it->second, name, limit, out, &error);
    };

    std::vector<std::uint8_t> manifest, settingsBytes, artBytes, music;
    if (!readEntry(manifestEntry, maxSmallEntryBytes, manifest))
        return failure(fileName, error);
    if (auto problem = checkManifest(manifest, key))
        return failure(fileName, *problem);

    if (!readEntry(settingsEntry, maxSmallEntryBytes, settingsBytes))
        return failure(fileName, error);
    auto settings = loadModuleSettings(text(settingsBytes), fileName + ":" + settingsEntry, key);
    if (!settings)
        return {nullptr, settings.error->toString()};

    // A set of the only names allowed. Entries are visited in name order, so of several unexpected
    // ones the first by name is reported.
    std::set<std::string> expected = {manifestEntry, settingsEntry, artEntry, settings.value->music};
    for (const auto& [name, index] : entries)
        if (!expected.count(name))
            return failure(fileName, "unexpected entry " + name);

    if (!readEntry(artEntry, maxArtBytes, artBytes))
        return failure(fileName, error);
    auto art = runtime::loadArtCbor(artBytes, fileName + ":" + artEntry);
    if (!art)
        return {nullptr, art.error ? art.error->toString() : fileName + ": the art cannot be read"};

    if (!readEntry(settings.value->music, maxMusicBytes, music))
        return failure(fileName, error);
    // An Ogg stream begins with the four letters "OggS". The length test comes first so that
    // shorter data is never indexed. This looks at the start only and does not decode the music.
    if (music.size() < 4 || music[0] != 'O' || music[1] != 'g' || music[2] != 'g' || music[3] != 'S')
        return failure(fileName, "entry " + settings.value->music + " is not OGG data");

    auto module = std::make_shared<ModuleFile>();
    module->key = key;
    module->settings = std::move(*settings.value);
    module->art = art.value;
    // Taken from the module's own settings, because the loaded value was moved from two lines
    // above.
    module->musicName = module->settings.music;
    module->music = std::move(music);
    return {module, ""};
}

} // namespace frame
