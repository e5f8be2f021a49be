// gg-music: synthesizes one piece's loop from its parameter file and writes it as OGG Vorbis.
//   gg-music <music.json> <output.ogg>
// An output named .wav gets the loop as 24-bit PCM instead, for listening to it unencoded.
//   gg-music --score <music.json>   lists the composed notes, for reading the music.
#include "music/Composer.h"
#include "music/PieceReader.h"
#include "music/PieceSynthesizer.h"
#include "music/WavWriter.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <system_error>

namespace {

int fail(const std::string& message)
{
    std::fprintf(stderr, "gg-music: %s\n", message.c_str());
    return 1;
}

} // namespace

int printScore(const music::PieceSpec& piece)
{
    static const char* kNames[] = {"C", "C#", "D", "Eb", "E", "F", "F#", "G", "Ab", "A", "Bb", "B"};
    const music::Score score = music::Composer(piece).compose();
    for (const music::PartScore& part : score.parts) {
        std::printf("== %s\n", part.instrument.c_str());
        for (const music::NoteEvent& note : part.notes) {
            const double beat = std::round(note.start / piece.secondsPerBeat() * 20.0) / 20.0;
            const int pitch = static_cast<int>(note.pitch);
            std::printf("%3d:%-5.2f %-3s%d v%.2f %.2fs\n", static_cast<int>(beat) / piece.beatsPerBar + 1,
                        beat - (static_cast<int>(beat) / piece.beatsPerBar) * piece.beatsPerBar + 1.0, kNames[pitch % 12],
                        pitch / 12 - 1, note.velocity, note.duration);
        }
    }
    return 0;
}

int main(int argc, char** argv)
{
    if (argc == 3 && std::string(argv[1]) == "--score") {
        const auto read = music::PieceReader::readFile(argv[2]);
        return read.piece ? printScore(*read.piece) : fail(read.error);
    }
    if (argc != 3) {
        return fail("usage: gg-music <music.json> <output.ogg|output.wav> | gg-music --score <music.json>");
    }
    const std::filesystem::path output = argv[2];
    const auto read = music::PieceReader::readFile(argv[1]);
    if (!read.piece) {
        return fail(read.error);
    }
    std::string error;
    const auto loop = music::PieceSynthesizer::synthesize(*read.piece, error);
    if (!loop) {
        return fail(std::string(argv[1]) + ": " + error);
    }
    const auto bytes = output.extension() == ".wav" ? std::optional(music::encodeWav(*loop))
                                                    : music::PieceSynthesizer::encode(*read.piece, *loop, error);
    if (!bytes) {
        return fail(output.string() + ": " + error);
    }

    // Written beside the target and renamed over it, so an interrupted build never leaves a
    // truncated file that looks finished.
    std::error_code code;
    if (output.has_parent_path()) {
        std::filesystem::create_directories(output.parent_path(), code);
    }
    std::filesystem::path partial = output;
    partial += ".partial";
    {
        std::ofstream file(partial, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(bytes->data()), static_cast<std::streamsize>(bytes->size()));
        file.close();
        if (!file) {
            std::filesystem::remove(partial, code);
            return fail(output.string() + ": cannot be written");
        }
    }
    std::filesystem::rename(partial, output, code);
    if (code) {
        std::filesystem::remove(partial, code);
        return fail(output.string() + ": cannot be written");
    }
    return 0;
}
