// Writes the CBOR form of every JSON art seed, so that the fuzzer starts from valid CBOR too.
// Usage: MakeArtCborSeeds <folder>: reads <folder>/*.json, writes <folder>/<name>.cbor.
#include "runtime/ArtLoader.h"
#include "runtime/ArtWriter.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <corpus folder>\n", argv[0]);
        return 2;
    }
    int written = 0;
    for (const auto& entry : std::filesystem::directory_iterator(argv[1])) {
        if (entry.path().extension() != ".json")
            continue;
        auto loaded = runtime::loadArtFile(entry.path().string());
        if (!loaded)
            continue; // seeds that are meant to fail stay JSON only
        const std::vector<std::uint8_t> cbor = runtime::saveArtCbor(*loaded.value);
        std::filesystem::path out = entry.path();
        out.replace_extension(".cbor");
        std::ofstream(out, std::ios::binary).write(reinterpret_cast<const char*>(cbor.data()), static_cast<std::streamsize>(cbor.size()));
        ++written;
    }
    std::printf("%d CBOR seeds written\n", written);
    return 0;
}
