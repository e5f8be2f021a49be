#pragma once

#include <optional>
#include <string>
#include <vector>

namespace app {

// What the command line asks for.
struct ProgramOptions {
    enum class Mode { Game, ArtViewer, Help };
    Mode mode = Mode::Game;

    // The art viewer.
    std::string artFile;
    std::string symbol;
    int look = 0;            // 0: the symbol's starting look
    std::string pngFile;     // set: draw into this PNG file instead of a window
    int width = 800;
    int height = 600;

    // The device's manufacturer text; empty: the operating system's name.
    std::string manufacturer;

    static std::string usage();
};

// The options, or a message saying what is wrong with the command line.
struct ParsedOptions {
    std::optional<ProgramOptions> options;
    std::string error;
};

ParsedOptions parseProgramOptions(const std::vector<std::string>& arguments);

} // namespace app
