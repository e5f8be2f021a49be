/*
 * Builds module archives in memory, reads them back and checks that good ones survive whole and
 * damaged ones are refused with a reason. There are two ways to build one: pack uses the real
 * packer, and zipOf writes raw entries for archives the packer would not make. Most damage cases
 * start from the same good contents and spoil one thing, which ties the error message to one
 * cause. The last test goes through real files, to show that the key is checked before a path is
 * opened.
 */
#include "module/ModuleArchive.h"
#include "module/ModuleFile.h"
#include "module/TestFiles.h"
#include "runtime/ArtLoader.h"
#include "runtime/ArtWriter.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <zip.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include <unistd.h>

using namespace frame;
using module_tests::readText;
using module_tests::sourcePath;
using nlohmann::json;

namespace {

using Bytes = std::vector<std::uint8_t>;

// A few bytes that open like an OGG stream: the loader checks the signature, not the sound.
const Bytes fakeOgg = {'O', 'g', 'g', 'S', 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 3, 4};

// The least art these tests need: one symbol without instances. Passing version 2 gives art that
// is well formed but refused for its version.
Bytes smallArtCbor(int version = 1)
{
    json art = {{"version", version},
                {"symbols", {{"GirlGameRoot", {{"className", "GirlGameRoot"}, {"instances", json::array()}}}}}};
    return json::to_cbor(art);
}

ModuleArchiveContents goodContents()
{
    ModuleArchiveContents c;
    c.key = "brasko";
    c.settingsText = readText(sourcePath("games/brasko/module.json"));
    c.art = smallArtCbor();
    // The same name is used for the archive entry that holds the music, which is why the errors
    // below speak of entry brasko.ogg.
    c.musicName = "brasko.ogg";
    c.music = fakeOgg;
    return c;
}

// A packing failure is recorded with the packer's reason and gives empty bytes, so the caller goes
// on without touching an empty result.
Bytes pack(const ModuleArchiveContents& contents)
{
    std::string error;
    auto bytes = packModuleArchive(contents, &error);
    EXPECT_TRUE(bytes) << error;
    return bytes ? *bytes : Bytes{};
}

// Writes an archive of exactly the given entries, for files the packer would never make.
Bytes zipOf(const std::vector<std::pair<std::string, Bytes>>& entries)
{
    zip_error_t error;
    zip_error_init(&error);
    // An empty source that grows in memory, so the archive is written without a file.
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
    zip_t* archive = zip_open_from_source(buffer, ZIP_TRUNCATE, &error);
    // The archive takes over the source when it opens it, and zip_close lets go of it. This extra
    // reference keeps the buffer alive to be read afterwards; without it the reads below would use
    // freed memory.
    zip_source_keep(buffer);
    for (const auto& [name, data] : entries)
        zip_file_add(archive, name.c_str(), zip_source_buffer(archive, data.data(), data.size(), 0), 0);
    // libzip writes the entries only now. Their sources point at the caller's bytes without
    // copying them, so the entries have to stay alive up to this call.
    zip_close(archive);
    zip_source_open(buffer);
    zip_source_seek(buffer, 0, SEEK_END);
    // The position at the end of the buffer is the archive's size, which is why the seek to the
    // end comes first and the seek to the start follows before reading.
    Bytes bytes(static_cast<std::size_t>(zip_source_tell(buffer)));
    zip_source_seek(buffer, 0, SEEK_SET);
    zip_source_read(buffer, bytes.data(), bytes.size());
    zip_source_close(buffer);
    // Gives back the extra reference taken by zip_source_keep.
    zip_source_free(buffer);
    zip_error_fini(&error);
    return bytes;
}

Bytes text(const std::string& s) { return Bytes(s.begin(), s.end()); }

// The defaults match goodContents; another key or format makes a manifest that disagrees with the
// rest of the archive.
Bytes manifest(int format = 1, const std::string& key = "brasko")
{
    return text(json{{"format", format}, {"key", key}}.dump());
}

// The order is relied on by the damage cases: index 0 is the manifest, index 2 the art, and the
// last entry the music.
std::vector<std::pair<std::string, Bytes>> goodEntries()
{
    ModuleArchiveContents c = goodContents();
    return {{manifestEntry, manifest()}, {settingsEntry, text(c.settingsText)}, {artEntry, c.art}, {"brasko.ogg", c.music}};
}

} // namespace

TEST(ModuleFile, PackedModuleReadsBackWhole)
{
    auto loaded = readModuleArchive(pack(goodContents()), "brasko", "games/brasko");
    ASSERT_TRUE(loaded) << loaded.error;
    EXPECT_EQ(loaded.module->key, "brasko");
    // This offset is particular to brasko's settings, so it shows that the text was parsed and not
    // merely carried along.
    EXPECT_EQ(loaded.module->settings.endPicture.offsetX, -263);
    EXPECT_EQ(loaded.module->musicName, "brasko.ogg");
    EXPECT_EQ(loaded.module->music, fakeOgg);
    ASSERT_TRUE(loaded.module->art);
    EXPECT_TRUE(loaded.module->art->symbols.count("GirlGameRoot"));
}

TEST(ModuleFile, PackingTheSameInputGivesTheSameBytes)
{
    // The two archives are packed independently, so a value that varies from one packing to the
    // next could show up as a difference.
    EXPECT_EQ(pack(goodContents()), pack(goodContents()));
}

