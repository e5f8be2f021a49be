/*
 * Loads an art library from text, bytes or a path, and turns a parse failure into an ArtError that
 * names the input. The path loader picks the format from the extension, reads the whole file into
 * memory and hands it to the JSON or CBOR loader. Both parse into an ArtDocument and pass its
 * content checks to ArtReader::read, whose result they return unchanged.
 */
#include "runtime/ArtLoader.h"

#include "runtime/ArtDocument.h"
#include "runtime/ArtReader.h"

#include <fstream>
#include <iterator>

namespace runtime {

namespace {

Loaded<const ArtLibrary> unreadable(const std::string& fileName, std::string message)
{
    return {nullptr, ArtError{fileName, "", "", std::move(message)}};
}

bool endsWith(const std::string& s, const std::string& suffix)
{
    // The size test comes first because the subtraction would wrap around for a string shorter
    // than the suffix.
    return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

} // namespace

std::string ArtError::toString() const
{
    std::string out = file.empty() ? std::string("art") : file;
    if (!symbol.empty())
        out += ": symbol \"" + symbol + "\"";
    if (!field.empty())
        out += ": field \"" + field + "\"";
    return out + ": " + message;
}

std::shared_ptr<const SymbolDef> ArtLibrary::symbol(const std::string& name) const
{
    auto it = symbols.find(name);
    return it == symbols.end() ? nullptr : it->second;
}

Loaded<const ArtLibrary> loadArtJson(const std::string& text, const std::string& fileName)
{
    std::string error;
    std::optional<ArtDocument> root = ArtDocument::parseJson(text, &error);
    if (!root)
        return unreadable(fileName, "malformed JSON: " + error);
    return ArtReader::read(*root, fileName);
}

Loaded<const ArtLibrary> loadArtCbor(const std::vector<std::uint8_t>& bytes, const std::string& fileName)
{
    std::string error;
    std::optional<ArtDocument> root = ArtDocument::parseCbor(bytes, &error);
    if (!root)
        return unreadable(fileName, "malformed CBOR: " + error);
    return ArtReader::read(*root, fileName);
}

Loaded<const ArtLibrary> loadArtFile(const std::string& path)
{
    // The match is case-sensitive, so "a.JSON" is refused before the file is opened.
    const bool json = endsWith(path, ".json");
    if (!json && !endsWith(path, ".cbor"))
        return unreadable(path, "an art file ends in .json or .cbor");
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return unreadable(path, "cannot be opened");
    // The size is measured and limited before the buffer is allocated, so an oversized file costs
    // no memory.
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    if (size < 0)
        return unreadable(path, "cannot be read");
    if (static_cast<std::uintmax_t>(size) > ArtDocument::kMaxInputBytes)
        return unreadable(path, "larger than " + std::to_string(ArtDocument::kMaxInputBytes >> 20) + " MiB");
    in.seekg(0, std::ios::beg);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    // An empty file skips the read and goes to the parser as empty input.
    if (size > 0 && !in.read(reinterpret_cast<char*>(bytes.data()), size))
        return unreadable(path, "cannot be read");
    if (json)
        return loadArtJson(std::string(bytes.begin(), bytes.end()), path);
    return loadArtCbor(bytes, path);
}

} // namespace runtime
