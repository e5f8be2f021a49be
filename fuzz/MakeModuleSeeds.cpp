// Writes module file seeds: a whole module archive packed from the test fixtures, so that the
// fuzzer starts from files that load, and that art as CBOR for the validator.
// Usage: MakeModuleSeeds <source folder> <corpus folder>
#include "module/ModuleArchive.h"
#include "runtime/ArtLoader.h"
#include "runtime/ArtWriter.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

// Binary mode keeps line endings as they are in the file. A file that cannot be opened yields an
// empty string.
std::string readText(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The target folder must already exist: ofstream creates files, not directories.
void write(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes)
{
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
}

} // namespace

// Exits with 2 for wrong usage and 1 when a fixture does not load or the archive cannot be packed.
// Nothing is written until packing has succeeded.
int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <source folder> <corpus folder>\n", argv[0]);
        return 2;
    }
    const std::filesystem::path source = argv[1], corpus = argv[2];
    auto art = runtime::loadArtFile((source / "tests/module/fixtures/minimal-module.json").string());
    auto host = runtime::loadArtFile((source / "tests/module/fixtures/minimal-host.json").string());
    if (!art || !host) {
        std::fprintf(stderr, "the art fixtures do not load\n");
        return 1;
    }
    frame::ModuleArchiveContents contents;
    // The same key that ModuleFileFuzz passes to readModuleArchive.
    contents.key = "brasko";
    contents.settingsText = readText(source / "games/brasko/module.json");
    contents.art = runtime::saveArtCbor(*art.value);
    contents.musicName = "brasko.ogg";
    // Just eight bytes beginning with the Ogg page signature, not playable sound, which keeps the
    // seed small.
    contents.music = {'O', 'g', 'g', 'S', 0, 2, 0, 0};
    std::string error;
    auto packed = frame::packModuleArchive(contents, &error);
    if (!packed) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    // The archive is a seed for the module loader. The other two are bare CBOR art, which the
    // fuzzer loads directly and hands to the validators.
    write(corpus / "brasko-module", *packed);
    write(corpus / "module-art.cbor", contents.art);
    write(corpus / "host-art.cbor", runtime::saveArtCbor(*host.value));
    std::printf("3 module seeds written\n");
    return 0;
}