TEST(ModuleFile, DamagedFilesAreRejectedWithTheReason)
{
    // The bytes come from a function, so they are built inside the loop and a packing failure is
    // reported under the name of its case. The message is only a part of the expected error.
    struct Case {
        const char* what;
        std::function<Bytes()> make;
        const char* message;
    };
    const Case cases[] = {
        {"empty file", [] { return Bytes{}; }, "the module file is empty"},
        {"not a zip", [] { return text("this is not an archive at all, just some text"); }, "not a readable module archive"},
        {"truncated to half", [] { Bytes b = pack(goodContents()); b.resize(b.size() / 2); return b; },
         "not a readable module archive"},
        {"last byte cut", [] { Bytes b = pack(goodContents()); b.pop_back(); return b; }, "not a readable module archive"},
        {"stored music changed", [] {
             Bytes b = pack(goodContents());
             // The music is stored, not deflated: find it and change one byte, so only the checksum tells.
             auto at = std::search(b.begin(), b.end(), fakeOgg.begin(), fakeOgg.end());
             // Index 15 lies past the four signature bytes, so the data still opens like OGG. The
             // byte there goes from 2 to 0xfd.
             at[15] ^= 0xff;
             return b;
         }, "entry brasko.ogg is damaged"},
        {"missing music entry", [] { auto e = goodEntries(); e.pop_back(); return zipOf(e); },
         "entry brasko.ogg is missing"},
        {"missing art entry", [] { auto e = goodEntries(); e.erase(e.begin() + 2); return zipOf(e); },
         "entry art.cbor is missing"},
        {"missing manifest", [] { auto e = goodEntries(); e.erase(e.begin()); return zipOf(e); },
         "entry manifest.json is missing"},
        {"unexpected entry", [] { auto e = goodEntries(); e.push_back({"extra.txt", text("hi")}); return zipOf(e); },
         "unexpected entry extra.txt"},
        {"newer format", [] { auto c = goodContents(); c.formatVersion = 2; return pack(c); },
         "module file format 2, this program reads format 1"},
        {"manifest of another module", [] { auto e = goodEntries(); e[0].second = manifest(1, "zorath"); return zipOf(e); },
         "is for another module"},
        {"manifest not JSON", [] { auto e = goodEntries(); e[0].second = text("format=1"); return zipOf(e); },
         "manifest.json is not a JSON object"},
        {"wrong art version", [] { auto c = goodContents(); c.art = smallArtCbor(2); return pack(c); }, "version"},
        {"art not CBOR", [] { auto c = goodContents(); c.art = text("{\"version\": 1}"); return pack(c); }, "art.cbor"},
        {"bad settings", [] {
             auto c = goodContents();
             json j = json::parse(c.settingsText);
             // The misspelling is the fault under test and has to stay.
             j["hair"]["layout"] = "gird";
             c.settingsText = j.dump();
             return pack(c);
         }, "module.json: field 'hair.layout'"},
        {"settings of another module", [] {
             auto c = goodContents();
             // The key of the contents is still brasko, so the manifest agrees with the caller and
             // only the key inside the settings is wrong.
             c.settingsText = readText(sourcePath("games/zorath/module.json"));
             return pack(c);
         }, "field 'key': expected \"brasko\""},
        {"music that is not OGG", [] { auto c = goodContents(); c.music = text("RIFF....WAVE"); return pack(c); },
         "brasko.ogg is not OGG data"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto loaded = readModuleArchive(c.make(), "brasko", "games/brasko");
        ASSERT_FALSE(loaded);
        EXPECT_EQ(loaded.module, nullptr);
        // Whatever the fault, the error must also name the file, here the name given as the last
        // argument.
        EXPECT_NE(loaded.error.find("games/brasko"), std::string::npos) << loaded.error;
        EXPECT_NE(loaded.error.find(c.message), std::string::npos) << loaded.error;
    }
}

TEST(ModuleFile, OnlyTheTwelveKeysReachTheFileSystem)
{
    // The process id in the name keeps test runs at the same time out of each other's folder.
    auto folder = std::filesystem::temp_directory_path() / ("gg-module-file-test-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder / "games");
    {
        // The stream is closed at the end of this block, before the first load, so the loader does
        // not meet a file that is still partly in the buffer.
        std::ofstream out(folder / "games" / "brasko", std::ios::binary);
        Bytes b = pack(goodContents());
        out.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
        // A file beside it whose name is not a key must stay out of reach.
        std::ofstream(folder / "games" / "secret") << "x";
    }
    const std::string games = (folder / "games").string();

    EXPECT_TRUE(loadModuleFile(games, "brasko")) << loadModuleFile(games, "brasko").error;
    // Several of these would lead to something real if used as a path: secret exists, and
    // ../games/brasko leads back to the good file. The refusal must therefore come from the key
    // check and not from a failed open.
    for (const char* key : {"secret", "../games/brasko", "brasko/", "", "BRASKO"}) {
        SCOPED_TRACE(key);
        auto loaded = loadModuleFile(games, key);
        EXPECT_FALSE(loaded);
        EXPECT_NE(loaded.error.find("is not a module key"), std::string::npos) << loaded.error;
    }
    // A valid key without a file gets past the key check and fails at opening, with a different
    // message.
    auto missing = loadModuleFile(games, "zorath");
    EXPECT_FALSE(missing);
    EXPECT_NE(missing.error.find("zorath: cannot open the module file"), std::string::npos) << missing.error;
    // The right file under another module's key: its manifest says whose it is.
    std::filesystem::copy_file(folder / "games" / "brasko", folder / "games" / "meriwen");
    EXPECT_NE(loadModuleFile(games, "meriwen").error.find("is for another module"), std::string::npos);
    // The checks in this test are all EXPECTs, so a failed one does not return early and leave the
    // folder behind.
    std::filesystem::remove_all(folder);
}
