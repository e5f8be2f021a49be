/*
 * Saves a library as JSON and CBOR under one base name. Each format is encoded in memory first and
 * then passed to writeFile, which writes a temporary file and renames it.
 */
#include "artgen/ArtFiles.h"

#include "runtime/ArtWriter.h"
#include "runtime/Diagnostics.h"

#include <filesystem>
#include <fstream>

namespace artgen {

namespace {

bool writeFile(const std::string& path, const char* data, std::size_t size)
{
    std::string temporary = path + ".partial";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(data, static_cast<std::streamsize>(size));
        // Closing before the test flushes the buffer, so the check below catches a failed open,
        // write or flush.
        out.close();
        if (!out) {
            runtime::diagnostic("cannot write " + temporary);
            std::error_code ec;
            std::filesystem::remove(temporary, ec);
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temporary, path, ec);
    if (ec) {
        runtime::diagnostic("cannot rename " + temporary + " to " + path + ": " + ec.message());
        std::filesystem::remove(temporary, ec);
        return false;
    }
    return true;
}

} // namespace

bool writeArtFiles(const runtime::ArtLibrary& library, const std::string& dir, const std::string& name)
{
    std::error_code ec;
    // The error code is not read; without the directory, opening the temporary file fails and
    // reports it.
    std::filesystem::create_directories(dir, ec);
    std::string json = runtime::saveArtJson(library);
    std::vector<std::uint8_t> cbor = runtime::saveArtCbor(library);
    // A failed JSON write skips the CBOR file.
    return writeFile(dir + "/" + name + ".json", json.data(), json.size()) &&
           writeFile(dir + "/" + name + ".cbor", reinterpret_cast<const char*>(cbor.data()), cbor.size());
}

} // namespace artgen
